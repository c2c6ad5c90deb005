/*
 * Works out a pipe's end elevation: 50 m at 3‰ falling from 10.00 gives 9.85.
 */
#include "accessories/elevation.h"

namespace accessories {

namespace {
constexpr double kPerMille = 1000;
}

double endElevation(double start, double slopePermille, double length, bool falling) {
    const double drop = length * slopePermille / kPerMille;
    return falling ? start - drop : start + drop;
}

}  // namespace accessories
