#pragma once
// Design rainwater flow of one catchment (rational method): Q = Ψ · q · F / 10000, with the storm
// intensity q in L/(s·ha), the runoff coefficient Ψ and the catchment area F in m² (10000 m² = 1 ha);
// Q in L/s.

namespace rainwater {

// 1 L/(s·ha) of storm intensity is 0.36 mm of rain per hour (1 L/ha = 0.1 mm; 3600 s/h).
inline constexpr double kMmPerHourPerLpsHa = 0.36;
inline constexpr double kSquareMetresPerHectare = 10000.0;

// Storm intensity in mm/h.
double intensityMmPerHour(double qLpsHa);

// Design flow of the catchment, L/s; the product is formed as q·Ψ, then ·F, then /10000.
double designFlow(double qLpsHa, double runoff, double areaM2);

// Flow per pipe when n pipes share the catchment, L/s: the same product divided by n·10000.
double flowPerPipe(double qLpsHa, double runoff, double areaM2, double pipeCount);

}  // namespace rainwater
