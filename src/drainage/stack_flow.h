#pragma once
// Indoor drainage stack sizing (GB 50015-2003): design flow q = 0.12·α·√Np + qmax (L/s) for
// dwellings and similar buildings, q = Np/3 for concentrated use; Np in drainage equivalents.

#include <cstddef>
#include <span>

#include "drainage/indoor_drainage_tables.h"

namespace drainage {

inline constexpr double kAlphaFlowFactor = 0.12;     // L/s per α·√Np
inline constexpr double kFixtureSumFactor = 0.33;    // L/s per equivalent: cap of the design flow
inline constexpr double kEquivalentsPerLitre = 3.0;  // concentrated use: q = Np / 3
inline constexpr double kWcFlowThreshold = 1.0;      // qmax above this means a water closet
inline constexpr std::size_t kWcMinRowCastIron = 2;  // 100 mm in the stack-vent-only table
inline constexpr std::size_t kWcMinRowPvcu = 3;      // 110 mm in the stack-vent-only table

// q = (α · 0.12) · √Np + qmax, in L/s.
double squareRootDesignFlow(double alpha, double equivalents, double maxFixtureFlow);

// Sum of all fixture flows, Np · 0.33 L/s: the square-root flow never exceeds it.
double fixtureSumFlow(double equivalents);

// Concentrated use: Np / 3 in L/s (Np already weighted by the usage coefficients).
double concentratedUseFlow(double equivalents);

// Index of the first stack whose capacity exceeds q (strictly); rows.size() when none does.
std::size_t firstStackAbove(std::span<const StackCapacityRow> rows, double flow);

// Row to show once a water closet (qmax > 1 L/s) is connected: at least the 100 mm cast-iron or
// 110 mm PVC-U row of the stack-vent-only tables. A table without that row (the PVC-U dedicated
// vent table, whose stacks are all 110 mm or larger) keeps the chosen row.
std::size_t wcMinimumStackRow(int materialPos, std::size_t chosen, std::size_t rowCount,
                              double maxFixtureFlow);

}  // namespace drainage
