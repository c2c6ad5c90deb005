#pragma once

namespace fire {
// Makes the windows of this part known to the window registry by name.
void registerForms();
// The two halves: hydrant, extinguisher, sprinkler water and gas suppression windows; civil defence
// water, orifice plate and sprinkler pipe windows.
void registerExtinguishingForms();
void registerShelterPipeForms();
}  // namespace fire
