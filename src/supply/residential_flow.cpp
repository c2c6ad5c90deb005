/*
 * Evaluates the outflow-probability formulas step by step and classifies results that must not be
 * used. The caller computes U0, checks it, derives αc, then derives Q and passes U0 and Q to
 * residentialResultFault.
 */
#include "supply/residential_flow.h"

#include <cmath>

#include "supply/supply_units.h"

namespace supply {

namespace {
constexpr double kPercent = 100.0;
// Constants of the code's αc formula.
constexpr double kAlphaNumerator = 200.0;
constexpr double kFlowExponent = 0.49;
}  // namespace

double outflowProbabilityPercent(double quota, double hourlyCoefficient, double persons, double households,
                                 double hours, double householdEquivalent) {
    // The products run in the order the header's formula gives, so the rounding follows it.
    const double a = quota * kPercent * hourlyCoefficient * persons * households;
    const double b = households * (householdEquivalent * (hours * kEquivalentLitresPerHour));
    return a / b;
}

bool outflowProbabilityUsable(double u0Percent) {
    return std::isfinite(u0Percent) && u0Percent > 0.0 && u0Percent < kMaxOutflowProbabilityPercent;
}

ResidentialFault residentialResultFault(double u0Percent, double designFlow) {
    // The low check comes first, so zero, negative and below-0.5 values report
    // outflowProbabilityLow; a NaN U0 fails this comparison and falls through to
    // outflowProbabilityHigh.
    if (u0Percent < kMinOutflowProbabilityPercent) return ResidentialFault::outflowProbabilityLow;
    if (!outflowProbabilityUsable(u0Percent)) return ResidentialFault::outflowProbabilityHigh;
    if (!std::isfinite(designFlow)) return ResidentialFault::flowTooLarge;
    if (!(designFlow > 0.0)) return ResidentialFault::flowNotPositive;
    return ResidentialFault::none;
}

// Example: U0 = 0.5 gives u = 0.005 and √40000 = 200, so the numerator 0.005·200 − 1 is 0 and αc =
// 0.
double alphaC(double u0Percent) {
    const double u = u0Percent / kPercent;
    const double s = std::sqrt(kAlphaNumerator / u);
    const double n = u * s - 1.0;
    const double d = std::pow(kAlphaNumerator / u - 1.0, kFlowExponent);
    return n / d;
}

// With Ng = 1 the pow term is 0, giving Q = 1·(1·0.2) = 0.2 L/s whatever αc is.
double residentialDesignFlow(double equivalentTotal, double alphaC) {
    return (alphaC * std::pow(equivalentTotal - 1.0, kFlowExponent) + 1.0) *
           (std::sqrt(equivalentTotal) * kSupplyFlowPerEquivalent);
}

CombinedSegments combineSegments(std::span<const ResidentialSegment> segments) {
    double s = 0.0;
    double n = 0.0;
    for (const auto& seg : segments) {
        double a = seg.quota * seg.hourlyCoefficient;
        a = seg.persons * a;
        a = seg.households * a;
        s = s + a / (seg.hours * kEquivalentLitresPerHour);
        n = n + seg.householdEquivalent * seg.households;
    }
    // With no segments N is 0, so U0 comes out as 0/0, which is NaN.
    return {n, s * kPercent / n};
}

}  // namespace supply
