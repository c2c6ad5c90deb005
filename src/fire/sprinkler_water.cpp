/*
 * Sprinkler flow and spacing formulas: the flow from K and pressure, then the spacing whose area
 * that flow covers at the given density.
 */
#include "fire/sprinkler_water.h"

#include <cmath>
#include <limits>

namespace fire {

double sprinklerFlow(double K, double pressure) {
    return K * std::sqrt(10.0 * pressure);
}

double squareSpacing(double flow, double density) {
    return std::sqrt(flow / density);
}

double coverageRadius(double flow, double density) {
    return std::sqrt(flow / (density * kSprinklerPi));
}

double corridorSpacing(double flow, double density, double corridorWidth) {
    const double halfWidth = corridorWidth / 2.0;
    const double underRoot = flow / (density * kSprinklerPi) - halfWidth * halfWidth;
    // NaN when half the corridor is wider than the coverage radius, so no spacing exists.
    if (underRoot < 0) return std::numeric_limits<double>::quiet_NaN();
    return 2.0 * std::sqrt(underRoot);
}

}  // namespace fire
