#pragma once
// Gravity drainage pipe hydraulics by Manning: v = (1/n) · R^(2/3) · (S/1000)^(1/2), with R the
// hydraulic radius in m and S the slope in per mille; flows in L/s, diameters in m.

namespace drainage {

// The calculator's own constants. Its flows and sections use these values, not std::numbers::pi,
// so that results keep the digits engineers know from this calculator.
inline constexpr double kPiForFlow = 3.14159;           // Q = V · D² · π/4 · 1000
inline constexpr double kDegreesToRadians = 0.01745;    // not π/180 = 0.0174533
inline constexpr double kPiForSection = 3.14159265;     // numerator and wetted area
inline constexpr double kPiForRadiusRatio = 3.1415926;  // denominator of R/r from 0.5 up
inline constexpr double kLitresPerCubicMetre = 1000.0;

// Full pipe: velocity (m/s) with R = D/4.
double fullFlowVelocity(double diameterM, double slopePermille, double roughness);

// Full pipe: flow (L/s) = V · D² · 3.14159 · 250 from a velocity in m/s.
double fullFlowRate(double velocity, double diameterM);

// Partly full pipe: hydraulic radius ratio R/r (r = D/2) and wetted area A (m²) for the section
// angle f (degrees) of the filling ratio; below 0.5 the wetted arc, from 0.5 up the dry arc.
struct PartialSection {
    double radiusRatio;
    double wettedArea;
};
PartialSection partialSection(double sectionAngleDeg, double fillingRatio, double diameterM);

// Partly full pipe: velocity (m/s) with R = Rr · D/2.
double partialFlowVelocity(double diameterM, double radiusRatio, double slopePermille, double roughness);

// Partly full pipe: flow (L/s) = V · 1000 · A.
double partialFlowRate(double velocity, double wettedArea);

}  // namespace drainage
