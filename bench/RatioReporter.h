#pragma once

// A console reporter that also prints, after all runs, named ratios of one
// benchmark's figure to its baseline's from the same run, so each figure stands
// beside its floor. Every benchmark runs at least five times (repetitions); a
// ratio is each run of the measured benchmark over the median run of its
// baseline, printed as min / median / max over the runs.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <malloc.h>

namespace nuvo::bench {

struct Ratio {
    std::string label;
    std::string measured; // a benchmark's name with its arguments ("BM_Open/100000")
    std::string baseline;
    double target; // the median ratio must stay at or under it; 0: an extra line, no target
    // When set, the ratio is of these counters rather than of the times.
    std::string measuredCounter = {};
    std::string baselineCounter = {};
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios)
        : m_ratios(std::move(ratios))
    {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0 || run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += '/' + run.run_name.args;
            Figures& f = m_figures[name];
            f["time"].push_back(run.GetAdjustedRealTime() *
                                benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                f[counter].push_back(value.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-62s %8s %8s %8s %5s %7s\n", "ratio to its baseline (same run)", "min",
                    "median", "max", "runs", "target");
        for (const Ratio& r : m_ratios) {
            const std::vector<double>* m =
                find(r.measured, r.measuredCounter.empty() ? "time" : r.measuredCounter);
            const std::vector<double>* b =
                find(r.baseline, r.baselineCounter.empty() ? "time" : r.baselineCounter);
            if (!m || !b)
                continue;
            const double base = median(*b);
            if (base <= 0)
                continue;
            std::vector<double> ratios;
            for (double v : *m)
                ratios.push_back(v / base);
            std::sort(ratios.begin(), ratios.end());
            const double mid = median(ratios);
            if (r.target <= 0) {
                std::printf("%-62s %7.2fx %7.2fx %7.2fx %5zu %7s\n", r.label.c_str(),
                            ratios.front(), mid, ratios.back(), ratios.size(), "-");
                continue;
            }
            std::printf("%-62s %7.2fx %7.2fx %7.2fx %5zu %6.2fx %s\n", r.label.c_str(),
                        ratios.front(), mid, ratios.back(), ratios.size(), r.target,
                        mid <= r.target ? "ok" : "OVER TARGET");
        }
        std::fflush(stdout);
    }

private:
    using Figures = std::map<std::string, std::vector<double>>;

    const std::vector<double>* find(const std::string& name, const std::string& figure) const
    {
        const auto f = m_figures.find(name);
        if (f == m_figures.end())
            return nullptr;
        const auto v = f->second.find(figure);
        return v == f->second.end() || v->second.empty() ? nullptr : &v->second;
    }
    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::vector<Ratio> m_ratios;
    std::map<std::string, Figures> m_figures;
};

// Interleaved: the runs of all benchmarks are taken in a shuffled order, so that a
// figure and its baseline see the same moments of a machine whose load changes.
enum class RunOrder { Grouped, Interleaved };

inline int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios,
                         RunOrder order = RunOrder::Grouped)
{
    // At least five runs of everything unless the command line asks otherwise.
    std::vector<char*> args(argv, argv + argc);
    const auto given = [&args](const char* flag) {
        return std::any_of(args.begin(), args.end(), [flag](const char* a) {
            return std::strncmp(a, flag, std::strlen(flag)) == 0;
        });
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions);
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (order == RunOrder::Interleaved && !given("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// The process's peak resident memory (VmHWM) or resident memory now (VmRSS), in bytes.
inline qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)) + 1)
                       .trimmed()
                       .split(' ')[0]
                       .toLongLong() *
                   1024;
    }
    return 0;
}

// Starts a peak measurement: gives freed memory back and resets the peak to the
// resident memory now, which it returns.
inline qint64 resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
    return statusBytes("VmRSS:");
}

// The peak growth since resetPeak() returned `before`.
inline qint64 peakGrowth(qint64 before)
{
    return statusBytes("VmHWM:") - before;
}

} // namespace nuvo::bench
