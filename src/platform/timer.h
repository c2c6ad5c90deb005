#pragma once
// The timer control, and the time it counts in.
//
// Time is real time in the programs. Under manual time (the tests switch it on) no timer runs by itself:
// a test runs each tick with tick(), and time passes only as far as the test lets it (passManualTime), so
// that no test depends on when a timer fires.

#include <QObject>
#include <QTimer>
#include <optional>

#include "platform/control_common.h"

namespace ui {

// Fires Timer every interval while enabled, on the UI thread.
class Timer : public QObject {
    Q_OBJECT
  public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled);
    ~Timer() override;
    Handler OnTimer;  // the tick handler
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Runs one tick now, when enabled (tests drive timers this way instead of waiting).
    void tick();
    // Whether the timer is counting by itself: enabled, with an interval, and not under manual time.
    bool running() const { return timer_.isActive(); }

    // Switches manual time on or off for every timer, those that exist and those made later.
    static void setManualTime(bool on);
    static bool manualTime();
    // Under manual time, lets this much time pass for the stopwatches; no timer ticks by it.
    static void passManualTime(qint64 ms);
    // Milliseconds on the clock the timers count in; only differences mean anything.
    static qint64 now();

  private:
    void apply();
    QTimer timer_;
    int interval_;
    bool enabled_;
};

// Measures the time that passes from start(), on the clock the timers count in.
class Stopwatch {
  public:
    void start() { start_ = Timer::now(); }
    void invalidate() { start_.reset(); }
    bool isValid() const { return start_.has_value(); }
    // Milliseconds since start().
    qint64 elapsed() const { return Timer::now() - start_.value_or(Timer::now()); }

  private:
    std::optional<qint64> start_;
};

}  // namespace ui
