// Click benchmark: for the calculate button of every calculator window, the time from a synthetic mouse
// click to the results written (the click's handler has returned), median of 200, against a bare
// QPushButton that writes one QLineEdit in a window of its own. The repaint each click leaves is done
// between the clicks, untimed. The two are clicked in turn, so that a machine that slows down
// slows both. Prints each window's median and its ratio to the bare button.
//
//   build/bench/click_bench [-n CLICKS] [WINDOW ...]     (default: 200 clicks, every calculator window)

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "edition3/register.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/look.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers every message box with its default button and counts them; no file dialog is answered.
class BenchDialogs final : public dialogs::Service {
  public:
    int messages = 0;
    QString lastPrompt;
    int msgBox(const QString& prompt, int, const QString&) override {
        ++messages;
        lastPrompt = prompt;
        return vb::No;
    }
    std::optional<QString> saveFileDialog(const dialogs::FileDialogOptions&) override { return {}; }
    std::optional<QString> openFileDialog(const dialogs::FileDialogOptions&) override { return {}; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void endProgram() override {}
};

// The calculate button of a window: the button whose caption, without blanks and mnemonic, begins with
// "计算" or "开始计算".
ui::CommandButton* calculateButton(ui::Form& window) {
    for (auto* b : window.findChildren<ui::CommandButton*>()) {
        QString c = b->caption();
        c.remove(QLatin1Char(' '));
        c.remove(QStringLiteral("(&S)"));
        if ((c == QStringLiteral("计算") || c == QStringLiteral("开始计算")) && b->isVisible() &&
            b->isEnabled())
            return b;
    }
    return nullptr;
}

// What a window needs typed before its calculate button computes: box name and text.
struct Typed {
    const char* window;
    const char* box;
    const char* text;
};
constexpr Typed kInputs[] = {
    {"Form20", "Text2", "1"},     {"Form20", "Text3", "0.1"}, {"Form29", "Text4", "2"},
    {"Form29", "Text5", "5"},     {"Form3", "Text2", "20"},   {"Form3", "Text5", "2"},
    {"Form3", "Text10", "5"},     {"Form30", "Text2", "1"},   {"Form30", "Text4", "0.5"},
    {"Form30", "Text1", "0.003"}, {"Form5", "Text1", "100"},  {"form25", "Text2", "100"},
};
// The pipe-by-pipe rainwater design has a benchmark of its own (rain_segments_bench).
constexpr const char* kTimedElsewhere[] = {"form13"};

// One click as a user makes it; then, untimed, the events it left (the repaint of what it wrote).
double clickMs(QWidget* button) {
    const auto t0 = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    QCoreApplication::processEvents();
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    int clicks = 200;
    QStringList only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-n") && i + 1 < argc)
            clicks = std::max(1, std::atoi(argv[++i]));
        else
            only << QString::fromLocal8Bit(argv[i]);
    }
    // Files a window writes go to a folder of their own, never among a user's files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvora-bench"));
    ui::applyLook(app);
    auto service = std::make_unique<BenchDialogs>();
    BenchDialogs& dlg = *service;
    dialogs::install(std::move(service));
    edition3::registerForms();

    // The bare button: one QPushButton writing one QLineEdit.
    QWidget bare;
    auto* box = new QLineEdit(&bare);
    auto* button = new QPushButton(QStringLiteral("计 算"), &bare);
    box->setGeometry(10, 10, 120, 21);
    button->setGeometry(10, 40, 60, 25);
    bare.resize(200, 80);
    int written = 0;
    QObject::connect(button, &QPushButton::clicked, box,
                     [&] { box->setText(QString::number(1.5 * (++written % 2))); });
    bare.show();
    QCoreApplication::processEvents();

    std::printf("%-10s %-10s %10s %10s %8s\n", "window", "button", "window ms", "bare ms", "ratio");
    for (const QString& name : forms::registeredNames()) {
        if (!only.isEmpty() && !only.contains(name)) continue;
        if (std::find(std::begin(kTimedElsewhere), std::end(kTimedElsewhere), name) !=
            std::end(kTimedElsewhere))
            continue;
        ui::Form* window = forms::byName(name);
        if (!window) continue;
        window->show();
        QCoreApplication::processEvents();
        for (const Typed& t : kInputs)
            if (name == QLatin1String(t.window))
                if (auto* box = window->findChild<ui::TextBox*>(QLatin1String(t.box)))
                    box->setText(QString::fromLatin1(t.text));
        ui::CommandButton* calculate = calculateButton(*window);
        if (!calculate) {
            forms::destroyAll();
            continue;
        }
        const int messagesBefore = dlg.messages;
        std::vector<double> windowMs, bareMs;
        for (int i = 0; i < clicks; ++i) {
            bareMs.push_back(clickMs(button));
            windowMs.push_back(clickMs(calculate));
        }
        const double w = median(windowMs), b = median(bareMs);
        std::printf("%-10s %-10s %10.3f %10.3f %8.2f%s\n", qPrintable(name),
                    qPrintable(calculate->objectName()), w, b, w / b,
                    dlg.messages != messagesBefore
                        ? qPrintable("  (answered: " + dlg.lastPrompt.left(30) + ")")
                        : "");
        std::fflush(stdout);
        forms::destroyAll();
        QCoreApplication::processEvents();
    }
    return 0;
}
