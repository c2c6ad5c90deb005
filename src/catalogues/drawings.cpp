/*
 * Renders an SVG drawing from the program's compiled-in resources into a transparent pixmap sized
 * to a picture box's inside, and hands the pixmap to the box.
 */
#include "catalogues/drawings.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources of a static library are registered by name, outside any namespace.
static void registerCatalogueResources() {
    Q_INIT_RESOURCE(catalogues);
}

namespace catalogues {

void showDrawing(ui::PictureBox& box, const QString& file) {
    // The function-local static runs the resource registration once, on the first call, before any
    // resource path is opened.
    static const bool registered = (registerCatalogueResources(), true);
    (void)registered;
    QSvgRenderer renderer(QStringLiteral(":/catalogues/") + file);
    const QSize inside = box.contentsRect().size();
    const qreal ratio = box.devicePixelRatioF();
    // The pixmap is made in device pixels and tagged with the ratio, so a 200×100 inside at ratio
    // 2 becomes a sharp 400×200 pixmap.
    QPixmap picture(inside * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(inside)));
    painter.end();
    box.setPicture(picture);
}

}  // namespace catalogues
