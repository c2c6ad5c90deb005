#pragma once
// How the controls turn Qt's events into the handlers' terms: mouse buttons and shift state as numbers,
// the character a key delivers, the keys the window takes, and running a handler that may be unset.
// Shared by the controls' own files only.

#include <QKeyEvent>
#include <QWidget>

#include "platform/control_common.h"

namespace ui::detail {

inline int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

inline int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The character code a key press delivers to a KeyPress handler, 0 when it delivers none
// (arrows, Delete, function keys).
inline int keyAsciiOf(const QKeyEvent* e) {
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 0;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

// Enter and Esc belong to the window's Default and Cancel buttons when it has them.
bool windowTakesKey(const QWidget* w, const QKeyEvent* e);

inline void runIf(const Handler& h) {
    if (h) h();
}

}  // namespace ui::detail
