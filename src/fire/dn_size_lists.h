#pragma once
// The size lists of the orifice plate and sprinkler pipe windows: nominal sizes in the visible list,
// inner diameters at the same positions in a hidden one, both filled from the program's DN
// inner-diameter table (plain steel pipe, DN15 to DN2000).

#include <optional>

#include "platform/controls.h"

namespace fire {

// Number of sizes and the position both windows select at load (DN100).
inline constexpr int kDnSizeCount = 30;
inline constexpr int kDefaultDnSize = 8;

// Fills both lists from the table, sizes first.
void fillDnSizeLists(ui::ComboBox& sizes, ui::ComboBox& innerDiameters);

// The inner diameter (mm) the hidden list holds at its position; nothing while it has none.
std::optional<double> selectedInnerDiameter(const ui::ComboBox& innerDiameters);

}  // namespace fire
