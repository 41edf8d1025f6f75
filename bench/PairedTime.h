#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>

// The bare work a benchmark compares itself with, timed in the same iterations. Each
// iteration runs the bare work between Start and Stop, in a paused part, and then its own work.
// The bare work's wall and CPU time per iteration are reported as the counters
// "<name>_real_ms" and "<name>_cpu_ms", which CRatioReporter reads as the times of a
// benchmark "<benchmark>/<name>".
//
// The machine's speed drifts over a run by more than the limits leave: two benchmarks run
// minutes apart compare two speeds, while a pair run side by side sees one.
class CPairedTime {
public:
    explicit CPairedTime(std::string name) : m_name(std::move(name)) {}

    void Start();
    void Stop();
    void Report(benchmark::State& state) const;

    // CPU time of the calling thread, as the benchmarks count it, in seconds.
    static double ThreadCpuSeconds();

private:
    std::string m_name;
    std::chrono::steady_clock::time_point m_wallStart;
    double m_cpuStart = 0;
    double m_real = 0;
    double m_cpu = 0;
};
