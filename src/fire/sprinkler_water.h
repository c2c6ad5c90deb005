#pragma once
// Sprinkler water: the flow of one head and the spacing of the heads for a design density, on a square
// grid or in one row along the middle of a corridor. Flows in L/min, pressures in MPa, densities in
// L/(min·m²), lengths in m.

namespace fire {

// π as the sprinkler spacing has always been worked out with (not the more precise value).
inline constexpr double kSprinklerPi = 3.14159;

// Flow of one head q = K·√(10·P), K the flow coefficient, P the working pressure.
double sprinklerFlow(double K, double pressure);

// Spacing on a square grid S = √(q / ρ).
double squareSpacing(double flow, double density);

// Radius of the circle one head covers at the density, r = √(q / (ρ·π)).
double coverageRadius(double flow, double density);

// Spacing of one row of heads in the middle of a corridor of width W: S = 2·√(q / (ρ·π) − (W/2)²).
// Not a number when half the width is beyond the coverage radius.
double corridorSpacing(double flow, double density, double corridorWidth);

}  // namespace fire
