/*
 * Computes the rating per set point as K·F·S/(N·U), and turns a ratio into a whole count of
 * extinguishers.
 */
#include "fire/extinguisher.h"

#include <cmath>

namespace fire {

double requiredRatingPerSetPoint(double K, double F, double area, double setPoints, double areaPerUnit) {
    return K * F * area / (setPoints * areaPerUnit);
}

double extinguishersPerSetPoint(double n) {
    if (n < kMinimumPerSetPoint) return kMinimumPerSetPoint;
    const double whole = std::floor(n);
    // n = 1.2 gives 2, n = 2.3 gives 3, and n = 4 stays 4.
    return whole == n ? n : whole + 1;
}

}  // namespace fire
