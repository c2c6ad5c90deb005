/*
 * Weir discharge: m 385, b 1 m and H 0.1 m give about 53.9 L/s.
 */
#include "rainwater/gutter_overflow.h"

#include <cmath>

namespace rainwater {

double overflowDischarge(double coefficient, double widthM, double headM) {
    return widthM * coefficient * std::sqrt(kTwoG) * std::pow(headM, 1.5);
}

}  // namespace rainwater
