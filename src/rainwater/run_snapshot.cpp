#include "rainwater/run_snapshot.h"

#include "platform/numtext.h"
#include "stormdb/form29.h"
#include "stormdb/storm_formulas.h"

namespace rainwater {

std::optional<double> SnapshotIntensity::operator()(double durationMin) {
    if (s_.formula) {
        if (const auto q = stormdb::stormIntensity(s_.formula->formula, s_.returnPeriod, durationMin)) {
            lastDuration_ = durationMin;
            return q;
        }
    }
    return askService(durationMin);
}

bool SnapshotIntensity::serviceOnCity() const {
    const stormdb::Form29& service = forms::get<stormdb::Form29>();
    return service.Combo1.text().toStdString() == s_.header.province &&
           service.Combo2.text().toStdString() == s_.header.city;
}

std::optional<double> SnapshotIntensity::askService(double durationMin) {
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    if (!serviceOnCity()) {
        service.Combo1.setListIndex(s_.provinceIndex);
        service.Combo2.setListIndex(s_.cityIndex);
    }
    service.Text4.setText(s_.returnPeriodText);
    service.Text5.setText(num::fullPrecision(durationMin));
    service.Command1.press();
    if (service.Check1.value() == 1) return std::nullopt;
    const auto q = num::parseNumber(service.Text6.text());
    if (q) lastDuration_ = durationMin;
    return q;
}

void SnapshotIntensity::settle() {
    if (!lastDuration_ || !serviceOnCity()) return;
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Text4.setText(s_.returnPeriodText);
    service.Text5.setText(num::fullPrecision(*lastDuration_));
    service.Command1.press();
}

}  // namespace rainwater
