#pragma once

namespace stormdb {
// Makes the windows of this part known to the window registry by name.
void registerForms();
}  // namespace stormdb
