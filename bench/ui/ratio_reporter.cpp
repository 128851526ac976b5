/*
 * Records each benchmark's repetition times and median aggregate as the console table is printed,
 * then in Finalize prints each median divided by a baseline's median. ReportRuns must have seen
 * every run before Finalize runs; times_ holds the times by run name and order_ keeps the names in
 * the order first reported. Each name is divided by the baseline variant sharing its last "/"
 * ending, where that variant was reported.
 */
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

// Tabular output prints counters as columns.
RatioReporter::RatioReporter(std::string baseline) : ConsoleReporter(OO_Tabular), baseline_(std::move(baseline)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const std::string name = run.run_name.str();
        // try_emplace adds an empty Times only for a new name, so order_ holds each name once.
        auto [at, added] = times_.try_emplace(name);
        if (added) order_.push_back(name);
        at->second.repetitions = run.repetitions;
        // Adjusted real time is in run.time_unit; dividing by its multiplier gives seconds, so 2.5
        // ms becomes 0.0025.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Iteration runs add one time per repetition; of the aggregates only the median is kept,
        // and the mean and others are ignored.
        if (run.run_type == Run::RT_Iteration)
            at->second.seconds.push_back(seconds);
        else if (run.aggregate_name == "median")
            at->second.median = seconds;
    }
}

double RatioReporter::MedianSeconds(const Times& times) const {
    // A reported median aggregate wins; otherwise the median of the repetition times is computed,
    // and -1 means nothing was recorded.
    if (times.median >= 0) return times.median;
    std::vector<double> s = times.seconds;
    if (s.empty()) return -1;
    std::sort(s.begin(), s.end());
    const std::size_t n = s.size();
    // With {3, 1, 2}, sorting gives 1, 2, 3 and the result is 2; with four values 1 to 4 it is (2
    // + 3) / 2 = 2.5.
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

// The baseline's variant with the same ending where there is one ("Base/end"
// for "Other/end"), else the baseline itself.
std::string RatioReporter::BaselineOf(const std::string& name) const {
    // With baseline "BM_Baseline_BareListRefill/top", the name "BM_RunSearch_EmptyText/end" maps
    // to "BM_Baseline_BareListRefill/end".
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        const std::string variant = baseline_.substr(0, baseline_.rfind('/')) + name.substr(slash);
        if (times_.count(variant) != 0) return variant;
    }
    return baseline_;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    std::size_t width = 0;
    for (const std::string& name : order_) width = std::max(width, name.size());
    out << "\nReal time per iteration as a multiple of " << baseline_
        << " (of its variant with the same ending, where it has one; medians of this run):\n";
    for (const std::string& name : order_) {
        const Times& times = times_.at(name);
        const double seconds = MedianSeconds(times);
        const auto base = times_.find(BaselineOf(name));
        // Names without a time are skipped silently; a missing or zero baseline gives a "no ratio"
        // line instead of a division by zero.
        if (seconds < 0) continue;
        if (base == times_.end() || MedianSeconds(base->second) <= 0) {
            out << name << ": no ratio, the baseline did not run\n";
            continue;
        }
        const double baseSeconds = MedianSeconds(base->second);
        // Names are padded to the widest name plus two spaces, so that the ratios line up.
        out << name << std::string(width - name.size() + 2, ' ') << Fixed(seconds / baseSeconds, 2) << " x  ("
            << Fixed(seconds * 1e3, 3) << " ms, " << times.repetitions << " repetition"
            << (times.repetitions == 1 ? "" : "s") << ")\n";
    }
}
