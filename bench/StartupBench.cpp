// Start-up: the program from its launch to the main window's first finished paint
// (then it ends), beside a minimal Qt Widgets program built the same way and
// ended the same way. Both run as processes, in an empty working folder.
#include "RatioReporter.h"

#include <QTemporaryDir>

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
        const char* argv[] = {program, nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end cleanly");
            break;
        }
    }
}

void BM_MinimalWidgetsProgram(benchmark::State& state)
{
    launch(state, NUVOMART_MINIMAL_WIDGETS);
}
void BM_Nuvomart(benchmark::State& state)
{
    launch(state, NUVOMART_PROGRAM);
}

BENCHMARK(BM_MinimalWidgetsProgram)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_Nuvomart)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("NUVOMART_QUIT_AFTER_FIRST_PAINT", "1", 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return nuvo::bench::runWithRatios(argc, argv,
                                      {{"start-up to the main window's first paint", "BM_Nuvomart",
                                        "BM_MinimalWidgetsProgram", 2.0}});
}
