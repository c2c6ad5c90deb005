#pragma once
// Pressure-reducing orifice plate in a pipe: resistance coefficient of a bore, mean pipe velocity,
// head reduction, and the bore a required head reduction calls for. Pure functions on numbers.

#include <optional>

namespace fire {

// π to 8 decimals, as the orifice plate and the sprinkler pipe velocity have always used it.
inline constexpr double kPipeVelocityPi = 3.14159265;
inline constexpr double kTwoG = 19.6;  // 2g with g = 9.8 m/s²
inline constexpr double kG = 9.8;      // m/s²

// ζ(d) = [1.75·(D/d)²·(1.1 − (d/D)²) / (1.175 − (d/D)²) − 1]², bore d and inner diameter D in mm.
double orificeResistance(double bore, double innerDiameter);

// v = Q·0.001 / ((D/2000)²·π), flow Q in L/s, inner diameter D in mm; m/s.
double pipeVelocity(double flow, double innerDiameter);

// Head reduction of a plate: ζ·v²/19.6, mH2O.
double orificeHeadLoss(double resistance, double velocity);

// Resistance a plate needs to take off the head H (mH2O) at velocity v (m/s): 2·H·9.8/v².
double requiredResistance(double head, double velocity);

// The largest whole bore (mm) whose resistance still reaches the requirement: d − 1 for the first
// whole d ≤ D with ζ(d) below the requirement, the largest whole number not above D when none is.
// Nothing when even a bore of 1 mm falls short (no plate of whole millimetres takes off that much).
std::optional<int> largestBore(double requiredResistance, double innerDiameter);

}  // namespace fire
