#pragma once
// The windows of this part, as a constant table the window registry reads (nothing of a window is
// touched at start). The register functions are inline so that a program registering them runs no code
// of this part.

#include "platform/form_table.h"

namespace rainwater {

// The simplified calculator with the gutter overflow.
extern const forms::FormTable simplifiedWindows;
inline void registerSimplifiedForms() {
    forms::registerTable(simplifiedWindows);
}

// The segment calculator with its tables.
extern const forms::FormTable segmentWindows;
inline void registerSegmentForms() {
    forms::registerTable(segmentWindows);
}

// Makes the windows of this part known to the window registry by name.
inline void registerForms() {
    registerSimplifiedForms();
    registerSegmentForms();
}

}  // namespace rainwater
