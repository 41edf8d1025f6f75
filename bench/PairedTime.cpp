/*
 * Adds up wall time and calling-thread CPU time over Start and Stop pairs, each Stop closing the
 * latest Start. Report turns the two totals into per-iteration counters in milliseconds.
 */
#include "PairedTime.h"

void CPairedTime::Start() {
    m_wallStart = std::chrono::steady_clock::now();
    m_cpuStart = ThreadCpuSeconds();
}

void CPairedTime::Stop() {
    m_real += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
    m_cpu += ThreadCpuSeconds() - m_cpuStart;
}

void CPairedTime::Report(benchmark::State& state) const {
    using Counter = benchmark::Counter;
    state.counters[m_name + "_real_ms"] = Counter(m_real * 1e3, Counter::kAvgIterations);
    state.counters[m_name + "_cpu_ms"] = Counter(m_cpu * 1e3, Counter::kAvgIterations);
}

double CPairedTime::ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined, e.g. 2 s and 500000000 ns give 2.5 s.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
