#pragma once
// Pictures of Kelvora V2's windows, drawn for the project (resources/edition2).

#include <QIcon>
#include <QPixmap>

namespace edition2 {

// The program icon at a size in pixels (32 for the about window).
QPixmap programPicture(int size);
// The program icon of every window.
QIcon programIcon();
// The two 128 × 128 pictures of the poem window (0 and 1) and its own 16 × 16 icon.
QPixmap poemPicture(int which);
QIcon poemIcon();

}  // namespace edition2
