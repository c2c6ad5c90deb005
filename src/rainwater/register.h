#pragma once

namespace rainwater {
// Makes the windows of this part known to the window registry by name.
void registerForms();
// The two halves: the simplified calculator with the gutter overflow, and the segment calculator
// with its tables.
void registerSimplifiedForms();
void registerSegmentForms();
}  // namespace rainwater
