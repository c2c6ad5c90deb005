#pragma once
// Controls that show and hold rather than take input: labels, frames, picture boxes and lines.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <optional>

#include "platform/control_common.h"

namespace ui {

// A label draws its plain text from the top of its rectangle as the designs' font did: the blank that the
// window font's tall line box leaves above its glyphs is taken off the top.
class Label : public QLabel {
    Q_OBJECT
  public:
    Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = {});
    Handler Click, DblClick;
    MouseHandler MouseDown;
    QString caption() const { return text(); }
    void setCaption(const QString& c);
    // A label that sizes itself to its text whenever the text changes.
    void setAutoSize(bool on);
    // How many pixels higher than QLabel the plain text is drawn, and the rectangle it is drawn in.
    int textRaise() const;
    QRect textRect() const;
    // A label one character wide whose characters stand one under the other, each row as high as the
    // glyphs' ink (a CJK face's line height would leave gaps the design does not have).
    void setStacked(bool on);
    bool stacked() const { return stacked_; }
    // The room the stacked characters need.
    QSize stackedSize() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    // Height of one stacked row and how far its baseline lies below the row's top, in pixels.
    std::pair<int, int> stackedRow() const;
    bool autoSize_ = false;
    bool stacked_ = false;
};

class Frame : public QGroupBox {
    Q_OBJECT
  public:
    Frame(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = {});
    MouseHandler MouseDown;
    QString caption() const { return title(); }
    // A frame without a caption draws its line at its top (the style sheet asks "captioned").
    void setCaption(const QString& c);
    // Whether the frame draws nothing (no line, no caption) within this rectangle of its own.
    bool drawsNothingIn(const QRect& r) const;

  protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    // Where the caption is drawn, found through the style sheet (costly) and kept for the caption, size
    // and alignment it was found for; forgotten when the font or the style changes.
    struct CaptionPlace {
        QString caption;
        QSize size;
        Qt::Alignment alignment;
        QRect rect;
    };
    mutable std::optional<CaptionPlace> captionPlace_;
};

// A box that can show a picture and hold other controls.
class PictureBox : public QFrame {
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
    Handler Click;
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QPixmap picture_;
};

// A straight line from (x1, y1) to (x2, y2), twips in the parent.
class Line : public QWidget {
    Q_OBJECT
  public:
    Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2);
    void setEnds(int x1, int y1, int x2, int y2);
    void setColor(const QColor& c) {
        color_ = c;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int x1_, y1_, x2_, y2_;
    QColor color_ = Qt::black;
};

}  // namespace ui
