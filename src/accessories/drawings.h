#pragma once
// The fitting drawings and the window icon, drawn for this program and compiled in as SVG.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace accessories {

enum class Drawing { Fitting1, Fitting2, Fitting3, Fitting4, Fitting5, PvcuReducer, CastIronReducer };

// The drawing rendered on its black ground at the given size in pixels (a null pixmap when the
// resource is missing).
QPixmap drawing(Drawing which, QSize size);

// The icon of the fittings calculator.
QIcon fittingsIcon();

}  // namespace accessories
