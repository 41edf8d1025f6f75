/*
 * Runs a bench program in order: the benchmark library consumes its options, prepare runs, and the
 * benchmarks run under a CRatioReporter that keeps their times. Each ratio is then printed and
 * judged.
 */
#include "BenchProgram.h"

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

int RunRatioBenchmarks(int argc, char** argv, std::initializer_list<SBenchRatio> ratios,
                       const std::function<void()>& prepare) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool kept = true;
    for (const SBenchRatio& ratio : ratios) {
        const bool within =
            reporter.PrintRatio(ratio.label, ratio.top, ratio.bottom, ratio.limit, ratio.judge);
        // Every ratio is printed, even after a failure; an over-limit ratio fails the run only
        // when it decides.
        kept = kept && (within || !ratio.decides);
    }
    return kept ? 0 : 1;
}

void DefaultToOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
