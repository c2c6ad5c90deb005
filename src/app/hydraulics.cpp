/*
 * Evaluates the declared formulas literally, converting mm to m and m³/h to m³/s inline, in the
 * stated order of operations.
 */
#include "app/hydraulics.h"

#include <cmath>

namespace app {

double hazenWilliamsUnitLoss(double k, double c, double djMm, double qM3h) {
    const double a = k * 10.5 * std::pow(c, -1.85);
    const double b = a * std::pow(djMm / 1000, -4.87);
    return b * std::pow(qM3h / 3600, 1.85);
}

double pipeVelocity(double qM3h, double djMm) {
    return (qM3h * 4000 * 1000) / (djMm * djMm * kPi3600);
}

}  // namespace app
