// kelvora-shot: renders one window of Kelvora V3 (or, with --v2, of Kelvora V2) to a PNG file,
// offscreen, with the program's own look, so that a window can be looked at without a display.
//
//   kelvora-shot [--v2] <window name> <file.png>   the window, loaded as the main menu loads it
//   kelvora-shot [--v2] SaveAs <file.png>          the Save As dialog of the text viewer
//   kelvora-shot [--v2] --list                     the names of every window of the program
//
// Message boxes a window shows while it loads are answered with their default button and printed;
// file dialogs answer Cancel; no program is started; files go to Qt's test folders.
#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <cstdio>

#include "app/form9.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "edition2/pictures.h"
#include "edition2/register.h"
#include "forms_v3.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/look.h"

namespace {

class QuietDialogs final : public dialogs::Service {
  public:
    int msgBox(const QString& prompt, int style, const QString& title) override {
        std::fprintf(stderr, "message [%s]: %s\n", qPrintable(title), qPrintable(prompt));
        return dialogs::defaultAnswer(style);
    }
    std::optional<QString> saveFileDialog(const dialogs::FileDialogOptions&) override { return std::nullopt; }
    std::optional<QString> openFileDialog(const dialogs::FileDialogOptions&) override { return std::nullopt; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void endProgram() override {}
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: kelvora-shot [--v2] <window name> <file.png> | SaveAs <file.png> | --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    const bool v2 = !args.isEmpty() && args.front() == QLatin1String("--v2");
    if (v2) args.removeFirst();
    QApplication::setApplicationName(v2 ? QStringLiteral("kelvora2") : QStringLiteral("kelvora"));
    ui::applyLook(application);
    QApplication::setQuitOnLastWindowClosed(false);
    dialogs::install(std::make_unique<QuietDialogs>());
    if (v2) {
        QApplication::setWindowIcon(edition2::programIcon());
        edition2::registerForms();
        app::setEditionPolicy(edition2::policy());
    } else {
        edition3::registerForms();
    }

    if (args.size() == 1 && args[0] == QLatin1String("--list")) {
        for (const QString& name : forms::registeredNames()) std::printf("%s\n", qPrintable(name));
        return 0;
    }
    if (args.size() != 2) return usage();
    const QString& name = args[0];
    const QString& file = args[1];

    QWidget* shown = nullptr;
    std::unique_ptr<QFileDialog> saveAs;
    app::MainWindow& main = forms::get<app::MainWindow>();
    if (name == QLatin1String("SaveAs")) {
        main.show();
        saveAs = dialogs::makeFileDialog(app::Form9::saveDialogOptions(), true, &main);
        saveAs->show();
        shown = saveAs.get();
    } else if (name == QLatin1String(app::MainWindow::kName)) {
        main.show();
        shown = &main;
    } else {
        if (!forms::hasFactory(name)) {
            std::fprintf(stderr, "no window named %s; try --list\n", qPrintable(name));
            return 2;
        }
        shown = app::openTool(name);
    }
    settle();
    if (!shown || !shown->grab().save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s: %s (%dx%d)\n", qPrintable(file), qPrintable(shown->windowTitle()), shown->width(),
                shown->height());
    saveAs.reset();
    forms::destroyAll();
    return 0;
}
