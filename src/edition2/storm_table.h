#pragma once
// Kelvora V2's storm provider: its rainwater calculators choose among its own lists and compute with its
// own city table (storm_cities.h), looked up by the texts of their boxes. No window is behind it.

#include "rainwater/storm_provider.h"

namespace edition2 {

const rainwater::StormProvider& stormTable();

}  // namespace edition2
