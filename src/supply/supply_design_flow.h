#pragma once
// Design flow of the indoor supply pipe calculator. Pure functions on numbers; the window reads
// its boxes, rounds for display and reads rounded values back. The pipe hydraulics (Hazen-Williams
// unit loss, velocity) are the main window's, app/hydraulics.h.

#include "supply/supply_units.h"

namespace supply {

// Extra flow, L/s, when a flush valve is the largest fixture of a square-root building.
inline constexpr double kFlushValveExtraFlow = 1.1;
// A flush valve counts 0.5 in the narrow table; 5.5 more restores its full equivalent 6.0.
inline constexpr double kFlushValveMissingEquivalent = 5.5;
// Flow of one flush valve, L/s.
inline constexpr double kFlushValveFlow = 1.2;
// Velocities above this, m/s, are marked.
inline constexpr double kVelocityLimit = 2.0;

// Square-root method: Q = (α · 0.2) · √Ng, L/s, Ng the equivalent total.
// α · 0.2 is formed first, as the design tables do.
double squareRootFlow(double alpha, double equivalentTotal);

// Equivalent total for the upper limit when flush valves were counted with 0.5:
// Ng + 5.5 · n, n the number of flush valves.
double flushValveFullEquivalent(double equivalentTotal, double flushValveCount);

// Upper limit and percentage-method flow alike: Q = 0.2 · Ng, L/s.
double equivalentFlow(double equivalentTotal);

// Percentage method, fewer than one flush valve in use: the valves' share b · (e · 0.2 · n)
// is replaced by the flow of one valve: Q' = (Q − b · (e · 0.2 · n)) + 1.2, L/s.
double flushValveShareReplaced(double flow, double usageCoefficient, double equivalent,
                               double flushValveCount);

}  // namespace supply
