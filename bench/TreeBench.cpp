// Populating the configuration tree of the large configuration (500 pages) against opening
// the configuration: the tree must cost at most a quarter of the open, so that a window
// shows its tree right after the file is read. The tree is made, filled, shown and laid out on
// the offscreen platform. The ratio is printed after the runs from the median of the
// repetitions; the exit code is 1 when the CPU-time ratio is over its limit.
#include "BenchProgram.h"
#include "DocVorn.h"
#include "LargeConfiguration.h"
#include "TreeViewVorn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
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
    CTreeBenchData() { SaveZcf("saved.zcf"); }
};

void Open(benchmark::State& state) {
    CTreeBenchData::Get().TimeOpens(state, "saved.zcf");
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
    DefaultToOffscreenPlatform();
    QApplication application(argc, argv);
    return RunRatioBenchmarks(argc, argv, {{"populate/open", "Populate", "Open", MaxRatio}});
}
