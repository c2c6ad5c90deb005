/*
 * Draws a fixed ornament picture once, at construction, and paints it on the form at the client
 * area's origin on every repaint.
 */
#include "app/caidan.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace app {

CAIDAN::CAIDAN()
    : ui::Form(kName, QStringLiteral("真的是彩蛋哦！彩蛋壳……"), 4830, 4875,
               {ui::Border::FixedDialog, false, false, true, true}),
      picture_(eggPicture()) {
    // Mouse events pass through the client area to the form that paints the picture.
    client()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPixmap CAIDAN::eggPicture() {
    QPixmap pm(320, 320);
    pm.fill(QColor(18, 32, 64));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Soft snow-light background.
    for (int i = 0; i < 60; ++i) {
        // The scatter is deterministic: i = 5 gives x 165, y 282, radius 3 and alpha 90, so each
        // call draws the same dots.
        const int x = (i * 97) % 320, y = (i * 53 + 17) % 320, r = 1 + i % 3;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60 + (i % 4) * 30));
        p.drawEllipse(QPoint(x, y), r, r);
    }
    // Hanging thread and cap.
    p.setPen(QPen(QColor(230, 200, 120), 2));
    p.drawLine(160, 0, 160, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(212, 175, 55));
    p.drawRoundedRect(144, 44, 32, 18, 4, 4);
    // The egg shell: wider below, narrower on top.
    QPainterPath egg;
    const QPointF c(160, 180);
    for (int deg = 0; deg <= 360; deg += 2) {
        const double t = deg * M_PI / 180;
        // Traced points: 0° gives (160, 62), 90° gives (252, 180) and 180° gives (160, 298).
        const double x = 92 * std::sin(t) * (1 + 0.08 * std::cos(t));
        const double y = -118 * std::cos(t);
        if (deg == 0)
            egg.moveTo(c + QPointF(x, y));
        else
            egg.lineTo(c + QPointF(x, y));
    }
    QRadialGradient shell(QPointF(130, 140), 150);
    shell.setColorAt(0, QColor(255, 120, 120));
    shell.setColorAt(0.6, QColor(190, 20, 40));
    shell.setColorAt(1, QColor(110, 0, 20));
    p.setBrush(shell);
    p.drawPath(egg);
    // Decoration: gold bands with dots and a green garland between them.
    p.setClipPath(egg);
    p.setBrush(QColor(230, 190, 70));
    p.drawRect(40, 128, 240, 12);
    p.drawRect(40, 226, 240, 12);
    p.setBrush(QColor(20, 130, 70));
    QPainterPath wave;
    wave.moveTo(40, 183);
    for (int x = 40; x <= 280; x += 10) wave.lineTo(x, 183 + 10 * std::sin(x / 12.0));
    p.setPen(QPen(QColor(20, 150, 80), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(Qt::NoPen);
    // Ten dots per row, at x 52 to 268; y 134 and 232 centre them on the 12-pixel bands, and the
    // lower row is shifted 12 to the right.
    for (int x = 52; x < 280; x += 24) {
        p.setBrush(QColor(255, 245, 200));
        p.drawEllipse(QPoint(x, 134), 4, 4);
        p.drawEllipse(QPoint(x + 12, 232), 4, 4);
    }
    // Highlight on the shell.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(105, 90, 34, 60));
    return pm;
}

void CAIDAN::paintEvent(QPaintEvent* e) {
    // The base paint runs first, so the picture lies on top.
    ui::Form::paintEvent(e);
    QPainter p(this);
    p.drawPixmap(client()->mapTo(this, QPoint(0, 0)), picture_);
}

}  // namespace app
