#pragma once
// Discharge of a roof gutter overflow outlet by the weir formula Q = m · b · √(2g) · H^(3/2): b the
// outlet width and H the head over its sill, both in m; with the coefficient m = 385 (the calculator's
// default) Q comes out in L/s.

namespace rainwater {

// 2g with g = 9.81 m/s².
inline constexpr double kTwoG = 19.62;
inline constexpr double kDefaultWeirCoefficient = 385;

// Q, formed as b · m · √19.62 · H^1.5.
double overflowDischarge(double coefficient, double widthM, double headM);

}  // namespace rainwater
