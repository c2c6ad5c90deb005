#pragma once
// Kelvora V3: its windows. Its edition policy is the shell's default one.

namespace edition3 {

// Makes every window of Kelvora V3 known to the window registry by name, part by part: only the tables
// are read at start, nothing of a window runs before it is first referenced.
void registerForms();

}  // namespace edition3
