/*
 * Maps each Drawing to a compiled-in SVG resource and rasterizes it onto a filled pixmap scaled by
 * the application's device pixel ratio. render registers the static library's resources on its
 * first call, before any renderer opens a path. drawing renders on a black ground; fittingsIcon
 * renders one SVG at five square sizes into a single icon, built on its first call.
 */
#include "accessories/drawings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: register them before the first use.
static void initAccessoryResources() {
    Q_INIT_RESOURCE(accessories);
}

namespace accessories {
namespace {

QString resourceOf(Drawing which) {
    switch (which) {
        case Drawing::Fitting1:
            return QStringLiteral(":/accessories/fitting1.svg");
        case Drawing::Fitting2:
            return QStringLiteral(":/accessories/fitting2.svg");
        case Drawing::Fitting3:
            return QStringLiteral(":/accessories/fitting3.svg");
        case Drawing::Fitting4:
            return QStringLiteral(":/accessories/fitting4.svg");
        case Drawing::Fitting5:
            return QStringLiteral(":/accessories/fitting5.svg");
        case Drawing::PvcuReducer:
            return QStringLiteral(":/accessories/reducer_pvcu.svg");
        case Drawing::CastIronReducer:
            return QStringLiteral(":/accessories/reducer_castiron.svg");
    }
    // Reached only for a value outside the enum; render turns this empty path into a null pixmap.
    return {};
}

QPixmap render(const QString& resource, QSize size, const QColor& ground) {
    // A function-local static is initialized once, so Q_INIT_RESOURCE runs only on the first
    // render; the comma expression just yields true.
    static const bool registered = (initAccessoryResources(), true);
    (void)registered;
    QSvgRenderer svg(resource);
    if (!svg.isValid() || size.isEmpty()) return {};
    // Without a GUI application the ratio is 1. At ratio 2, a 100×50 request becomes 200×100
    // device pixels, which the pixmap still reports as 100×50 logical pixels.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(ground);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace

QPixmap drawing(Drawing which, QSize size) {
    return render(resourceOf(which), size, Qt::black);
}

QIcon fittingsIcon() {
    // Drawn once and shared by every opening of the window (kept to the end of the program).
    static const QIcon* const icon = [] {
        auto* drawn = new QIcon;
        for (int side : {16, 24, 32, 48, 64}) {
            const QPixmap p =
                render(QStringLiteral(":/accessories/fittings_icon.svg"), QSize(side, side), Qt::transparent);
            // A size that fails to render is skipped, so the icon can hold fewer than five
            // pixmaps.
            if (!p.isNull()) drawn->addPixmap(p);
        }
        return drawn;
    }();
    return *icon;
}

}  // namespace accessories
