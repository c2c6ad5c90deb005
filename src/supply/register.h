#pragma once
// The windows of this part, as a constant table the window registry reads (nothing of a window is
// touched at start). The register functions are inline so that a program registering them runs no code
// of this part.

#include "platform/form_table.h"

namespace supply {

// The fixture table with the indoor and residential supply windows.
extern const forms::FormTable fixtureWindows;
inline void registerFixtureForms() {
    forms::registerTable(fixtureWindows);
}

// The hot-water and inlet pipe windows.
extern const forms::FormTable heatInletWindows;
inline void registerHeatInletForms() {
    forms::registerTable(heatInletWindows);
}

// Makes the windows of this part known to the window registry by name.
inline void registerForms() {
    registerFixtureForms();
    registerHeatInletForms();
}

}  // namespace supply
