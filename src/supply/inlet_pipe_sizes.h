#pragma once
// Nominal sizes of the inlet pipe calculator with their calculation inner diameters (mm): the
// lined steel pipe row up to DN80, then the program's DN inner-diameter table from DN100 up.
// Built from the main window's material table, so the diameters live in one place.

#include <cstddef>
#include <span>

#include "app/pipe_materials.h"

namespace supply {

inline constexpr std::size_t kInletPipeSizeCount = 30;

// The 30 sizes in list order, DN15 (12.8) to DN2000.
std::span<const app::PipeSize> inletPipeSizes();

}  // namespace supply
