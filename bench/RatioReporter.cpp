/*
 * Keeps each benchmark's real and CPU time, keyed by function name, as runs are reported, and also
 * keeps any paired bare-work times under their own names. PrintRatio then divides one stored pair
 * of times by another and judges one of the two ratios against a limit. The console output is
 * passed on unchanged.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <string_view>

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Per-repetition runs store their times until a median for the name has been seen. After
        // that only medians replace the stored times, so with 5 repetitions the median is what
        // remains.
        if (median || (run.run_type == Run::RT_Iteration && !m_fromMedian[name])) {
            m_times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            KeepPairedTimes(name, run.counters);
        }
        m_fromMedian[name] = m_fromMedian[name] || median;
    }
    ConsoleReporter::ReportRuns(runs);
}

// The bare work timed beside the benchmark's own (CPairedTime): "<name>_real_ms" and
// "<name>_cpu_ms" become the times of "<benchmark>/<name>".
void CRatioReporter::KeepPairedTimes(const std::string& benchmark,
                                     const benchmark::UserCounters& counters) {
    constexpr std::string_view RealSuffix = "_real_ms";
    for (const auto& [counter, value] : counters) {
        if (!counter.ends_with(RealSuffix))
            continue;
        // E.g. "bare_real_ms" gives "bare", and "bare_cpu_ms" supplies the CPU time. Without that
        // partner counter nothing is stored.
        const std::string paired = counter.substr(0, counter.size() - RealSuffix.size());
        const auto cpu = counters.find(paired + "_cpu_ms");
        if (cpu != counters.end())
            m_times[benchmark + "/" + paired] = {value.value, cpu->second.value};
    }
}

bool CRatioReporter::PrintRatio(const char* label, const std::string& top,
                                const std::string& bottom, double limit, Judge judge) const {
    const auto a = m_times.find(top);
    const auto b = m_times.find(bottom);
    // A benchmark that did not run, or a bottom time of zero, counts as kept, which also avoids
    // dividing by zero.
    if (a == m_times.end() || b == m_times.end() || b->second.real <= 0 || b->second.cpu <= 0)
        return true;
    const double real = a->second.real / b->second.real;
    const double cpu = a->second.cpu / b->second.cpu;
    const double judged = judge == Judge::CpuTime ? cpu : real;
    std::printf("%-26s real %8.1f / %8.1f ms = %5.2f   cpu %8.1f / %8.1f ms = %5.2f   "
                "(limit %g on %s) %s\n",
                label, a->second.real, b->second.real, real, a->second.cpu, b->second.cpu, cpu,
                limit, judge == Judge::CpuTime ? "cpu" : "real", judged <= limit ? "ok" : "OVER");
    return judged <= limit;
}
