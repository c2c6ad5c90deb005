#pragma once
// Heat loads of a central hot-water supply (whole-day supply). Pure functions on numbers.

namespace supply {

// Specific heat of water divided by 3600 s/h, W·h/(kg·°C); the flows always use this fixed factor,
// whatever specific heat the heat load was computed with.
inline constexpr double kHeatPerLitreDegreeHour = 1.163;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kPercent = 100.0;

// Hourly heat load Qh = Kh·m·qr·C·(tr−tl)·ρr / 86400, in W.
// m users, qr L/(user·day), C J/(kg·°C), tr and tl °C, ρr kg/L; multiplied in that order.
double hourlyHeatLoad(double kh, double users, double quota, double specificHeat, double hotTemp,
                      double coldTemp, double density);

// Hourly hot-water flow qrh = Qh / (ρr·(tr−tl)·1.163), in L/h.
// Qh in W, ρr kg/L, tr and tl °C; needs ρr ≠ 0 and tr ≠ tl.
double hourlyHotWaterFlow(double heatLoad, double density, double hotTemp, double coldTemp);

// Circulation flow qx = Qh·p / (Δt·1.163·100), in L/h.
// Qh in W, p heat loss in % of Qh, Δt temperature drop of the circulation pipes in °C (≠ 0).
double circulationFlow(double heatLoad, double heatLossPercent, double pipeTempDrop);

}  // namespace supply
