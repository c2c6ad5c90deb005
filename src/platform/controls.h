#pragma once
// Controls with the vocabulary and event order the windows are designed in.
//
// Event order (one place for it, pinned by the tests): handlers run at once, nested inside the
// statement that triggers them, and finish before it returns:
//  - setting a box's text to a different text runs its Change handler;
//  - setting a list's position, or a pick-only list's text to one of its items, runs its Click handler;
//  - selecting an option button runs its Click handler only when it was not selected before;
//  - setting a check box's value to a different value runs its Click handler;
//  - pressing a button, from code or by the user, runs its Click handler.
// Geometry is given in twips relative to the parent (client area or frame).

// Each family of controls has a header of its own; this one brings them all.

#include "platform/buttons.h"
#include "platform/control_common.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "platform/static_controls.h"
#include "platform/text_boxes.h"
#include "platform/timer.h"
