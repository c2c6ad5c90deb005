#pragma once
// A picture box that also answers a double-click. A double-click runs DblClick and, like the first
// click of it, Click once: the second release of a double-click is no click of its own.

#include <QMouseEvent>

#include "platform/controls.h"

namespace accessories {

class DrawingBox : public ui::PictureBox {
  public:
    using ui::PictureBox::PictureBox;
    ui::Handler DblClick;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        e->accept();
        releaseEndsDoubleClick_ = true;
        if (e->button() == Qt::LeftButton && DblClick) DblClick();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (releaseEndsDoubleClick_) {
            releaseEndsDoubleClick_ = false;
            e->accept();
            return;
        }
        ui::PictureBox::mouseReleaseEvent(e);
    }

  private:
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace accessories
