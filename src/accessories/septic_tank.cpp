/*
 * Sizes septic tanks with free functions that share only constant tables. A caller sums the water
 * and sludge parts, may resize with the sludge-share rule, then passes a standard tank index to
 * the code and footprint functions.
 */
#include "accessories/septic_tank.h"

namespace accessories {
namespace {

constexpr double kLitreHoursPerCubicMetreDay = 24000;  // 24 h per day × 1000 L per m³
constexpr double kFreshSludgeAllowance = 1.2;
constexpr double kWaterShareOfSmallTank = 0.3;  // 1 − kSludgeShareLimit
constexpr double kUsersScale = 1e-5;
constexpr double kUsersWaterFactor = 4.17;
constexpr double kUsersSludgeFactor = 120000;  // 1.2 / 10⁻⁵

}  // namespace

double septicWaterPart(double users, double alpha, double quota, double hours) {
    return users * alpha * quota * hours / kLitreHoursPerCubicMetreDay;
}

double septicSludgePart(double sludgeCoefficient, double users, double alpha, double days) {
    return sludgeCoefficient * users * alpha * days * kFreshSludgeAllowance;
}

std::optional<double> sludgeShareVolume(double waterPart, double volume, double sludgeShare) {
    // A volume of exactly 25 m³ still qualifies, but a share of exactly 0.7 does not. For example,
    // Vw 3, V 20 and share 0.8 give 3 / 0.3 = 10 m³.
    if (volume <= kSludgeShareVolumeLimit && sludgeShare > kSludgeShareLimit)
        return waterPart / kWaterShareOfSmallTank;
    return std::nullopt;
}

std::optional<int> standardTankIndex(double volume) {
    for (std::size_t i = 0; i < kStandardTanks.size(); ++i)
        if (!(kStandardTanks[i].volume < volume)) return static_cast<int>(i);
    return std::nullopt;
}

double septicMaxUsers(double volume, double alpha, double quota, double hours, double sludgeCoefficient,
                      double days) {
    // The per-user water and sludge parts, summed and solved for N; 10⁻⁵·120000 equals the 1.2
    // allowance.
    return volume / (kUsersScale * alpha *
                     (kUsersWaterFactor * quota * hours + kUsersSludgeFactor * sludgeCoefficient * days));
}

std::string septicModelCode(TankType type, int tankIndex, TankConditions c) {
    std::string code(kTankTypes[type == TankType::Brick ? 0 : 1].letter);
    code += kStandardTanks.at(static_cast<std::size_t>(tankIndex)).code;
    if (c.groundWater) code += 'S';
    if (c.vehicles) code += 'Q';
    if (c.soilCover) code += 'F';
    return code;
}

std::string_view septicFootprint(TankType type, int tankIndex, TankConditions c) {
    const StandardTankRow& tank = kStandardTanks.at(static_cast<std::size_t>(tankIndex));
    if (type == TankType::Concrete) return tank.concrete;
    // Brick precedence is ground water over soil cover over vehicles, so only the first condition
    // that is set chooses the slab.
    if (c.groundWater) return tank.brick.groundWater;
    if (c.soilCover) return tank.brick.soilCover;
    if (c.vehicles) return tank.brick.vehicles;
    return tank.brick.plain;
}

}  // namespace accessories
