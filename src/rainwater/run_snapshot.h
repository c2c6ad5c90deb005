#pragma once
// What a pipe-by-pipe run takes from the segment calculator when it starts: the design parameters, the
// city shown and its storm formula, kept with the results. The edit dialog's recompute and the saved
// report use this snapshot, never a city or a parameter chosen after the run.

#include <QString>
#include <optional>

#include "rainwater/rain_report.h"
#include "rainwater/segment_design.h"

namespace stormdb {
struct CityFormula;
}

namespace rainwater {

struct RunSnapshot {
    ReportHeader header;
    DesignParameters design;
    int materialIndex = 0;
    QString returnPeriodText;  // P as typed: the text the storm intensity service is given
    double returnPeriod = 2;
    int provinceIndex = 0;  // positions of the province and city in the service's lists
    int cityIndex = 0;
    const stormdb::CityFormula* formula = nullptr;  // nullptr: the city has no formula yet
};

// Storm intensities for the snapshot's city and return period. The formula is evaluated directly; when
// it gives nothing (no formula for the city, a duration outside its range) the request goes to the storm
// intensity service for that city, which tells the user and raises its data-missing flag.
class SnapshotIntensity {
  public:
    explicit SnapshotIntensity(const RunSnapshot& snapshot) : s_(snapshot) {}
    std::optional<double> operator()(double durationMin);
    IntensityFn function() {
        return [this](double t) { return (*this)(t); };
    }
    // When the service is current on this city, leaves its boxes as after the last request: P, the last
    // duration, its intensity and the flag cleared.
    void settle();

  private:
    bool serviceOnCity() const;
    std::optional<double> askService(double durationMin);

    const RunSnapshot& s_;
    std::optional<double> lastDuration_;
};

}  // namespace rainwater
