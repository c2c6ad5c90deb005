// Start-up benchmark: starts kelvora3 and the minimal Qt program in turn, each ended at its first
// painted window by the preloaded helper, and prints the medians of the time to that paint and of the
// peak resident memory, and their ratios (kelvora3 / minimal program). The minimal program with
// Kelvora's style and window font runs in turn as well, as a third line of reference.
//
//   build/bench/startup_bench [-n RUNS] [-w WARMUP] [PROGRAM]
//
// Defaults: 30 runs each after 3 warm-up runs, the kelvora3 built beside the benchmark.
//
// Without a display the programs run on Qt's offscreen platform; QT_QPA_PLATFORM chooses another.

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    double peakMiB = 0;
};

// Starts the program with the first-paint helper preloaded and waits for its end.
bool runOnce(const char* program, const char* argument, Run& run) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setenv("LD_PRELOAD", KELVORA_FIRST_PAINT_HELPER, 1);
        if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            dup2(fileno(null), STDERR_FILENO);
        }
        alarm(30);  // a program that never paints is ended, and the run counts as failed
        execl(program, program, argument, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    run.peakMiB = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void row(const char* what, const std::vector<double>& v) {
    std::printf("%-31s %9.2f %9.2f %9.2f\n", what, median(v), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 30;
    int warmup = 3;
    const char* kelvora = KELVORA_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-n") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "-w") && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else
            kelvora = argv[i];
    }
    const char* minimal = KELVORA_MINIMAL_PROGRAM;

    std::vector<double> msA, msB, msC, mibA, mibB, mibC, msRatio, mibRatio;
    for (int i = 0; i < warmup + runs; ++i) {
        Run a, b, c;
        if (!runOnce(kelvora, nullptr, a) || !runOnce(minimal, nullptr, b) ||
            !runOnce(minimal, "--look", c)) {
            std::fprintf(stderr, "a run did not end at its first paint\n");
            return 1;
        }
        if (i < warmup) continue;
        msA.push_back(a.ms);
        msB.push_back(b.ms);
        mibA.push_back(a.peakMiB);
        mibB.push_back(b.peakMiB);
        msC.push_back(c.ms);
        mibC.push_back(c.peakMiB);
        msRatio.push_back(a.ms / b.ms);
        mibRatio.push_back(a.peakMiB / b.peakMiB);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start to first painted window, %d runs each in turn after %d warm-up (platform %s)\n", runs,
                warmup, platform ? platform : (std::getenv("DISPLAY") ? "default" : "offscreen"));
    std::printf("%-31s %9s %9s %9s\n", "", "median", "min", "max");
    row("kelvora3 ms", msA);
    row("minimal program ms", msB);
    row("ratio, pair by pair", msRatio);
    row("minimal with Kelvora's look ms", msC);
    row("kelvora3 peak RSS MiB", mibA);
    row("minimal program peak RSS MiB", mibB);
    row("ratio, pair by pair", mibRatio);
    row("minimal with look peak MiB", mibC);
    std::printf("ratio of the medians: time %.3f, peak RSS %.3f\n", median(msA) / median(msB),
                median(mibA) / median(mibB));
    std::printf("the minimal program with Kelvora's look against the plain one: time %.3f, peak RSS %.3f\n",
                median(msC) / median(msB), median(mibC) / median(mibB));
    return 0;
}
