/*
 * Rational-method arithmetic for one catchment, in L/s and mm/h.
 */
#include "rainwater/single_catchment.h"

namespace rainwater {

double intensityMmPerHour(double qLpsHa) {
    return qLpsHa * kMmPerHourPerLpsHa;
}

// Example: q 200, Ψ 0.9, F 5000 m² gives 180, then 900000, then 90 L/s.
double designFlow(double qLpsHa, double runoff, double areaM2) {
    return qLpsHa * runoff * areaM2 / kSquareMetresPerHectare;
}

double flowPerPipe(double qLpsHa, double runoff, double areaM2, double pipeCount) {
    return qLpsHa * runoff * areaM2 / (pipeCount * kSquareMetresPerHectare);
}

}  // namespace rainwater
