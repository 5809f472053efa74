// Start-up: the program from its launch to the main window's first finished paint,
// beside a minimal Qt Widgets program built the same way and ended the same way.
// All run as processes, in an empty working folder; each tells through a pipe when
// its first paint has finished, and the time stops there: how long a program
// takes to end is not start-up (the minimal program reads the system's font
// configuration only while it ends). An extra
// line compares with the minimal program showing one Arabic caption: the part of
// start-up that any text on the screen costs (the system's font configuration,
// the faces and their shaping) is in that program too.
#include "RatioReporter.h"

#include <QTemporaryDir>

#include <chrono>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void launch(benchmark::State& state, const char* program)
{
    QTemporaryDir work;
    if (chdir(work.path().toLocal8Bit().constData()) != 0) {
        state.SkipWithError("no working folder");
        return;
    }
    for (auto _ : state) {
        int painted[2];
        // Only the write end is the child's; the read end closes in it at exec.
        if (pipe(painted) != 0 || fcntl(painted[0], F_SETFD, FD_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        setenv("NUVOMART_FIRST_PAINT_FD", std::to_string(painted[1]).c_str(), 1);
        const char* argv[] = {program, nullptr};
        pid_t pid = 0;
        int status = 0;
        const auto start = std::chrono::steady_clock::now();
        const bool spawned =
            posix_spawn(&pid, program, nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
        close(painted[1]);
        char byte = 0;
        const bool paintDone = spawned && read(painted[0], &byte, 1) == 1;
        const auto painting = std::chrono::steady_clock::now() - start;
        close(painted[0]);
        if (!paintDone || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not paint and end cleanly");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(painting).count());
    }
}

void BM_MinimalWidgetsProgram(benchmark::State& state)
{
    launch(state, NUVOMART_MINIMAL_WIDGETS);
}
void BM_MinimalArabicCaption(benchmark::State& state)
{
    launch(state, NUVOMART_MINIMAL_TEXT);
}
void BM_Nuvomart(benchmark::State& state)
{
    launch(state, NUVOMART_PROGRAM);
}

BENCHMARK(BM_MinimalWidgetsProgram)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_MinimalArabicCaption)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_Nuvomart)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("NUVOMART_QUIT_AFTER_FIRST_PAINT", "1", 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return nuvo::bench::runWithRatios(argc, argv,
                                      {{"start-up to the main window's first paint", "BM_Nuvomart",
                                        "BM_MinimalWidgetsProgram", 2.0},
                                       {"start-up / a minimal program with one Arabic caption",
                                        "BM_Nuvomart", "BM_MinimalArabicCaption", 0},
                                       {"one Arabic caption / the minimal program",
                                        "BM_MinimalArabicCaption", "BM_MinimalWidgetsProgram", 0}},
                                      nuvo::bench::RunOrder::Interleaved);
}
