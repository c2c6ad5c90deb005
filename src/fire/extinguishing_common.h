#pragma once
// What the hydrant, extinguisher, sprinkler water and gas suppression windows share: reading back a
// value as its box shows it, the greyed look of boxes the user cannot type into, and the answer of a
// view button pressed before anything has been calculated.

#include <QString>

namespace ui {
class TextBox;
}

namespace fire {

// The number a box holds, as a later step of a calculation reads it back; not a number when the box
// holds none.
double boxValue(const ui::TextBox& box);

// x as a box shows it at full precision, read back: the next step of a calculation works with that.
double asWritten(double x);

// A box the user reads but never types into: locked, with the grey of the window behind it.
void showAsReadOnly(ui::TextBox& box);

// A view button pressed before any calculation: there is no result sentence to show yet.
void sayNothingToReport();

}  // namespace fire
