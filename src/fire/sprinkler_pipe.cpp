/*
 * Sprinkler head loss formulas; sprinklerUnitHeadLoss expects the result of calculationDiameter,
 * not the raw inner diameter.
 */
#include "fire/sprinkler_pipe.h"

#include <cmath>

namespace fire {

double calculationDiameter(double innerDiameter) {
    return innerDiameter - kCalculationDiameterAllowance;
}

double sprinklerUnitHeadLoss(double flow, double calculationDiameter) {
    // The diameter in mm is halved and turned into metres; the flow in L/s becomes m³/s.
    const double radius = calculationDiameter / 2000;
    const double u = flow * 0.001 / (radius * radius * kHeadLossPi);
    return kSprinklerLossCoefficient * u * u / std::pow(calculationDiameter / 1000, kSprinklerLossExponent);
}

}  // namespace fire
