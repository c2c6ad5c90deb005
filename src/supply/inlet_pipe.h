#pragma once
// Flow through an inlet pipe discharging into a pool or tank under a given pressure head.
// Pure functions on numbers.

namespace supply {

inline constexpr double kTwoG = 19.6;             // 2g with g = 9.8 m/s², m/s²
inline constexpr double kInletFrictionK = 0.021;  // λ = 0.021 / d^0.3 for old steel pipe
inline constexpr double kInletFrictionExp = 0.3;
inline constexpr double kInletPi = 3.14159265;  // π to 8 decimals, as this tool has always used
inline constexpr double kMmPerM = 1000.0;
inline constexpr double kLitresPerM3 = 1000.0;

struct InletPipeResult {
    double velocity;  // v, m/s
    double headLoss;  // Hw, mH2O: local plus friction losses of the run
    double flow;      // Q, L/s
};

// Velocity from H = (1 + Σζ + λ·L/d)·v²/19.6, so v = √(19.6·H·d / ((Σζ+1)·d + λ·L)), m/s;
// Hw = (Σζ + λ·L/d)·v²/19.6 mH2O; Q = 1000·π·v·(dj/2000)² L/s.
// H pressure head mH2O, innerDiameter dj mm (> 0), L m, Σζ dimensionless; all ≥ 0.
InletPipeResult inletPipeFlow(double head, double innerDiameterMm, double length, double localLossSum);

}  // namespace supply
