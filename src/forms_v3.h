#pragma once

namespace edition3 {
// Makes every window of Kelvora V3 known to the window registry by name.
void registerForms();
}  // namespace edition3
