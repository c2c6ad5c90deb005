// kelvora-shot: renders one window of Kelvora V3 (or, with --v2, of Kelvora V2) to a PNG file,
// offscreen, with the program's own look, so that a window can be looked at without a display, in the state
// the user's steps leave it in.
//
//   kelvora-shot [--v2] <window name> <file.png> [step ...]   the window, loaded as the main menu loads it
//   kelvora-shot [--v2] SaveAs <file.png> [folder]             the Save As dialog of the text viewer
//   kelvora-shot [--v2] --list                                 the names of every window of the program
//
// Steps run in order, as a user would take them; a control is named as in its window ("Option6",
// "Text13(0)"), prefixed with another window's name where it is not the window shown ("form13.Command1"):
//   click:Control[*n]    presses a button, option button or check box, or clicks another control (n times)
//   pick:List=index      picks the item at this position of a list
//   text:Box=text        replaces a box's text, typed key by key (text other than ASCII is pasted)
//   menu:Item            chooses a menu item of the window ("Form14.导入")
//   file:path            the next file dialog answers this path (otherwise file dialogs answer Cancel)
//   popup:List           opens the list's drop-down; the picture shows it over the window
//   shot:Window          the picture shows this window instead
//
// Message boxes are answered with their default button and printed; no program is started; files go to
// Qt's test folders.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <deque>

#include "app/form9.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "edition2/pictures.h"
#include "edition2/register.h"
#include "edition3/register.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/look.h"

namespace {

class QuietDialogs final : public dialogs::Service {
  public:
    std::deque<QString> paths;
    int msgBox(const QString& prompt, int style, const QString& title) override {
        std::fprintf(stderr, "message [%s]: %s\n", qPrintable(title), qPrintable(prompt));
        return dialogs::defaultAnswer(style);
    }
    std::optional<QString> saveFileDialog(const dialogs::FileDialogOptions&) override { return next(); }
    std::optional<QString> openFileDialog(const dialogs::FileDialogOptions&) override { return next(); }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void endProgram() override {}

  private:
    std::optional<QString> next() {
        if (paths.empty()) return std::nullopt;
        QString p = paths.front();
        paths.pop_front();
        return p;
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int usage() {
    std::fprintf(
        stderr,
        "usage: kelvora-shot [--v2] <window name> <file.png> [step ...] | SaveAs <file.png> [folder] | "
        "--list\n"
        "steps: click:Control pick:List=index text:Box=text menu:Item file:path popup:List "
        "shot:Window\n");
    return 2;
}

// "form13.Command1" or "Command1" (in the window shown).
struct Target {
    ui::Form* window = nullptr;
    QString name;
};

Target target(const QString& wanted, ui::Form* shownWindow) {
    const int dot = wanted.indexOf('.');
    if (dot > 0 && forms::hasFactory(wanted.left(dot)))
        return {forms::byName(wanted.left(dot)), wanted.mid(dot + 1)};
    return {shownWindow, wanted};
}

QWidget* control(const Target& t) {
    return t.window ? t.window->findChild<QWidget*>(t.name) : nullptr;
}

// Runs one step; false (with a message) when it names nothing it can act on.
// A step that closes the window shown (a return button) leaves shownWindow empty.
bool runStep(const QString& step, QPointer<ui::Form>& shownWindow, QuietDialogs& dialogs,
             ui::ComboBox*& popup) {
    const int colon = step.indexOf(':');
    const QString verb = step.left(colon);
    const QString arg = step.mid(colon + 1);
    const int equals = arg.indexOf('=');
    const QString what = equals < 0 ? arg : arg.left(equals);
    const QString value = equals < 0 ? QString() : arg.mid(equals + 1);
    if (verb == QLatin1String("file")) {
        dialogs.paths.push_back(arg);
        return true;
    }
    if (verb == QLatin1String("shot")) {
        shownWindow = forms::hasFactory(arg) ? forms::byName(arg) : nullptr;
        return shownWindow != nullptr;
    }
    const Target t = target(what, shownWindow);
    if (verb == QLatin1String("menu")) {
        ui::MenuItem* item = t.window ? t.window->menuItem(t.name) : nullptr;
        if (item) item->trigger();
        return item != nullptr;
    }
    QWidget* c = control(t);
    if (verb == QLatin1String("click")) {
        const int star = t.name.indexOf('*');
        QWidget* target = star < 0 ? c : control({t.window, t.name.left(star)});
        const int times = star < 0 ? 1 : t.name.mid(star + 1).toInt();
        for (int i = 0; target && i < times; ++i) {
            if (auto* button = qobject_cast<QAbstractButton*>(target))
                button->click();
            else
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            settle();
        }
        return target != nullptr;
    }
    if (verb == QLatin1String("pick")) {
        auto* list = qobject_cast<ui::ComboBox*>(c);
        bool ok = false;
        const int index = value.toInt(&ok);
        if (!list || !ok || index < 0 || index >= list->listCount()) return false;
        list->userPick(index);
        return true;
    }
    if (verb == QLatin1String("text")) {
        auto* box = qobject_cast<QLineEdit*>(c);
        if (!box) return false;
        box->window()->activateWindow();
        box->setFocus();
        box->selectAll();
        if (value.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        // ASCII is typed key by key (the key filters see it); other text, which has no keys here, goes in
        // as a paste does, past the key filters, and the box's Change handler runs as for typing.
        for (qsizetype at = 0; at < value.size();) {
            const bool ascii = value.at(at).unicode() < 0x80;
            qsizetype end = at;
            while (end < value.size() && (value.at(end).unicode() < 0x80) == ascii) ++end;
            if (ascii)
                QTest::keyClicks(box, value.mid(at, end - at));
            else
                box->insert(value.mid(at, end - at));
            at = end;
        }
        return true;
    }
    if (verb == QLatin1String("popup")) {
        popup = qobject_cast<ui::ComboBox*>(c);
        return popup != nullptr;
    }
    return false;
}

// The window as the user sees it, with an open drop-down drawn over it where it lies on the screen.
QImage picture(QWidget& shown, ui::ComboBox* popup) {
    const QPixmap window = shown.grab();
    if (!popup) return window.toImage();
    popup->showPopup();
    settle();
    QWidget* list = popup->view()->window();
    const QPoint at = list->geometry().topLeft() - shown.geometry().topLeft();
    const QRect all = QRect(QPoint(0, 0), window.size()) | QRect(at, list->size());
    QImage image(all.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPixmap(-all.topLeft(), window);
    p.drawPixmap(at - all.topLeft(), list->grab());
    return image;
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
    auto quiet = std::make_unique<QuietDialogs>();
    QuietDialogs& answers = *quiet;
    dialogs::install(std::move(quiet));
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
    if (args.size() < 2) return usage();
    const QString& name = args[0];
    const QString& file = args[1];

    QWidget* shown = nullptr;
    QPointer<ui::Form> shownWindow;
    ui::ComboBox* popup = nullptr;
    std::unique_ptr<QFileDialog> saveAs;
    app::MainWindow& main = forms::get<app::MainWindow>();
    if (name == QLatin1String("SaveAs")) {
        main.show();
        dialogs::FileDialogOptions options = app::Form9::saveDialogOptions();
        if (args.size() > 2) options.initialFolder = args[2];
        saveAs = dialogs::makeFileDialog(options, true, &main);
        saveAs->show();
        shown = saveAs.get();
    } else {
        if (name == QLatin1String(app::MainWindow::kName)) {
            main.show();
            shownWindow = &main;
        } else if (forms::hasFactory(name)) {
            shownWindow = app::openTool(name);
        } else {
            std::fprintf(stderr, "no window named %s; try --list\n", qPrintable(name));
            return 2;
        }
        settle();
        for (const QString& step : args.mid(2)) {
            if (!step.contains(':') || !runStep(step, shownWindow, answers, popup)) {
                std::fprintf(stderr, "step %s names nothing to act on\n", qPrintable(step));
                return usage();
            }
            settle();
        }
        if (!shownWindow) {
            std::fprintf(stderr, "the steps closed the window; shot:Window names the one to show\n");
            return 1;
        }
        shown = shownWindow;
    }
    settle();
    if (!shown || !picture(*shown, popup).save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s: %s (%dx%d)\n", qPrintable(file), qPrintable(shown->windowTitle()), shown->width(),
                shown->height());
    saveAs.reset();
    forms::destroyAll();
    return 0;
}
