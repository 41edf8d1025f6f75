#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// A console reporter that remembers each benchmark's time (the median when repetitions run)
// so that a program can print how two of them compare and fail when a ratio is over its limit.
// Bare work timed beside a benchmark (CPairedTime) counts as a benchmark of its own,
// "<benchmark>/<name>".
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Which time a limit applies to. CPU time counts the calling thread only: work a program
    // hands to a worker thread shows only in real time.
    enum class Judge { CpuTime, RealTime };

    // Prints one ratio in real and CPU time; false when the judged ratio is over its limit.
    // A ratio whose benchmarks did not run (filtered out) counts as kept.
    bool PrintRatio(const char* label, const std::string& top, const std::string& bottom,
                    double limit, Judge judge = Judge::CpuTime) const;

private:
    void KeepPairedTimes(const std::string& benchmark, const benchmark::UserCounters& counters);

    struct Times {
        double real = 0;
        double cpu = 0;
    };
    std::map<std::string, Times> m_times;
    std::map<std::string, bool> m_fromMedian;
};
