/*
 * Civil defence water formulas, each one expression; flushingWater's capped result is what
 * Decontamination::flushing expects.
 */
#include "fire/shelter_water.h"

#include <algorithm>

namespace fire {

double drinkingWater(double quota, double storageDays, double occupants) {
    return quota * storageDays * occupants;
}

double domesticStorageDays(double storageTime, bool inHours) {
    return inHours ? storageTime / kHoursPerDay : storageTime;
}

double domesticWater(double storageDays, double occupants, double quota) {
    return storageDays * occupants * quota;
}

double flushingWater(double area, double quotaPerM2) {
    // 1500 m² at 8 L/m² gives 12000 L, which is cut to 10000.
    return std::min(area * quotaPerM2, kFlushingWaterCap);
}

double decontaminationWater(const Decontamination& d) {
    // The two m³ entries are turned into litres before they are added.
    return d.flushing + d.directFlushing * kLitresPerM3 + d.simpleVolume * kLitresPerM3 +
           d.washingQuota * d.sharePercent * d.occupants / 100.0;
}

double reserveVolume(double protectionHours, double occupants, double drinkingQuota, double domesticQuota) {
    // 4 h, 100 people, quotas 3 + 4 L: 4·1.25·100·7/24000 ≈ 0.146 m³.
    return protectionHours * kReserveFactor * occupants * (drinkingQuota + domesticQuota) / kReserveDivisor;
}

double regulatingVolume(double pumpFlow) {
    return pumpFlow / kPumpFlowDivisor;
}

}  // namespace fire
