/*
 * Solves the energy balance for the velocity, then derives the head loss and flow from it; λ
 * depends only on the diameter in metres.
 */
#include "supply/inlet_pipe.h"

#include <cmath>

namespace supply {

InletPipeResult inletPipeFlow(double head, double innerDiameterMm, double length, double localLossSum) {
    const double d = innerDiameterMm / kMmPerM;
    const double lambda = kInletFrictionK / std::pow(d, kInletFrictionExp);
    const double v = std::sqrt(kTwoG * head * d / ((localLossSum + 1) * d + lambda * length));
    // This equals H − v²/19.6, so Hw stays below H whenever v > 0.
    const double hw = (localLossSum + lambda * length / d) * v * v / kTwoG;
    const double radius = innerDiameterMm / (2 * kMmPerM);
    const double q = kLitresPerM3 * kInletPi * v * (radius * radius);
    return {v, hw, q};
}

}  // namespace supply
