#pragma once
// Google Benchmark's console table, followed by a second table that gives
// each benchmark's real time per iteration as a multiple of one baseline
// benchmark's, both from the same run: the median over the repetitions where
// there are several (--benchmark_repetitions), else the one measurement. A
// benchmark named "X/end" is divided by the baseline's "/end" variant where
// the baseline has one ("Base/top" given, "Base/end" for it).
//
//   RatioReporter reporter("BM_Baseline_BareListRefill");
//   benchmark::RunSpecifiedBenchmarks(&reporter);
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Times {
        std::vector<double> seconds;  // one per repetition
        double median = -1;           // the median aggregate, where reported
        long long repetitions = 1;
    };

    double MedianSeconds(const Times& times) const;
    std::string BaselineOf(const std::string& name) const;

    std::string baseline_;
    std::vector<std::string> order_;  // names in the order first reported
    std::map<std::string, Times> times_;
};
