// SPDX-License-Identifier: MIT
// Start-up of the program against a bare Qt program, in alternation: the wall time from
// starting it to its first window being mapped on the X server, and its resident memory and the
// processor time of all its threads then.
// Usage: startup_bench PROGRAM BARE DATADIR [PAIRS]
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample
{
    double milliseconds = 0;
    long residentKiB = 0;
    double cpuMilliseconds = 0;
};

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

double CpuMilliseconds(pid_t pid)
{
    double nanoseconds = 0;
    for (const auto& task :
        std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

Sample Measure(Display* display, const char* program)
{
    XSync(display, True); // drop events of earlier runs
    char* argv[] = { const_cast<char*>(program), nullptr };
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(2);
    }
    Sample sample;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            sample.milliseconds = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now() - start)
                                      .count();
            sample.residentKiB = ResidentKiB(pid);
            sample.cpuMilliseconds = CpuMilliseconds(pid);
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

template <typename T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the pairs' ratios: both runs of a pair meet the machine in the same state, so a
// slow stretch of it moves this less than it moves the ratio of the two medians.
template <typename T> double MedianRatio(const std::vector<T>& program, const std::vector<T>& bare)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i)
        ratios.push_back(double(program[i]) / double(bare[i]));
    return Median(ratios);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM BARE DATADIR [PAIRS]\n", argv[0]);
        return 2;
    }
    const int pairs = argc > 4 ? std::atoi(argv[4]) : 15;
    // The program reads its files from the current directory.
    if (chdir(argv[3]) != 0) {
        std::perror(argv[3]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    Measure(display, argv[1]); // warm the caches, not counted
    Measure(display, argv[2]);
    std::vector<double> programMs, bareMs;
    std::vector<long> programKiB, bareKiB;
    std::vector<double> programCpu, bareCpu;
    for (int i = 0; i < pairs; ++i) {
        const Sample program = Measure(display, argv[1]);
        const Sample bare = Measure(display, argv[2]);
        programMs.push_back(program.milliseconds);
        programKiB.push_back(program.residentKiB);
        bareMs.push_back(bare.milliseconds);
        bareKiB.push_back(bare.residentKiB);
        programCpu.push_back(program.cpuMilliseconds);
        bareCpu.push_back(bare.cpuMilliseconds);
    }
    std::printf("pairs: %d (ratios: the median of the pairs' ratios)\n", pairs);
    std::printf("start-up to mapped window: program %.1f ms, bare %.1f ms, ratio %.2f\n",
        Median(programMs), Median(bareMs), MedianRatio(programMs, bareMs));
    std::printf("resident memory then:      program %ld KiB, bare %ld KiB, ratio %.2f\n",
        Median(programKiB), Median(bareKiB), MedianRatio(programKiB, bareKiB));
    std::printf("processor time then:       program %.1f ms, bare %.1f ms, ratio %.2f\n",
        Median(programCpu), Median(bareCpu), MedianRatio(programCpu, bareCpu));
    XCloseDisplay(display);
    return 0;
}
