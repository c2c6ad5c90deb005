#pragma once
// The timer control.

#include <QObject>
#include <QTimer>

#include "platform/control_common.h"

namespace ui {

// Fires Timer every interval while enabled, on the UI thread.
class Timer : public QObject {
    Q_OBJECT
  public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled);
    Handler OnTimer;  // the tick handler
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Runs one tick now (tests drive timers this way instead of waiting).
    void tick();

  private:
    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace ui
