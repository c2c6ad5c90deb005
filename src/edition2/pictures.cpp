/*
 * Renders the edition's SVG resources into square, transparent pixmaps and builds the icons from
 * them. Each picture is drawn afresh on every call, while the resource registration runs only
 * once, on the first render.
 */
#include "edition2/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources of a static library are registered by name, outside any namespace.
static void registerEdition2Resources() {
    Q_INIT_RESOURCE(edition2);
}

namespace edition2 {
namespace {

QPixmap render(const QString& file, int size) {
    // A function-local static runs the registration once, on the first picture drawn.
    static const bool registered = (registerEdition2Resources(), true);
    (void)registered;
    QSvgRenderer renderer(QStringLiteral(":/edition2/") + file);
    QPixmap picture(size, size);
    // A new QPixmap's content is undefined, so it is cleared to transparent before the SVG is
    // drawn over it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return picture;
}

}  // namespace

QPixmap programPicture(int size) {
    return render(QStringLiteral("kelvora2.svg"), size);
}

QIcon programIcon() {
    QIcon icon;
    // Three sizes, so the platform can pick the nearest one for each place it shows the icon.
    for (int size : {16, 32, 48}) icon.addPixmap(programPicture(size));
    return icon;
}

QPixmap poemPicture(int which) {
    // Any value other than 0 gives the second picture.
    return render(which == 0 ? QStringLiteral("poem1.svg") : QStringLiteral("poem2.svg"), 128);
}

QIcon poemIcon() {
    return QIcon(render(QStringLiteral("poem_icon.svg"), 16));
}

}  // namespace edition2
