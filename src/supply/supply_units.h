#pragma once
// Unit relations shared by the supply calculations.

namespace supply {

// Supply: one fixture equivalent is 0.2 L/s.
inline constexpr double kSupplyFlowPerEquivalent = 0.2;
// Drainage: one equivalent is 0.33 L/s, held as 0.3333334 (not 1/3) so that the rounded
// flows match the published drainage fixture table.
inline constexpr double kDrainageFlowPerEquivalent = 0.3333334;
// L/s to m³/h.
inline constexpr double kLitresPerSecondToCubicMetresPerHour = 3.6;

}  // namespace supply
