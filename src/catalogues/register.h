#pragma once

namespace catalogues {
// Makes the windows of this part known to the window registry by name.
void registerForms();
}  // namespace catalogues
