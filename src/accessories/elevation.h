#pragma once
// Pipe elevations along a drainage run.

namespace accessories {

// End elevation of a pipe, m: start ∓ length·slope/1000, with the slope in ‰ (falling subtracts,
// rising adds). The drop is worked out as (length × slope) ÷ 1000, in that order.
double endElevation(double start, double slopePermille, double length, bool falling);

}  // namespace accessories
