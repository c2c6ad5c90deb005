/*
 * Wraps a QTimer in a timer control whose ticks run its OnTimer handler, and keeps one shared time
 * source for timers and stopwatches. A file-wide list of live timers lets setManualTime restart or
 * stop every one at once. apply decides from enabled_, the interval and the manual flag whether
 * the QTimer runs.
 */
#include "platform/timer.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "platform/control_events.h"

namespace ui {
using namespace detail;

namespace {
bool manual = false;
qint64 manualNow = 0;

// Every timer that exists, so that switching manual time reaches them all.
std::vector<Timer*>& timers() {
    static std::vector<Timer*> all;
    return all;
}
}  // namespace

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(false) {
    setObjectName(name);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timers().push_back(this);
    // enabled_ starts false and setEnabled runs last, after registration, so apply already sees
    // the current manual flag.
    setEnabled(enabled);
}

Timer::~Timer() {
    std::erase(timers(), this);
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    apply();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms);
    apply();
}

void Timer::apply() {
    if (enabled_ && interval_ > 0 && !manual)
        timer_.start();
    else
        timer_.stop();
}

void Timer::tick() {
    if (enabled_) runIf(OnTimer);
}

void Timer::setManualTime(bool on) {
    manual = on;
    for (Timer* t : timers()) t->apply();
}

bool Timer::manualTime() {
    return manual;
}

// Negative amounts are ignored: passManualTime(-5) leaves the clock where it was.
void Timer::passManualTime(qint64 ms) {
    manualNow += std::max<qint64>(ms, 0);
}

qint64 Timer::now() {
    if (manual) return manualNow;
    // The real clock starts on the first call made outside manual time, so real readings count
    // from that call.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

}  // namespace ui
