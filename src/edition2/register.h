#pragma once
// Kelvora V2: its windows and its edition policy.

#include "app/shell.h"
#include "platform/form_table.h"

namespace edition2 {

// Makes every window of Kelvora V2 known to the window registry by name: its own windows and the
// windows of Kelvora V3 it uses unchanged. A menu item whose window is not registered says that it is
// not available. Only the table is read at start: nothing of a window runs before it is first referenced.
extern const forms::FormTable windows;
inline void registerForms() {
    forms::registerTable(windows);
}

// What the shell services do in Kelvora V2: no version in tool captions, the text viewer's version from
// the splash's version label, the main window minimised when a tool opens and left so when it closes.
app::EditionPolicy policy();

}  // namespace edition2
