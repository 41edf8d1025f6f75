#pragma once

#include "RatioReporter.h"

#include <functional>
#include <initializer_list>

// One ratio a bench program prints after its runs: the time of one benchmark over another's.
struct SBenchRatio {
    const char* label;
    const char* top;
    const char* bottom;
    double limit;
    CRatioReporter::Judge judge = CRatioReporter::Judge::CpuTime;
    // False for a ratio shown for the record only: it does not decide the exit code.
    bool decides = true;
};

// The main of a bench program: reads the benchmark options, runs the benchmarks they select,
// then prints the ratios in their order. Returns the exit code: 1 for an unknown argument or
// when a deciding ratio is over its limit, else 0. Prepare, when given, runs once the options
// are read and before any benchmark runs (for data that must exist before the first run).
int RunRatioBenchmarks(int argc, char** argv, std::initializer_list<SBenchRatio> ratios,
                       const std::function<void()>& prepare = {});

// Makes the Qt platform offscreen unless the environment names one: the benchmarks make
// windows but show nothing.
void DefaultToOffscreenPlatform();
