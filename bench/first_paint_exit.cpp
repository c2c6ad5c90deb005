// Preloaded into a program by the start-up benchmark (LD_PRELOAD): ends the process as soon as its
// first window has been painted, so that the benchmark times start-up up to the first paint and reads
// the peak memory at that point. Nothing in the programs themselves knows of it.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace {

class EndAtFirstPaint final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (!painted_ && watched->isWidgetType()) {
                painted_ = true;
                // Posted: runs once the window's paint and its flush to the screen are done, unless the
                // program goes on with other work straight away (then the next event ends it).
                QMetaObject::invokeMethod(
                    this, [] { std::_Exit(0); }, Qt::QueuedConnection);
            }
        } else if (painted_) {
            std::_Exit(0);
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
