#pragma once
// Indoor fire hydrant with a hose and a straight-stream nozzle: from the required dense water column
// to the nozzle pressure, the jet flow, the hose loss and the pressure needed at the hydrant outlet.
// Heads in m of water, pressures in MPa, flows in L/s, lengths in m, diameters in mm.

namespace fire {

// Head lost in the hydrant outlet itself, always counted (m).
inline constexpr double kHydrantOutletLoss = 2.0;
// 1 MPa is taken as 100 m of water.
inline constexpr double kMetresPerMPa = 100.0;

// Nozzle coefficient φ = 0.25 / (df + (df/10)³), df the nozzle diameter in mm.
double nozzleCoefficient(double nozzleDiameter);

// Jet coefficient αf = 1.19 + 80·(0.01·Hm)⁴, Hm the dense water column in m.
double jetCoefficient(double denseColumn);

// Nozzle pressure head Hq = Hm·αf / (1 − φ·αf·Hm) in m. Not a number when the denominator is zero or
// negative: the nozzle cannot give that column.
double nozzlePressureHead(double denseColumn, double alphaF, double phi);

// The longest dense water column the nozzle can give (m): the root of 1 − φ·αf(Hm)·Hm.
double denseColumnLimit(double nozzleDiameter);

// Hose head loss hd = B·Ld·Hq·A in m.
double hoseHeadLoss(double B, double hoseLength, double nozzleHead, double A);

// Pressure needed at the hydrant outlet Hxh = (hd + 2 + Hq) / 100 in MPa.
double hydrantOutletPressure(double hoseLoss, double nozzleHead);

// Jet flow of the nozzle q = √(10·B·Hq) in L/s.
double jetFlow(double B, double nozzleHead);

}  // namespace fire
