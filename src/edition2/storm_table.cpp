/*
 * Serves Kelvora V2's province and city boxes and storm intensities from its city table through
 * one shared StormTable. StormTable holds no state: each call works on the boxes of the
 * StormCityChoice it is given and looks cities up by the text they show. So provincePicked relies
 * on loadProvinces having filled the province box, and cityPicked and intensity on the city box
 * that provincePicked fills.
 */
#include "edition2/storm_table.h"

#include "edition2/storm_cities.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace edition2 {

namespace {

QString text(std::string_view s) {
    return ui::toQString(s);
}

class StormTable final : public rainwater::StormProvider {
  public:
    void loadProvinces(rainwater::StormCityChoice choice) const override {
        for (const stormdb::ProvinceRow& province : provinces())
            choice.provinces.addItem(text(province.text));
        // The province box is pick-only: its text set to an item chooses that province.
        choice.provinces.setText(text(provinces().front().text));
    }

    void provincePicked(rainwater::StormCityChoice choice) const override {
        // An unmatched province text gives index -1 and citiesOf(-1) is empty, so the return below
        // leaves the city box as it was.
        const auto cities = citiesOf(provinceIndex(choice.provinces.text().toStdString()));
        if (cities.empty()) return;
        choice.cities.clear();
        for (const ListedCity& city : cities) choice.cities.addItem(text(city.key));
        choice.cities.setText(text(cities.front().key));
    }

    void cityPicked(rainwater::StormCityChoice choice) const override {
        const std::string key = choice.cities.text().toStdString();
        // Set even for a city without a formula, which falls back to the "q=" label.
        choice.formulaLabel.setCaption(QString::fromLatin1(stormdb::labelText(formulaLabel(key))));
        // A city without a formula shows none: never the formula of the city shown before.
        const StormCity* city = findStormCity(key);
        choice.numerator.setCaption(city ? text(city->numerator) : QString());
        choice.denominator.setCaption(city ? text(city->denominator) : QString());
    }

    rainwater::StormAnswer intensity(rainwater::StormCityChoice choice, const QString& p,
                                     const QString& t) const override {
        using rainwater::StormRefusal;
        // Refusals come in this order: no formula (the only one shown in a message, hence
        // reported), then an unparsable P, then an unparsable t, then what evaluateStorm rejects.
        const auto f = stormFormula(choice.cities.text().toStdString());
        if (!f) {
            // As Kelvora V3 says it of its cities without a formula.
            dialogs::msgBox(QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！"), vb::OKOnly,
                            QStringLiteral("出错啦！"));
            return {QString(), StormRefusal::reported};
        }
        const auto years = num::parseNumber(p);
        if (!years) return {QString(), StormRefusal::returnPeriod};
        const auto minutes = num::parseNumber(t);
        if (!minutes) return {QString(), StormRefusal::duration};
        const stormdb::StormValue v = stormdb::evaluateStorm(*f, *years, *minutes);
        // Each evaluation fault becomes the refusal of the input it names; only none reaches the
        // result.
        switch (v.fault) {
            case stormdb::StormFault::returnPeriod:
                return {QString(), StormRefusal::returnPeriod};
            case stormdb::StormFault::duration:
                return {QString(), StormRefusal::duration};
            case stormdb::StormFault::none:
                break;
        }
        return {num::fullPrecision(v.q), StormRefusal::none};
    }

    std::optional<stormdb::StormFormula> formula(std::string_view city) const override {
        return stormFormula(city);
    }
};

}  // namespace

const rainwater::StormProvider& stormTable() {
    // Built on the first call and shared by every later caller.
    static const StormTable provider;
    return provider;
}

}  // namespace edition2
