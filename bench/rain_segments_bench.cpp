// Benchmark of the pipe-by-pipe rainwater design through its windows: N generated segments are imported
// into the segment data window, the calculate button is pressed, the result table's pages are turned one
// by one (the first hundred, timed; then on to the last page) and the report saved. Prints milliseconds and
// resident memory growth for each N; each N runs in a process of its own, so that the memory of one does not
// hide the growth of the next.
//
//   build/bench/rain_segments_bench [--v2] [N ...]     (default: 100 1000 10000 100000)
//
// With --v2 the same through Kelvora V2's windows: its segment file of four lines per segment imported
// into its segment lists; first the N segments are also added one by one through the entry boxes.

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "edition2/form13.h"
#include "edition2/form14.h"
#include "edition2/register.h"
#include "edition3/register.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/look.h"
#include "platform/textfile.h"
#include "rainwater/form13.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"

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

// Answers every message box with its default button and the file dialogs from a queue.
class BenchDialogs final : public dialogs::Service {
  public:
    std::deque<QString> paths;
    int messages = 0;
    int msgBox(const QString& prompt, int, const QString&) override {
        ++messages;
        std::fprintf(stderr, "message: %s\n", prompt.toLocal8Bit().constData());
        return vb::No;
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

void pump() {
    QCoreApplication::processEvents();
}

// Kelvora V2: the segments added one by one through the entry boxes (ms), then its four-line file imported.
struct Edition2Run {
    double addMs = 0;
};

bool edition2Mode = false;

int measure(int n) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int argc = 1;
    char name[] = "rain_segments_bench";
    char* argv[] = {name, nullptr};
    // The fixed files go to a folder of their own, never among a user's files, nor among those of another
    // benchmark running at the same time: the folder is named for this process and removed at the end.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvora-bench-%1").arg(::getpid()));
    ui::applyLook(app);
    auto service = std::make_unique<BenchDialogs>();
    BenchDialogs& dlg = *service;
    dialogs::install(std::move(service));
    if (edition2Mode) {
        edition2::registerForms();
        app::setEditionPolicy(edition2::policy());
    } else {
        edition3::registerForms();
    }

    const QString folder = textfile::dataFolder();
    struct RemovedAtTheEnd {
        QString folder;
        ~RemovedAtTheEnd() { QDir(folder).removeRecursively(); }
    } removed{folder};
    const QString input = folder + "/bench_segments.txt";
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        for (int i = 0; i < n; ++i)
            f.write((edition2Mode ? QByteArray::number(i) + "-" + QByteArray::number(i + 1) + "\r\n" : "") +
                    QByteArray::number(20 + i % 37) + "\r\n" + QByteArray::number(200 + (i * 53) % 1800) +
                    "\r\n" + (i % 3 ? "0.65" : "0.9") + "\r\n");
    }

    auto& calculator = forms::get<rainwater::form13>();
    calculator.show();
    calculator.Command3.click();
    pump();
    Edition2Run v2;
    if (edition2Mode) {
        auto& lists = forms::get<edition2::Form14>();
        auto t = Clock::now();
        for (int i = 0; i < n; ++i) {
            lists.Text0.setText(QString::number(i));
            lists.Text1.setText(QString::number(20 + i % 37));
            lists.Text2.setText(QString::number(200 + (i * 53) % 1800));
            lists.Text3.setText(i % 3 ? QStringLiteral("0.65") : QStringLiteral("0.9"));
            lists.Command1.click();
        }
        pump();
        v2.addMs = msSince(t);
        if (lists.segmentCount() != n) return 1;
    }
    const double rss0 = rssMb();
    auto t = Clock::now();
    dlg.paths.push_back(input);
    if (edition2Mode)
        forms::get<edition2::Form14>().导入->trigger();  // replaces the segments added (the question: No)
    else
        forms::get<rainwater::Form14>().导入->trigger();
    pump();
    const double fillMs = msSince(t);
    const double rss1 = rssMb();
    dlg.messages = 0;

    // The click: reset, design, backup, table filled and its first page shown, report written.
    t = Clock::now();
    calculator.Command1.click();
    pump();
    const double clickMs = msSince(t);
    const double rss2 = rssMb();
    auto& table = forms::get<rainwater::Form15>();
    if (!table.isVisible() || table.results().rowCount() != n || dlg.messages != 0) {
        std::fprintf(stderr, "the run did not complete\n");
        return 1;
    }

    t = Clock::now();
    int turned = 0;
    for (; turned < 100 && table.results().page() < table.results().pageCount(); ++turned) {
        table.Command2.click();
        pump();
    }
    const double pagingMs = turned ? msSince(t) / turned : 0;
    table.results().setPage(table.results().pageCount());
    table.showPage();
    pump();
    t = Clock::now();
    dlg.paths.push_back(folder + "/bench_report.txt");
    table.保存->trigger();
    const double saveMs = msSince(t);
    if (table.Text22.text() != "1") return 1;
    const double rss3 = rssMb();

    // The same click again, five times: the table and its cells exist by now.
    std::vector<double> warm;
    for (int i = 0; i < 5; ++i) {
        t = Clock::now();
        calculator.Command1.click();
        pump();
        warm.push_back(msSince(t));
    }
    std::sort(warm.begin(), warm.end());

    std::printf("%6d  %7.1f  %10.1f  %10.1f  %9.1f  %7.1f  %8.1f  %9.1f  %9.1f", n, fillMs, clickMs, warm[2],
                pagingMs, saveMs, rss1 - rss0, rss2 - rss1, rss3 - rss0);
    if (edition2Mode) std::printf("  %8.1f", v2.addMs);
    std::printf("\n");
    std::fflush(stdout);
    forms::destroyAll();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--v2")
            edition2Mode = true;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {100, 1000, 10000, 100000};
    // Times in ms (a page: the mean of the first hundred page turns); resident memory growth in MB by the
    // import, by the click, and over the import, the click, the paging and the save together.
    std::printf(
        "     N  fill ms  click→page  warm click  ms a page  save ms  RSS fill  RSS click  RSS total%s\n",
        edition2Mode ? "  add 1×1 ms" : "");
    std::fflush(stdout);
    int failures = 0;
    for (int n : sizes) {
        const pid_t child = fork();
        if (child == 0) std::_Exit(measure(n));
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%6d  failed\n", n);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
