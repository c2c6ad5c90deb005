#pragma once

namespace accessories {
// Makes the windows of this part known to the window registry by name.
void registerForms();
}  // namespace accessories
