// The editor's own cost on top of the work it wraps: starting up to a shown main window
// against loading the system page template alone (the one piece of real work a start does),
// and opening the large configuration to its shown document window against the core's open of
// the same file. Both ratios must stay within 1.3. The windows are made on the offscreen
// platform; the ratios are printed after the runs from the median of the repetitions.
//
// The limits apply to real time, the time the user waits: an open runs on a worker thread,
// which the window thread's CPU time does not count, and the template load waits for the disk.
#include "AppContext.h"
#include "BenchProgram.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FileOpener.h"
#include "LargeConfiguration.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "SystemPageLoader.h"
#include "ZazadaZudiApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr double MaxRatio = 1.3;
constexpr const char* SettingsGroup = "editor-bench";

// The generated configuration saved once, and settings and an application folder of the
// benchmark's own.
class CEditorBenchData : public CLargeConfiguration {
public:
    static CEditorBenchData& Get() {
        static CEditorBenchData data;
        return data;
    }

private:
    CEditorBenchData() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("config")));
        qputenv("TESSARO_HOME", QByteArray::fromStdString(Path("home")));
        qputenv("ODBCINI", QByteArray::fromStdString(Path("odbc.ini")));
        // A desktop session has a runtime folder of the user's own.
        QDir().mkdir(QString::fromStdString(Path("runtime")));
        QFile::setPermissions(QString::fromStdString(Path("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(Path("runtime")));
        CRegistry(SettingsGroup).Install();
        SaveZcf("saved.zcf");
    }
};

// Runs the events until the window is shown and the welcome step has run.
void Settle(CMainFrame& frame) {
    while (!frame.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void StartUp(benchmark::State& state) {
    CEditorBenchData::Get();
    for (auto _ : state) {
        CScriptedPrompt prompt;
        auto app = std::make_unique<CZazadaZudiApp>(prompt, SettingsGroup);
        if (app->InitInstance({"tessaro"}) != CZazadaZudiApp::Start::Running) {
            state.SkipWithError("start-up failed");
            break;
        }
        Settle(*app->GetMainFrame());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}

// A new document with the system page template loaded; none, the run skipped, on a failure.
std::unique_ptr<CDocVorn> LoadTemplate(benchmark::State& state) {
    auto document = std::make_unique<CDocVorn>(CEditorBenchData::Get().App());
    if (CSystemPageLoader::Load(*document))
        return document;
    state.SkipWithError("template load failed");
    return nullptr;
}

void TemplateLoad(benchmark::State& state) {
    CEditorBenchData::Get();
    for (auto _ : state) {
        auto document = LoadTemplate(state);
        if (!document)
            break;
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

// The bare work of a start: the template load, and a main window with the editor's menus,
// toolbars and status bar shown (without the application object, settings, data sources,
// single-instance socket and document area of the real start).
void TemplateAndBareWindow(benchmark::State& state) {
    CEditorBenchData::Get();
    for (auto _ : state) {
        auto document = LoadTemplate(state);
        if (!document)
            break;
        auto window = std::make_unique<QMainWindow>();
        CMainFrameActions actions(*window);
        window->setCentralWidget(new QMdiArea);
        window->setStatusBar(new QStatusBar);
        window->showMaximized();
        while (!window->isVisible())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        document.reset();
        state.ResumeTiming();
    }
}

void OpenWindow(benchmark::State& state) {
    CEditorBenchData& data = CEditorBenchData::Get();
    CScriptedPrompt prompt;
    CZazadaZudiApp app(prompt, SettingsGroup);
    if (app.InitInstance({"tessaro"}) != CZazadaZudiApp::Start::Running) {
        state.SkipWithError("start-up failed");
        return;
    }
    CMainFrame& frame = *app.GetMainFrame();
    Settle(frame);
    for (auto _ : state) {
        if (!frame.GetFileOpener().OpenFile(data.Path("saved.zcf"), CFileOpener::Origin::Command)) {
            state.SkipWithError("open failed");
            break;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        frame.GetDocuments().CloseAllWithoutAsking();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void CoreOpen(benchmark::State& state) {
    CEditorBenchData::Get().TimeOpens(state, "saved.zcf");
}

// Nine short repetitions, interleaved with those of the other benchmarks (see main): the
// machine's speed drifts over a run, and a ratio of two medians taken minutes apart carries
// that drift.
void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(9);
}

BENCHMARK(StartUp)->Apply(Configure);
BENCHMARK(TemplateLoad)->Apply(Configure);
BENCHMARK(TemplateAndBareWindow)->Apply(Configure);
BENCHMARK(OpenWindow)->Apply(Configure);
BENCHMARK(CoreOpen)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    DefaultToOffscreenPlatform();
    QApplication application(argc, argv);
    // The repetitions run in a random order; an option given on the command line comes later
    // and wins.
    std::vector<char*> arguments(argv, argv + argc + 1);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = argc + 1;
    constexpr auto Real = CRatioReporter::Judge::RealTime;
    // Shown for the record: no window shows in the time of the template load alone.
    return RunRatioBenchmarks(
        count, arguments.data(),
        {{"start-up/template", "StartUp", "TemplateLoad", MaxRatio, Real, false},
         {"start-up/template+window", "StartUp", "TemplateAndBareWindow", MaxRatio, Real},
         {"open window/open", "OpenWindow", "CoreOpen", MaxRatio, Real}});
}
