#pragma once
// Septic tank sizing: effective volume as a water part plus a sludge part, the standard tank that
// holds it, its model code and base slab, and the users a standard tank serves.

#include <optional>
#include <string>
#include <string_view>

#include "accessories/septic_tables.h"

namespace accessories {

// Water part Vw = N·α·q·t / 24000, m³: N users, coefficient α, quota q in L per user per day,
// retention t in hours (24 h per day × 1000 L per m³).
double septicWaterPart(double users, double alpha, double quota, double hours);

// Sludge part Vn = a·N·α·T·1.2, m³: a m³ of sludge per user per day, cleaning period T in days; 1.2 is
// the allowance for the fresh sludge left after cleaning.
double septicSludgePart(double sludgeCoefficient, double users, double alpha, double days);

// The sludge-share rule of small tanks: a tank of at most 25 m³ whose sludge share Vn/V exceeds 0.7 is
// sized from its water part as 30 % of the volume. The new volume, or nothing when the rule does
// not apply. (The sludge part then is 70 % of the new volume.)
std::optional<double> sludgeShareVolume(double waterPart, double volume, double sludgeShare);
inline constexpr double kSludgeShareVolumeLimit = 25;  // m³
inline constexpr double kSludgeShareLimit = 0.7;

// The standard tank (index into kStandardTanks) of the first standard volume not below the volume;
// nothing above the largest (100 m³).
std::optional<int> standardTankIndex(double volume);

// The users a tank of the volume serves: V / (10⁻⁵·α·(4.17·q·t + 120000·a·T)). The water term uses
// 4.17 where the water part divides by 24000 (100/24 = 4.1667): the selector's design value, kept.
double septicMaxUsers(double volume, double alpha, double quota, double hours, double sludgeCoefficient,
                      double days);

struct TankConditions {
    bool groundWater = false;
    bool vehicles = false;
    bool soilCover = false;
};

// Model code: type letter, size code, then "S" (ground water), "Q" (vehicles), "F" (soil cover).
std::string septicModelCode(TankType type, int tankIndex, TankConditions c);

// Base slab L×B of a standard tank; brick tanks depend on the conditions, concrete ones do not.
std::string_view septicFootprint(TankType type, int tankIndex, TankConditions c);

}  // namespace accessories
