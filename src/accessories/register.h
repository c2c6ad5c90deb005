#pragma once
// The windows of this part, as a constant table the window registry reads (nothing of a window is
// touched at start). The register functions are inline so that a program registering them runs no code
// of this part.

#include "platform/form_table.h"

namespace accessories {

// Makes the windows of this part known to the window registry by name.
extern const forms::FormTable windows;
inline void registerForms() {
    forms::registerTable(windows);
}

}  // namespace accessories
