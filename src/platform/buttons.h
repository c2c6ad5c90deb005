#pragma once
// Buttons: command buttons, check boxes and option buttons.

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <optional>

#include "platform/control_common.h"

namespace ui {

class CommandButton : public QPushButton {
    Q_OBJECT
  public:
    CommandButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  const QString& caption);
    Handler Click;
    // Presses the button from code: its Click handler runs at once.
    void press();
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // The one colour that shows through the button's rounded corners, when all that lies under it is that
    // colour: no other control, no frame line or caption, no picture or styled background.
    std::optional<QColor> flatBackdrop() const;

  protected:
    // Qt repaints a button at once when it is pressed and again when it is released, and with it
    // everything under it: the window's background, the frames around it and their captions. While it
    // repaints for a press or a release, a button with a flat backdrop paints that colour itself and is
    // repainted alone; the pixels are the same.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    void changeEvent(QEvent* e) override;

  private:
    void beginOwnBackdrop();
    void endOwnBackdrop();
    // The button as drawn over its backdrop, for each look it was pressed or released in (up and down):
    // drawing its caption means laying the text out anew each time, and a press draws it twice.
    struct Picture {
        QStyle::State state;
        QRect rect;
        QString text;
        int features;
        qint64 palette;
        QFont font;
        qint64 icon;
        QSize iconSize;
        Qt::LayoutDirection direction;
        const QStyle* style;
        QRgb backdrop;
        qreal ratio;
        QImage::Format format;
        QImage image;
    };
    const QImage* picture(const QColor& backdrop);
    std::optional<QColor> backdrop_;
    std::vector<Picture> pictures_;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    CheckBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption = {});
    Handler Click;
    int value() const;     // 0 unchecked, 1 checked, 2 greyed
    void setValue(int v);  // runs Click when the value changes
};

class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    OptionButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& caption = {});
    Handler Click, DblClick;
    bool value() const { return isChecked(); }
    // Selecting runs Click only when the option was not selected before; clearing runs nothing.
    void setValue(bool on);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace ui
