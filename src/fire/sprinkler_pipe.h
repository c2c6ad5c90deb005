#pragma once
// Unit head loss and mean velocity of a sprinkler pipe. Pure functions on numbers.

namespace fire {

// π to 10 decimals, as the unit head loss has always used it (the velocity uses kPipeVelocityPi).
inline constexpr double kHeadLossPi = 3.1415926535;
// i = 0.00107·v²/dj^1.3 (mH2O per m, dj in m): the sprinkler code's 0.0000107 MPa/m in metres of water.
inline constexpr double kSprinklerLossCoefficient = 0.00107;
inline constexpr double kSprinklerLossExponent = 1.3;
// The calculation inner diameter of a sprinkler pipe is its inner diameter less 1 mm.
inline constexpr double kCalculationDiameterAllowance = 1.0;

// dj = D − 1 mm.
double calculationDiameter(double innerDiameter);

// i = 0.00107·u² / (dj/1000)^1.3 with u = Q·0.001 / ((dj/2000)²·3.1415926535); Q in L/s, dj in mm;
// mH2O per m.
double sprinklerUnitHeadLoss(double flow, double calculationDiameter);

}  // namespace fire
