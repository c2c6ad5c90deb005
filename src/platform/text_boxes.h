#pragma once
// Text boxes: the single-line box and the multi-line one.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/control_common.h"

namespace ui {

// Single-line text box (multi-line boxes are TextArea).
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
            const QString& text = {});
    Handler Change, Click, DblClick, GotFocus, LostFocus;
    KeyHandler KeyPress;

    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
    // A text written by code shows its beginning, however long it is (the cursor goes to the start).
    void setText(const QString& t);
    // Convenience for the two most common behaviours.
    void selectAllOnFocus();
    void numericOnly();
    // Selects the whole text, so that what the user types next replaces it.
    void selectAllText() { setSelection(0, text().length()); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Multi-line text box with a vertical scroll bar; lines wrap at the box's width.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    TextArea(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& text = {});
    Handler Change, GotFocus;
    QString text() const { return toPlainText(); }
    void setText(const QString& t);
    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

  protected:
    void focusInEvent(QFocusEvent* e) override;
};

}  // namespace ui
