#pragma once

// A console reporter that also prints, after all runs, named ratios of one
// benchmark's time to another's, so each figure stands beside its baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace nuvo::bench {

struct Ratio {
    std::string label;
    std::string measured;
    std::string baseline;
    double target; // the ratio the measured time must stay at or under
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
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_seconds[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-58s %10s %8s %s\n", "ratio", "measured", "target", "");
        for (const Ratio& r : m_ratios) {
            const auto m = m_seconds.find(r.measured);
            const auto b = m_seconds.find(r.baseline);
            if (m == m_seconds.end() || b == m_seconds.end() || b->second <= 0)
                continue;
            const double ratio = m->second / b->second;
            std::printf("%-58s %9.2fx %7.2fx %s\n", r.label.c_str(), ratio, r.target,
                        ratio <= r.target ? "ok" : "OVER TARGET");
        }
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_seconds;
};

inline int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace nuvo::bench
