#pragma once
// The layout check of one window, with the fonts and style in use: what a user would find clipped,
// crossed or covered. Each fault is one line naming the control.

#include <QStringList>

#include "platform/form.h"

class QMessageBox;

namespace sweeps {

// Controls that the designs place across the edge of the client area on purpose: "window/control".
QStringList placedAcrossTheEdgeOnPurpose();

// Controls that the designs give a font smaller than the window font: "window/control".
QStringList smallerFontsByDesign();

QStringList layoutFaults(ui::Form& window);

// What a user would find wrong in a message box as the program shows it: its text cut, or closer to the box's
// edges than a margin, or touching its icon or buttons.
QStringList messageBoxFaults(QMessageBox& box);

// The layout faults that the window shows only once its option buttons and check boxes are pressed: each
// is pressed in turn, as a user does, and the window looked at again. Each fault names the control pressed.
QStringList layoutFaultsInEveryOptionState(ui::Form& window);

}  // namespace sweeps
