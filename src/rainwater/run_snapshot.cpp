/*
 * ServiceRunStorm first evaluates the city's formula. When that gives nothing, it drives the storm
 * intensity service window: it selects the run's province and city if the window shows another,
 * fills P and the duration, presses its button and reads the result. settle repeats the last
 * successful request only when the service is already on the run's city.
 */
#include "rainwater/run_snapshot.h"

#include "platform/numtext.h"
#include "stormdb/form29.h"
#include "stormdb/storm_formulas.h"

namespace rainwater {

std::optional<double> ServiceRunStorm::intensity(const RunSnapshot& s, double durationMin) {
    if (formula_) {
        // With no formula for the city, or no value from it, the request falls through to the
        // service.
        if (const auto q = stormdb::stormIntensity(formula_->formula, s.returnPeriod, durationMin)) return q;
    }
    return askService(s, durationMin);
}

bool ServiceRunStorm::serviceOnCity(const RunSnapshot& s) {
    const stormdb::Form29& service = forms::get<stormdb::Form29>();
    return service.Combo1.text().toStdString() == s.header.province &&
           service.Combo2.text().toStdString() == s.header.city;
}

std::optional<double> ServiceRunStorm::askService(const RunSnapshot& s, double durationMin) {
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    if (!serviceOnCity(s)) {
        service.Combo1.setListIndex(s.provinceIndex);
        service.Combo2.setListIndex(s.cityIndex);
    }
    service.Text4.setText(s.returnPeriodText);
    service.Text5.setText(num::fullPrecision(durationMin));
    service.Command1.press();
    // The service's flag set after the press means no intensity. Otherwise the result box is
    // parsed, which may itself give nothing.
    if (service.Check1.value() == 1) return std::nullopt;
    return num::parseNumber(service.Text6.text());
}

void ServiceRunStorm::settle(const RunSnapshot& s, double lastDurationMin) {
    if (!serviceOnCity(s)) return;
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Text4.setText(s.returnPeriodText);
    service.Text5.setText(num::fullPrecision(lastDurationMin));
    service.Command1.press();
}

}  // namespace rainwater
