#pragma once
// Outflow-probability method for residential water supply (GB50015-2003): outflow
// probability U0, coefficient αc and design flow Q. Pure functions on numbers.

#include <span>

namespace supply {

// One equivalent is 0.2 L/s over 3600 s: 0.2 · 3600 = 720.
inline constexpr double kEquivalentLitresPerHour = 720.0;
// U0 (in percent) must lie strictly between 0 and this value for αc to be defined:
// the formula takes (200/u − 1)^0.49 and divides by it.
inline constexpr double kMaxOutflowProbabilityPercent = 20000.0;

// Outflow probability in percent: U0 = (q0 · 100 · Kh · m · n) / (n · (Ng1 · (T · 720))),
// q0 quota L/(person·d), Kh hourly coefficient, m persons per household, n households,
// T hours of use per day, Ng1 equivalent of one household.
double outflowProbabilityPercent(double quota, double hourlyCoefficient, double persons, double households,
                                 double hours, double householdEquivalent);

// True when αc can be computed from this U0 (percent).
bool outflowProbabilityUsable(double u0Percent);

// The lower edge of the method's range, U0 in percent: αc is 0 here and negative below it, where the
// simultaneous outflow probability falls under 1/√Ng and, far enough below, the design flow under zero.
inline constexpr double kMinOutflowProbabilityPercent = 0.5;

// What keeps a result from being used: U0 (percent, as shown) below the method's range, or where αc is
// not defined; a design flow Q (L/s) that is no finite number, or not above zero.
enum class ResidentialFault {
    none,
    outflowProbabilityLow,
    outflowProbabilityHigh,
    flowTooLarge,
    flowNotPositive
};
ResidentialFault residentialResultFault(double u0Percent, double designFlow);

// Coefficient αc from U0 in percent: u = U0/100, αc = (u · √(200/u) − 1) / (200/u − 1)^0.49.
double alphaC(double u0Percent);

// Design flow, L/s: Q = (αc · (Ng − 1)^0.49 + 1) · (√Ng · 0.2), Ng total equivalent (≥ 1).
double residentialDesignFlow(double equivalentTotal, double alphaC);

// One stored segment of several household groups.
struct ResidentialSegment {
    double quota;
    double hours;
    double hourlyCoefficient;
    double persons;
    double householdEquivalent;
    double households;
};

struct CombinedSegments {
    double equivalentTotal;     // N = Σ Ng1 · n
    double outflowProbability;  // U0 in percent: the equivalent-weighted mean of the segments' U0
};

// Combines segments: S = Σ n · (m · (q0 · Kh)) / (T · 720), N = Σ Ng1 · n, U0 = S · 100 / N.
CombinedSegments combineSegments(std::span<const ResidentialSegment> segments);

}  // namespace supply
