// Populating the configuration tree of the large configuration (500 pages) against opening
// the configuration: the tree must cost at most a quarter of the open, so that a window
// shows its tree right after the file is read. The tree is made, filled, shown and laid out on
// the offscreen platform. The ratio is printed after the runs from the median of the
// repetitions; the exit code is 1 when the CPU-time ratio is over its limit.
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "LargeConfiguration.h"
#include "RatioReporter.h"
#include "TreeViewVorn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr double MaxRatio = 0.25;

// The generated configuration, saved once for the opens.
class CTreeBenchData : public CLargeConfiguration {
public:
    static CTreeBenchData& Get() {
        static CTreeBenchData data;
        return data;
    }

private:
    CTreeBenchData() {
        if (!CFactoryVorn().SaveArchitecture(&Document(), 1, Path("saved.zcf"), false))
            std::abort();
    }
};

void Open(benchmark::State& state) {
    CTreeBenchData& data = CTreeBenchData::Get();
    CFactoryVorn factory;
    for (auto _ : state) {
        auto document = std::make_unique<CDocVorn>(data.App());
        document->SetFileName(data.Path("saved.zcf"));
        if (!factory.LoadArchitecture(document.get()))
            state.SkipWithError("open failed");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

// A new tree of the configuration, filled and shown until its first paint is done.
void Populate(benchmark::State& state) {
    CTreeBenchData& data = CTreeBenchData::Get();
    for (auto _ : state) {
        auto tree = std::make_unique<CTreeViewVorn>(data.Document());
        tree->resize(240, 700);
        tree->PopulateTree();
        tree->show();
        QCoreApplication::processEvents();
        if (tree->GetNrOfItems() < 500)
            state.SkipWithError("tree incomplete");
        state.PauseTiming();
        tree.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
}

BENCHMARK(Open)->Apply(Configure);
BENCHMARK(Populate)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatio("populate/open", "Populate", "Open", MaxRatio) ? 0 : 1;
}
