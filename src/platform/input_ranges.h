#pragma once
// The plausible range of every kind of value a user types: wide enough for any real building or site,
// narrow enough that no result computed from it overflows what its box means. One table for every
// window, and for the calculations that read typed or imported text themselves. No Qt.

#include <array>
#include <cmath>
#include <string_view>

namespace ui {

enum class Quantity {
    length,        // m: pipe runs, hoses, segments, widths
    area,          // m²
    volume,        // m³
    diameter,      // mm
    elevation,     // m above (or below) the datum
    head,          // m of water column
    minutes,       // min: rainfall durations, concentration times
    hours,         // h: retention and protection times
    days,          // d: storage and cleaning periods
    returnPeriod,  // years
    flow,          // L/s
    minuteFlow,    // L/min
    hourlyFlow,    // m³/h (T/h)
    pressure,      // MPa
    count,         // a whole number of things: set points, pipes, identical segments
    people,        // a number of people
    fixtures,      // a number of fixtures of one kind
    equivalent,    // a fixture's equivalent
    fraction,      // a share of the whole: runoff coefficient, use coefficient, simultaneous use
    factor,        // a dimensionless coefficient: reduction factor, discharge and flow coefficients
    percent,       // %
    slope,         // ‰
    temperature,   // ℃
    quota,         // L per person and day, per use or per m²
    intensity,     // sprinkler density, L/(min·m²)
};

struct QuantityRange {
    Quantity kind;
    double low;
    double high;
    bool whole;  // only whole numbers
    std::string_view unit;
    bool lowOpen = false;  // the low end itself is outside (a return period of 0 years means nothing)
};

inline constexpr std::array kQuantityRanges = {
    QuantityRange{Quantity::length, 0, 10'000, false, "m"},
    QuantityRange{Quantity::area, 0, 10'000'000, false, "m²"},  // 10 km²
    QuantityRange{Quantity::volume, 0, 1'000'000, false, "m³"},
    QuantityRange{Quantity::diameter, 0, 5'000, false, "mm"},
    QuantityRange{Quantity::elevation, -10'000, 10'000, false, "m"},
    QuantityRange{Quantity::head, 0, 1'000, false, "m"},
    QuantityRange{Quantity::minutes, 0, 1'440, false, "min"},  // a day
    QuantityRange{Quantity::hours, 0, 8'760, false, "h"},      // a year
    QuantityRange{Quantity::days, 0, 3'650, false, "d"},       // ten years
    QuantityRange{Quantity::returnPeriod, 0, 1'000, false, "年", true},
    QuantityRange{Quantity::flow, 0, 100'000, false, "L/s"},
    QuantityRange{Quantity::minuteFlow, 0, 6'000'000, false, "L/min"},
    QuantityRange{Quantity::hourlyFlow, 0, 360'000, false, "m³/h"},
    QuantityRange{Quantity::pressure, 0, 10, false, "MPa"},
    QuantityRange{Quantity::count, 1, 100'000, true, ""},
    QuantityRange{Quantity::people, 0, 1'000'000, false, ""},  // design figures: averages may have fractions
    QuantityRange{Quantity::fixtures, 0, 100'000, false, ""},
    QuantityRange{Quantity::equivalent, 0, 100, false, ""},
    QuantityRange{Quantity::fraction, 0, 1, false, ""},
    QuantityRange{Quantity::factor, 0, 1'000, false, ""},
    QuantityRange{Quantity::percent, 0, 100, false, "%"},
    QuantityRange{Quantity::slope, 0, 1'000, false, "‰"},
    QuantityRange{Quantity::temperature, -100, 200, false, "℃"},
    QuantityRange{Quantity::quota, 0, 10'000, false, "L"},
    QuantityRange{Quantity::intensity, 0, 100, false, "L/(min·m²)"},
};
static_assert(kQuantityRanges.size() == static_cast<std::size_t>(Quantity::intensity) + 1);
constexpr bool rangesInKindOrder() {
    for (std::size_t i = 0; i < kQuantityRanges.size(); ++i)
        if (static_cast<std::size_t>(kQuantityRanges[i].kind) != i) return false;
    return true;
}
static_assert(rangesInKindOrder(), "a kind's range is found by its position");

constexpr const QuantityRange& rangeOf(Quantity q) {
    return kQuantityRanges[static_cast<std::size_t>(q)];
}

// Whether the value lies in the range of its kind; aboveZero excludes 0 (the value divides, or is a size).
inline bool withinRange(double value, Quantity q, bool aboveZero = false) {
    const QuantityRange& r = rangeOf(q);
    if (!(value >= r.low && value <= r.high)) return false;  // also refuses NaN
    if (r.lowOpen && value == r.low) return false;
    if (aboveZero && !(value > 0)) return false;
    return !r.whole || value == std::floor(value);
}

}  // namespace ui
