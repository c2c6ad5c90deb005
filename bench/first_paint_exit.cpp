// Preloaded into a program by the start-up benchmark (LD_PRELOAD): ends the process as soon as its
// first window has been painted, so that the benchmark times start-up up to the first paint and reads
// the peak memory at that point. Nothing in the programs themselves knows of it.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// With KELVORA_FIRST_PAINT_SMAPS set to a file name, the process's memory map at that point is copied
// there first (which mapping holds how much of the resident memory).
[[noreturn]] void end() {
    if (const char* to = std::getenv("KELVORA_FIRST_PAINT_SMAPS")) {
        FILE* in = std::fopen("/proc/self/smaps", "r");
        FILE* out = std::fopen(to, "w");
        char buffer[65536];
        size_t n = 0;
        while (in && out && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            std::fwrite(buffer, 1, n, out);
        if (in) std::fclose(in);
        if (out) std::fclose(out);
    }
    std::_Exit(0);
}

class EndAtFirstPaint final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (!painted_ && watched->isWidgetType()) {
                painted_ = true;
                // Posted: runs once the window's paint and its flush to the screen are done, unless the
                // program goes on with other work straight away (then the next event ends it).
                QMetaObject::invokeMethod(
                    this, [] { end(); }, Qt::QueuedConnection);
            }
        } else if (painted_) {
            end();
        }
        return false;
    }

  private:
    bool painted_ = false;
};

void install() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new EndAtFirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
