#pragma once
// Where a rainwater calculator takes its provinces, cities, formula texts and storm intensities from:
// Kelvora V3 asks the storm intensity service window, Kelvora V2 holds its own city table. A window
// reaches its provider through one virtual accessor and never names the provider of the other program.

#include <QString>
#include <optional>
#include <string_view>

#include "rainwater/storm_city_choice.h"
#include "stormdb/storm_formula.h"

namespace rainwater {

// Why a request gave no intensity.
enum class StormRefusal {
    none,
    reported,      // the provider has told the user itself (the city has no formula, or its own message)
    returnPeriod,  // P lies outside the city formula's domain: the caller refuses its return-period box
    duration,      // the formula's time term is not positive: the caller refuses its duration box
};

struct StormAnswer {
    QString q;  // q in L/(s·ha) at full precision; empty when refused
    StormRefusal refusal = StormRefusal::none;
};

class StormProvider {
  public:
    virtual ~StormProvider() = default;

    // Load: the provinces in the provider's order, the first one chosen, which lists its cities and
    // chooses the first of them.
    virtual void loadProvinces(StormCityChoice choice) const = 0;
    // A province picked: the city box refilled with its cities, the first one chosen.
    virtual void provincePicked(StormCityChoice choice) const = 0;
    // A city picked: its formula label, numerator and denominator texts shown.
    virtual void cityPicked(StormCityChoice choice) const = 0;
    // The storm intensity of the city shown, for P (years) and t (minutes) as typed; the caller has checked
    // both as numbers.
    virtual StormAnswer intensity(StormCityChoice choice, const QString& p, const QString& t) const = 0;
    // The formula of the city with this key, for callers that evaluate it many times (a pipe-by-pipe run);
    // nothing when the city has none.
    virtual std::optional<stormdb::StormFormula> formula(std::string_view city) const = 0;
};

// Kelvora V3's provider: the storm intensity service window, whose lists the choice copies and follows by
// position.
const StormProvider& stormService();

}  // namespace rainwater
