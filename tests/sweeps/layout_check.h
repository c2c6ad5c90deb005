#pragma once
// The layout check of one window, with the fonts and style in use: what a user would find clipped,
// crossed or covered. Each fault is one line naming the control.

#include <QStringList>

#include "platform/form.h"

namespace sweeps {

// Controls that the designs place across the edge of the client area on purpose: "window/control".
QStringList placedAcrossTheEdgeOnPurpose();

QStringList layoutFaults(ui::Form& window);

}  // namespace sweeps
