#pragma once
// What a pipe-by-pipe run takes from the segment calculator when it starts: the design parameters, the
// city shown and where its storm intensities come from, kept with the results. The edit dialog's
// recompute and the saved report use this snapshot, never a city or a parameter chosen after the run.

#include <QString>
#include <memory>
#include <optional>

#include "rainwater/rain_report.h"
#include "rainwater/segment_design.h"

namespace stormdb {
struct CityFormula;
}

namespace rainwater {

struct RunSnapshot;

// The storm intensities of a run's city, chosen by the calculator that started the run: the run and
// every later recompute of its rows ask the same one.
class RunStorm {
  public:
    virtual ~RunStorm() = default;
    // q in L/(s·ha) for a rainfall duration in minutes at the snapshot's return period; nothing when there
    // is none (a provider that tells the user why says so in toldUser()).
    virtual std::optional<double> intensity(const RunSnapshot& s, double durationMin) = 0;
    // Whether a refusal has been told to the user already.
    virtual bool toldUser() const { return true; }
    // Called once a run or a recompute went through, with the last duration that gave an intensity.
    virtual void settle(const RunSnapshot&, double /*lastDurationMin*/) {}
};

struct RunSnapshot {
    ReportHeader header;
    DesignParameters design;
    int materialIndex = 0;
    QString returnPeriodText;  // P as typed: the text the storm intensity service is given
    double returnPeriod = 2;
    int provinceIndex = 0;  // positions of the province and city in the calculator's lists
    int cityIndex = 0;
    std::shared_ptr<RunStorm> storm;  // nullptr: no intensity for any duration
    // The district line of the report the user saves from the result table.
    DistrictLine savedDistrict = DistrictLine::cityOnceIfSame;
};

// Kelvora V3's run storm: the city's formula from the storm data, evaluated directly; when it gives
// nothing (no formula for the city, a duration outside its range) the request goes to the storm
// intensity service for that city, which tells the user and raises its data-missing flag.
class ServiceRunStorm final : public RunStorm {
  public:
    explicit ServiceRunStorm(const stormdb::CityFormula* formula) : formula_(formula) {}
    std::optional<double> intensity(const RunSnapshot& s, double durationMin) override;
    // When the service is current on the city, leaves its boxes as after the last request: P, the last
    // duration, its intensity and the flag cleared.
    void settle(const RunSnapshot& s, double lastDurationMin) override;

  private:
    static bool serviceOnCity(const RunSnapshot& s);
    static std::optional<double> askService(const RunSnapshot& s, double durationMin);

    const stormdb::CityFormula* formula_;
};

// The snapshot's storm intensities as the design's intensity function, for one run or one recompute.
class SnapshotIntensity {
  public:
    explicit SnapshotIntensity(const RunSnapshot& snapshot) : s_(snapshot) {}
    std::optional<double> operator()(double durationMin) {
        if (!s_.storm) return std::nullopt;
        const auto q = s_.storm->intensity(s_, durationMin);
        if (q) lastDuration_ = durationMin;
        return q;
    }
    IntensityFn function() {
        return [this](double t) { return (*this)(t); };
    }
    void settle() {
        if (s_.storm && lastDuration_) s_.storm->settle(s_, *lastDuration_);
    }
    bool toldUser() const { return !s_.storm || s_.storm->toldUser(); }

  private:
    const RunSnapshot& s_;
    std::optional<double> lastDuration_;
};

}  // namespace rainwater
