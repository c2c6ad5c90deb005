// Benchmark of the two programs side by side, in process: from the application object to the main
// window shown (the splash skipped at once, so that its own ticks do not count), and the resident
// memory then. For
// Kelvora V2 also what its splash's scrolling notice costs: one scroll step, and the CPU time of two
// seconds of the event loop with the splash shown and with it hidden. Each start runs in a process of
// its own.
//
//   build/bench/editions_bench [runs]     (default: 5 starts of each program)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/logo.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "edition2/logo.h"
#include "edition2/register.h"
#include "edition3/register.h"
#include "platform/form.h"
#include "platform/look.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Resident set size in MB, from /proc/self/status.
double rssMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// One start of one program; prints its figures on one line.
int measure(bool v2) {
    const auto t0 = Clock::now();
    int argc = 1;
    char name[] = "editions_bench";
    char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setApplicationName(v2 ? QStringLiteral("kelvora2") : QStringLiteral("kelvora"));
    ui::applyLook(application);
    QApplication::setQuitOnLastWindowClosed(false);
    if (v2) {
        edition2::registerForms();
        app::setEditionPolicy(edition2::policy());
        forms::get<edition2::logo>().Command1.press();
    } else {
        edition3::registerForms();
        forms::get<app::logo>().Command1.press();
    }
    settle();
    const double ms = msSince(t0);
    const double mb = rssMb();
    if (!forms::get<app::MainWindow>().isVisible()) return 1;
    if (!v2) {
        std::printf("kelvora3  %8.1f  %8.1f\n", ms, mb);
        std::fflush(stdout);
        return 0;
    }
    // One scroll step, shown.
    edition2::logo& splash = forms::get<edition2::logo>();
    splash.show();
    settle();
    constexpr int kSteps = 20000;
    QElapsedTimer steps;
    steps.start();
    for (int i = 0; i < kSteps; ++i) splash.Timer2.tick();
    const double usPerStep = steps.nsecsElapsed() / 1000.0 / kSteps;
    // Two seconds of the event loop with the splash shown, then hidden.
    auto cpuOver = [](int ms) {
        const double before = cpuMs();
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return cpuMs() - before;
    };
    const double shownCpu = cpuOver(2000);
    splash.hide();
    settle();
    const double hiddenCpu = cpuOver(2000);
    std::printf("kelvora2  %8.1f  %8.1f  %9.2f  %12.1f  %13.1f\n", ms, mb, usPerStep, shownCpu, hiddenCpu);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("program   start ms    RSS MB  step µs  CPU ms shown  CPU ms hidden  (per 2 s)\n");
    std::fflush(stdout);
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        for (const bool v2 : {false, true}) {
            const pid_t child = fork();
            if (child == 0) std::_Exit(measure(v2));
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::printf("%s  failed\n", v2 ? "kelvora2" : "kelvora3");
                ++failures;
            }
            std::fflush(stdout);
        }
    }
    return failures == 0 ? 0 : 1;
}
