/*
 * Computes gravity pipe flow by Manning's formula, using the calculator's own π and degree
 * constants. The full-pipe path runs fullFlowVelocity and then fullFlowRate. The part-full path
 * runs partialSection, then partialFlowVelocity with its radius ratio, then partialFlowRate with
 * its wetted area.
 */
#include "drainage/outdoor_pipe.h"

#include <cmath>

namespace drainage {

namespace {
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kPermille = 1000.0;
constexpr double kQuarterAreaLitres = 250.0;  // π/4 · 1000 with π applied separately
constexpr double kHalfFillingRatio = 0.5;
}  // namespace

// R = D/4 for a full circle. Example: D = 0.3, S = 3 and n = 0.013 give 0.075^(2/3) · √0.003 /
// 0.013 ≈ 0.1778 · 0.05477 / 0.013 ≈ 0.749 m/s.
double fullFlowVelocity(double diameterM, double slopePermille, double roughness) {
    return std::pow(diameterM / 4, kTwoThirds) * std::sqrt(slopePermille / kPermille) / roughness;
}

// Example: 0.749 m/s in a 0.3 m pipe gives 0.749 · 0.09 · 3.14159 · 250 ≈ 52.9 L/s.
double fullFlowRate(double velocity, double diameterM) {
    return velocity * std::pow(diameterM, 2) * kPiForFlow * kQuarterAreaLitres;
}

PartialSection partialSection(double sectionAngleDeg, double fillingRatio, double diameterM) {
    const double f = sectionAngleDeg;
    const double phi = f * kDegreesToRadians;
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double d2 = std::pow(diameterM, 2);
    // Below half full, the wetted segment φ − cosφ·sinφ is divided by 2φ to give R/r. From half
    // full up, the wetted area π − φ + cosφ·sinφ is divided by 2(π − φ). Both multiply by D²/4 to
    // give the area.
    if (fillingRatio < kHalfFillingRatio) {
        const double segment = phi - c * s;
        return {segment / ((f + f) * kDegreesToRadians), segment * d2 / 4};
    }
    const double wetted = kPiForSection - phi + c * s;
    return {wetted / ((kPiForRadiusRatio - phi) * 2), wetted * d2 / 4};
}

double partialFlowVelocity(double diameterM, double radiusRatio, double slopePermille, double roughness) {
    return std::pow(diameterM * radiusRatio / 2, kTwoThirds) * std::sqrt(slopePermille / kPermille) /
           roughness;
}

double partialFlowRate(double velocity, double wettedArea) {
    return velocity * kLitresPerCubicMetre * wettedArea;
}

}  // namespace drainage
