#pragma once
// The windows of this part, as a constant table the window registry reads (nothing of a window is
// touched at start). The register functions are inline so that a program registering them runs no code
// of this part.

#include "platform/form_table.h"

namespace fire {

// Hydrant, extinguisher, sprinkler water and gas suppression windows.
extern const forms::FormTable extinguishingWindows;
inline void registerExtinguishingForms() {
    forms::registerTable(extinguishingWindows);
}

// Civil defence water, orifice plate and sprinkler pipe windows.
extern const forms::FormTable shelterPipeWindows;
inline void registerShelterPipeForms() {
    forms::registerTable(shelterPipeWindows);
}

// Makes the windows of this part known to the window registry by name.
inline void registerForms() {
    registerExtinguishingForms();
    registerShelterPipeForms();
}

}  // namespace fire
