#include "rainwater/sewer_hydraulics.h"

#include <cmath>

namespace rainwater {
namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kPerMille = 1000.0;
constexpr double kLitresPerCubicMetre = 1000.0;

// 4^(2/3) and 4^(5/3): the hydraulic radius D/4 of the full pipe, taken out of the powers. Both come
// from the power function with exponents computed in double precision, as the results were tabulated.
const double kFourPowTwoThirds = std::pow(4.0, 2.0 / 3.0);
const double kFourPowFiveThirds = std::pow(4.0, 5.0 / 3.0);

}  // namespace

double fullPipeVelocity(double diameterMm, double slopePermille, double roughness) {
    return std::pow(diameterMm / kMillimetresPerMetre, 2.0 / 3.0) * std::pow(slopePermille / kPerMille, 0.5) /
           (roughness * kFourPowTwoThirds);
}

double fullPipeCapacity(double diameterMm, double slopePermille, double roughness) {
    return std::pow(diameterMm / kMillimetresPerMetre, 8.0 / 3.0) * kPiForCapacity *
           std::pow(slopePermille / kPerMille, 0.5) * kLitresPerCubicMetre / (roughness * kFourPowFiveThirds);
}

double requiredDiameter(double flowLps, double roughness, double slopePermille) {
    return kMillimetresPerMetre * std::pow(flowLps * roughness * kFourPowFiveThirds /
                                               (kPiTimesThousand * std::sqrt(slopePermille / kPerMille)),
                                           kRequiredDiameterExponent);
}

std::optional<SewerPipe> chooseSewerPipe(double flowLps, double roughness, std::span<const double> sizesMm,
                                         SmallestPipeRule rule) {
    const double smallest = requiredDiameter(flowLps, roughness, kSmallestPipeSlope);
    if (rule == SmallestPipeRule::upToLimit ? smallest <= kSmallestPipeMm : smallest < kSmallestPipeMm)
        return SewerPipe{-1, kSmallestPipeSlope};
    if (sizesMm.empty()) return std::nullopt;
    // The first size never qualifies: it lies below 300 mm in both lists.
    const double atListSlope = requiredDiameter(flowLps, roughness, kListSlope);
    for (std::size_t i = 1; i < sizesMm.size(); ++i)
        if (sizesMm[i] > atListSlope) return SewerPipe{static_cast<int>(i), kListSlope};
    const double largest = sizesMm.back();
    for (double s = kTrialSlopeStart; s <= kTrialSlopeLimit; s += kTrialSlopeStep)
        if (requiredDiameter(flowLps, roughness, s) < largest)
            return SewerPipe{static_cast<int>(sizesMm.size()) - 1, s};
    return std::nullopt;
}

}  // namespace rainwater
