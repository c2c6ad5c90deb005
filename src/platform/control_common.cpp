/*
 * Shared helpers for every control: twips geometry over pixel geometry, text and background
 * colours set through the widget's palette, fonts built from installed faces, the numeric key
 * filter and control-array names. All are free functions over QWidget, so any control kind can use
 * them.
 */
#include "platform/control_common.h"

#include <QAbstractButton>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/control_events.h"
#include "platform/form.h"
#include "platform/look.h"
#include "platform/twips.h"

namespace ui {

namespace detail {
// Enter and Esc belong to the window's Default and Cancel buttons when it has them.
bool windowTakesKey(const QWidget* w, const QKeyEvent* e) {
    // Only a Form can own Enter or Esc; in any other window, or for any other key, the control
    // keeps the key.
    const auto* form = qobject_cast<const Form*>(w->window());
    if (!form) return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return form->defaultButton() != nullptr;
    if (e->key() == Qt::Key_Escape) return form->cancelButton() != nullptr;
    return false;
}
}  // namespace detail

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips::toPx(left), twips::toPx(top), twips::toPx(width), twips::toPx(height));
}
int leftTw(const QWidget* w) {
    return twips::fromPx(w->x());
}
int topTw(const QWidget* w) {
    return twips::fromPx(w->y());
}
int widthTw(const QWidget* w) {
    return twips::fromPx(w->width());
}
int heightTw(const QWidget* w) {
    return twips::fromPx(w->height());
}
void setLeftTw(QWidget* w, int left) {
    // Only the given coordinate goes through twips; the other keeps its pixel value, so it is not
    // rounded again.
    w->move(twips::toPx(left), w->y());
}
void setTopTw(QWidget* w, int top) {
    w->move(w->x(), twips::toPx(top));
}
void setWidthTw(QWidget* w, int width) {
    w->resize(twips::toPx(width), w->height());
}
void setHeightTw(QWidget* w, int height) {
    w->resize(w->width(), twips::toPx(height));
}

namespace {
// Whether the widget's own palette already sets these roles to this colour in every colour group: setting
// them again would change nothing, yet Qt would work out the whole inherited palette anew.
bool ownsColour(const QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    const QPalette& p = w->palette();
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // A role that is merely inherited counts as not owned, so the first call on a widget
            // always writes the palette.
            if (!p.isBrushSet(group, role)) return false;
            const QBrush& b = p.brush(group, role);
            if (b.style() != Qt::SolidPattern || b.color() != c || b != QBrush(c)) return false;
        }
    return true;
}
}  // namespace

void setForeColor(QWidget* w, const QColor& c) {
    // All three text roles get the colour, whichever role a label, box or button draws its text
    // with; foreColor reads back the role matching the widget's kind.
    if (ownsColour(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c)) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}
QColor foreColor(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return w->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(w)) return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}
void setBackColor(QWidget* w, const QColor& c) {
    // The shortcut also needs autoFillBackground, since a palette colour that is not filled shows
    // nothing, and this call must still switch filling on.
    if (w->autoFillBackground() && ownsColour(w, {QPalette::Base, QPalette::Window, QPalette::Button}, c))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
QColor backColor(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return w->palette().color(QPalette::Base);
    return w->palette().color(QPalette::Window);
}
void setFont(QWidget* w, const QString& family, double pointSize, bool bold) {
    QFont f;
    f.setFamilies(installedFaces(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

void numericKeyFilter(int& keyAscii) {
    // Example: Backspace 8, "." 46 and the digits 48 to 57 pass. "-" 45 and Ctrl+V, which arrives
    // as 22, are set to 0 and swallowed.
    if (keyAscii == 8) return;
    if (keyAscii == 46 || (keyAscii >= 48 && keyAscii <= 57)) return;
    keyAscii = 0;
}

QString arrayName(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

}  // namespace ui
