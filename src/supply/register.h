#pragma once

namespace supply {
// Makes the supply windows known to the window registry by name.
void registerForms();
void registerFixtureForms();
void registerHeatInletForms();
}  // namespace supply
