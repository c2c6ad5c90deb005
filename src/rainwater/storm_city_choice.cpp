/*
 * Keeps a window's province and city boxes in step with the hidden storm intensity service,
 * Form29. The boxes hold copies of its lists in the same order, so a position in a box is a
 * position in the service. Each function sets the service's positions before reading what they
 * produce. ServiceProvider puts these functions, an intensity request and a formula lookup behind
 * StormProvider, which stormService hands out.
 */
#include "rainwater/storm_city_choice.h"

#include "rainwater/storm_provider.h"
#include "stormdb/form29.h"
#include "stormdb/storm_formulas.h"

namespace rainwater {

void loadProvinces(StormCityChoice choice) {
    const stormdb::Form29& service = forms::get<stormdb::Form29>();
    const int count = service.Combo1.listCount();
    for (int i = 0; i < count; ++i) choice.provinces.addItem(service.Combo1.list(i));
    choice.provinces.setListIndex(0);
}

// Cleared first so that the copy replaces the previous province's cities; the service's province
// is set before Combo2 is read, because that choice refills it.
void provincePicked(StormCityChoice choice) {
    choice.cities.clear();
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Combo1.setListIndex(choice.provinces.listIndex());
    const int count = service.Combo2.listCount();
    for (int i = 0; i < count; ++i) choice.cities.addItem(service.Combo2.list(i));
    choice.cities.setListIndex(0);
}

void cityPicked(StormCityChoice choice) {
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Combo2.setListIndex(choice.cities.listIndex());
    choice.formulaLabel.setCaption(service.Text3.text());
    choice.numerator.setCaption(service.Text1.text());
    choice.denominator.setCaption(service.Text2.text());
}

// Province before city: setting the province refills the service's cities and moves its position
// to the first one, which would undo a city set earlier.
void chooseShownCity(StormCityChoice choice) {
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Combo1.setListIndex(choice.provinces.listIndex());
    service.Combo2.setListIndex(choice.cities.listIndex());
}

}  // namespace rainwater

namespace rainwater {

namespace {

class ServiceProvider final : public StormProvider {
  public:
    void loadProvinces(StormCityChoice choice) const override { rainwater::loadProvinces(choice); }
    void provincePicked(StormCityChoice choice) const override { rainwater::provincePicked(choice); }
    void cityPicked(StormCityChoice choice) const override { rainwater::cityPicked(choice); }

    StormAnswer intensity(StormCityChoice choice, const QString& p, const QString& t) const override {
        stormdb::Form29& service = forms::get<stormdb::Form29>();
        // Choosing a province refills the service's city list: only a change of place needs it.
        if (service.Combo1.listIndex() != choice.provinces.listIndex() ||
            service.Combo2.listIndex() != choice.cities.listIndex())
            chooseShownCity(choice);
        // P and t go in as typed and the service parses them itself; after the press, Check1 tells
        // whether Text6 holds a result.
        service.Text4.setText(p);
        service.Text5.setText(t);
        service.Command1.press();
        // The service tells the user itself why it has no intensity.
        if (service.Check1.value() == 1) return {QString(), StormRefusal::reported};
        // Text6 holds q at full precision. This provider only answers none or reported, since the
        // service shows every message itself.
        return {service.Text6.text(), StormRefusal::none};
    }

    std::optional<stormdb::StormFormula> formula(std::string_view city) const override {
        const stormdb::CityFormula* row = stormdb::findCityFormula(city);
        if (row == nullptr) return std::nullopt;
        return row->formula;
    }
};

}  // namespace

// One provider, built on the first call as a function-local static.
const StormProvider& stormService() {
    static const ServiceProvider provider;
    return provider;
}

}  // namespace rainwater
