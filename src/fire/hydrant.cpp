/*
 * Formulas of the hydrant calculation; denseColumnLimit combines φ and αf to find how far
 * nozzlePressureHead stays finite.
 */
#include "fire/hydrant.h"

#include <cmath>
#include <limits>

namespace fire {

double nozzleCoefficient(double nozzleDiameter) {
    const double tenths = nozzleDiameter / 10.0;
    // For df = 19: 1.9³ = 6.859, so φ = 0.25/25.859 ≈ 0.00967.
    return 0.25 / (nozzleDiameter + tenths * tenths * tenths);
}

double jetCoefficient(double denseColumn) {
    return 1.19 + 80.0 * std::pow(0.01 * denseColumn, 4);
}

double nozzlePressureHead(double denseColumn, double alphaF, double phi) {
    const double denominator = 1.0 - phi * alphaF * denseColumn;
    // The test is negated so that a NaN denominator also gives NaN.
    if (!(denominator > 0)) return std::numeric_limits<double>::quiet_NaN();
    return denseColumn * alphaF / denominator;
}

double denseColumnLimit(double nozzleDiameter) {
    // φ·αf(Hm)·Hm rises steadily with Hm from 0, so the root is found by halving.
    const double phi = nozzleCoefficient(nozzleDiameter);
    const auto reachable = [phi](double hm) { return 1.0 - phi * jetCoefficient(hm) * hm > 0; };
    double low = 0.0;
    double high = 1.0;
    while (reachable(high)) high *= 2.0;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2.0;
        (reachable(middle) ? low : high) = middle;
    }
    // After 100 halvings low is still reachable, so nozzlePressureHead at this column stays
    // finite.
    return low;
}

double hoseHeadLoss(double B, double hoseLength, double nozzleHead, double A) {
    return B * hoseLength * nozzleHead * A;
}

double hydrantOutletPressure(double hoseLoss, double nozzleHead) {
    return (hoseLoss + kHydrantOutletLoss + nozzleHead) / kMetresPerMPa;
}

double jetFlow(double B, double nozzleHead) {
    return std::sqrt(10.0 * B * nozzleHead);
}

}  // namespace fire
