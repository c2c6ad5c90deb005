#pragma once
// The catalogues' drawings: SVG files compiled into the program, rendered to fill a picture box.

#include <QString>

#include "platform/controls.h"

namespace catalogues {

// Shows the drawing (a file name of the catalogue resources, "elbow.svg") in the picture box,
// scaled to its inside with the drawing's proportions kept.
void showDrawing(ui::PictureBox& box, const QString& file);

}  // namespace catalogues
