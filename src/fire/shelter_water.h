#pragma once
// Water storage of a civil air defence shelter: drinking, domestic and decontamination water, the
// reserve volume over the protection time and the regulating volume of the drainage pump.
// Pure functions on numbers; volumes in L unless stated.

namespace fire {

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kLitresPerM3 = 1000.0;
// Flushing water of contaminated surfaces counts at most 10 m³.
inline constexpr double kFlushingWaterCap = 10000.0;
// Reserve volume: 1.25 times the daily quotas over the protection time, L per 24 h into m³.
inline constexpr double kReserveFactor = 1.25;
inline constexpr double kReserveDivisor = 24000.0;
// Regulating volume: five minutes of the pump flow in T/h, as m³.
inline constexpr double kPumpFlowDivisor = 12.0;

// Drinking water = quota (L/person·day) × storage days × occupants.
double drinkingWater(double quota, double storageDays, double occupants);

// Domestic storage time in days: hours / 24 while the time is given in hours, else the days as given.
double domesticStorageDays(double storageTime, bool inHours);

// Domestic water = storage days × occupants × quota (L/person·day).
double domesticWater(double storageDays, double occupants, double quota);

// Flushing water of contaminated walls and floors = area (m²) × quota (L/m²), at most kFlushingWaterCap.
double flushingWater(double area, double quotaPerM2);

struct Decontamination {
    double flushing;        // L, already capped
    double directFlushing;  // m³ entered directly, counted in full; 0 when not used
    double simpleVolume;    // m³ stored for simple decontamination; 0 when not used
    double washingQuota;    // L per person and washing
    double sharePercent;    // % of the occupants decontaminated
    double occupants;
};

// Decontamination water = flushing + 1000·direct + 1000·simple + quota·share·occupants/100, L.
double decontaminationWater(const Decontamination& d);

// Reserve volume = protection time (h) × 1.25 × occupants × (drinking + domestic quota) / 24000, m³.
double reserveVolume(double protectionHours, double occupants, double drinkingQuota, double domesticQuota);

// Regulating volume of the drainage pump = pump flow (T/h) / 12, m³.
double regulatingVolume(double pumpFlow);

}  // namespace fire
