#pragma once
// Water-supply pipe hydraulics of the main window's calculator. Pure functions, SI units as noted.

namespace app {

// 3600 × 3.14159265: the designed velocity formula uses this rounded product, not 3600·π
// (11309.7335529…); keeping it reproduces the designed velocities to the last shown digit.
inline constexpr double kPi3600 = 11309.73354;

// Hazen-Williams unit head loss i = k·10.5·C^−1.85 · (dj/1000)^−4.87 · (Q/3600)^1.85, in mH2O per m,
// for flow Q in m³/h, inner diameter dj in mm, coefficient C and temperature correction factor k.
// Evaluated in this order (it fixes the last digits of the result).
double hazenWilliamsUnitLoss(double k, double c, double djMm, double qM3h);

// Mean velocity v = Q·4000·1000 / (dj² · kPi3600), in m/s, for flow Q in m³/h and inner diameter dj in mm.
double pipeVelocity(double qM3h, double djMm);

}  // namespace app
