#include "platform/timer.h"

#include "platform/control_events.h"

namespace ui {
using namespace detail;

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(false) {
    setObjectName(name);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    setEnabled(enabled);
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (on && interval_ > 0)
        timer_.start();
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms);
    setEnabled(enabled_);
}

void Timer::tick() {
    if (enabled_) runIf(OnTimer);
}

}  // namespace ui
