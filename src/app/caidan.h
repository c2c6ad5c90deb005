#pragma once
// The easter-egg picture window.

#include <QPixmap>

#include "platform/form.h"

namespace app {

class CAIDAN : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "CAIDAN";
    CAIDAN();

    // The 320 × 320 picture: a decorated egg-shell ornament, drawn here.
    static QPixmap eggPicture();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QPixmap picture_;
};

}  // namespace app
