#include "ratio_reporter.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

// Fixed-point text, the same whatever the locale.
std::string Fixed(double value, int decimals) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return {text, end};
}

}  // namespace

RatioReporter::RatioReporter(std::string baseline) : ConsoleReporter(OO_Tabular), baseline_(std::move(baseline)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const std::string name = run.run_name.str();
        auto [at, added] = times_.try_emplace(name);
        if (added) order_.push_back(name);
        at->second.repetitions = run.repetitions;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Iteration)
            at->second.seconds.push_back(seconds);
        else if (run.aggregate_name == "median")
            at->second.median = seconds;
    }
}

double RatioReporter::MedianSeconds(const Times& times) const {
    if (times.median >= 0) return times.median;
    std::vector<double> s = times.seconds;
    if (s.empty()) return -1;
    std::sort(s.begin(), s.end());
    const std::size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    const auto base = times_.find(baseline_);
    if (base == times_.end() || MedianSeconds(base->second) <= 0) {
        out << "\nNo ratios: the baseline " << baseline_ << " did not run.\n";
        return;
    }
    const double baseSeconds = MedianSeconds(base->second);
    std::size_t width = 0;
    for (const std::string& name : order_) width = std::max(width, name.size());
    out << "\nReal time per iteration as a multiple of " << baseline_ << " (medians of this run):\n";
    for (const std::string& name : order_) {
        const Times& times = times_.at(name);
        const double seconds = MedianSeconds(times);
        if (seconds < 0) continue;
        out << name << std::string(width - name.size() + 2, ' ') << Fixed(seconds / baseSeconds, 2) << " x  ("
            << Fixed(seconds * 1e3, 3) << " ms, " << times.repetitions << " repetition"
            << (times.repetitions == 1 ? "" : "s") << ")\n";
    }
}
