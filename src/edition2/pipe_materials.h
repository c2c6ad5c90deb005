#pragma once
// Kelvora V2's pipe material table behind its main window's material list: nine of the water-supply
// materials of the one table (app/pipe_materials.h), in Kelvora V2's order; the PN1.25MPa cold-water
// PP-R pipe offers only its sizes De20 to De63.

#include <span>

#include "app/pipe_materials.h"

namespace edition2 {

std::span<const app::PipeMaterial> pipeMaterials();

}  // namespace edition2
