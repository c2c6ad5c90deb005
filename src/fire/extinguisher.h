#pragma once
// Fire extinguisher configuration of one protected area (GBJ50140-2005): the rating each set point
// needs and how many extinguishers of a size that takes. Areas in m², ratings in units A or B.

namespace fire {

// Fewest extinguishers at one set point.
inline constexpr double kMinimumPerSetPoint = 2;
// Most extinguishers the code allows at one set point.
inline constexpr double kMaximumPerSetPoint = 5;

// Rating needed per set point Qe = K·F·S / (N·U): K the correction factor of the fire equipment,
// F the factor for underground buildings, S the area, N the set points, U the area per rating unit.
double requiredRatingPerSetPoint(double K, double F, double area, double setPoints, double areaPerUnit);

// Extinguishers per set point for n = Qe / rating of one: at least two, otherwise n rounded up to a
// whole number.
double extinguishersPerSetPoint(double n);

}  // namespace fire
