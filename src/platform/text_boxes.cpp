/*
 * Wraps Qt's line edit and plain-text edit as placed, named boxes whose Qt signals and events call
 * optional handlers. In the single-line box, KeyPress filters both typed keys and input-method
 * text: a handler that sets the code to 0 drops the character, and one that changes it puts
 * another in its place. Both setText methods skip a rewrite when the box already shows the text.
 */
#include "platform/text_boxes.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/control_events.h"

namespace ui {
using namespace detail;

// ---- TextBox ----

TextBox::TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& text)
    : QLineEdit(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    QLineEdit::setText(text);
    // textChanged fires for text set by code as well as for typing, so Change runs for both.
    connect(this, &QLineEdit::textChanged, this, [this] { runIf(Change); });
}

void TextBox::setText(const QString& t) {
    // Qt lays the text out anew even when it is the same; a box that already shows it this way, as
    // written by code and not edited since, is left alone.
    if (t == text() && !isModified() && !hasSelectedText() && cursorPosition() == 0) return;
    QLineEdit::setText(t);
    setCursorPosition(0);
}

void TextBox::selectAllOnFocus() {
    GotFocus = [this] { selectAllText(); };
}

void TextBox::numericOnly() {
    KeyPress = numericKeyFilter;
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (KeyPress && !windowTakesKey(this, e)) {
        const int original = keyAsciiOf(e);
        // A key with no ASCII code (0) never reaches the handler and goes to Qt unchanged.
        if (original != 0) {
            int k = original;
            KeyPress(k);
            if (k == 0) {
                e->accept();
                return;
            }
            // A replacement is inserted directly, e.g. a handler turning 'a' (97) into 'A' (65)
            // inserts "A". A change to a control code below 32 falls through, so Qt handles the
            // original key.
            if (k != original && k >= 32) {
                insert(QString(QChar(k)));
                e->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (KeyPress && !e->commitString().isEmpty()) {
        QString kept;
        for (QChar c : e->commitString()) {
            // Each UTF-16 unit of the committed text goes through the handler on its own.
            int k = c.unicode();
            KeyPress(k);
            if (k != 0) kept += QChar(k);
        }
        // The new event carries only the kept characters, with the original preedit, attributes
        // and replacement range.
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    runIf(GotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    runIf(LostFocus);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) runIf(Click);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    runIf(DblClick);
}

// ---- TextArea ----

TextArea::TextArea(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QString& text)
    : QPlainTextEdit(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setPlainText(text);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { runIf(Change); });
}

void TextArea::setText(const QString& t) {
    // The box holds line feeds; CR LF pairs from the designed texts become one line break.
    QString plain = t;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Skipping identical text avoids setPlainText, which would fire Change and reset the cursor.
    if (plain == toPlainText()) return;
    setPlainText(plain);
}

void TextArea::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    runIf(GotFocus);
}

}  // namespace ui
