// The editor's own cost on top of the work it wraps, each timed beside that work in the same
// iterations (CPairedTime): starting up to a shown main window against the bare work of a
// start (the system page template, the one piece of real work a start does, and a plain main
// window with the editor's menus, toolbars and status bar), and opening the large
// configuration to its shown document window against the core's open of the same file. Both
// ratios must stay within 1.3. The windows are made on the offscreen platform; the ratios are
// printed after the runs from the median of the repetitions.
//
// The limits apply to real time, the time the user waits: an open runs on a worker thread,
// which the window thread's CPU time does not count, and the template load waits for the disk.
#include "AppContext.h"
#include "BenchProgram.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FactoryVorn.h"
#include "FileOpener.h"
#include "LargeConfiguration.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "PairedTime.h"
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
#include <chrono>
#include <memory>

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

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A new document with the system page template loaded; none, the run skipped, on a failure.
std::unique_ptr<CDocVorn> LoadTemplate(benchmark::State& state) {
    auto document = std::make_unique<CDocVorn>(CEditorBenchData::Get().App());
    if (CSystemPageLoader::Load(*document))
        return document;
    state.SkipWithError("template load failed");
    return nullptr;
}

// The bare work of a start: the template load, and a main window with the editor's menus,
// toolbars and status bar shown (without the application object, settings, data sources,
// single-instance socket and document area of the real start). Taken down by its owner,
// outside the time.
struct SBareStart {
    std::unique_ptr<CDocVorn> document;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<CMainFrameActions> actions;
};

bool RunBareStart(benchmark::State& state, SBareStart& bare, CPairedTime& templateLoad) {
    templateLoad.Start();
    bare.document = LoadTemplate(state);
    templateLoad.Stop();
    if (!bare.document)
        return false;
    bare.window = std::make_unique<QMainWindow>();
    bare.actions = std::make_unique<CMainFrameActions>(*bare.window);
    bare.window->setCentralWidget(new QMdiArea);
    bare.window->setStatusBar(new QStatusBar);
    bare.window->showMaximized();
    while (!bare.window->isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

// Each iteration runs the bare work of a start, then the editor's start to its shown window.
void StartUpAgainstBare(benchmark::State& state) {
    CEditorBenchData::Get();
    CPairedTime bareTime("bare");
    CPairedTime templateTime("template");
    for (auto _ : state) {
        state.PauseTiming();
        SBareStart bare;
        bareTime.Start();
        const bool shown = RunBareStart(state, bare, templateTime);
        bareTime.Stop();
        bare.actions.reset();
        bare.window.reset();
        bare.document.reset();
        state.ResumeTiming();
        if (!shown)
            break;

        const auto began = std::chrono::steady_clock::now();
        CScriptedPrompt prompt;
        auto app = std::make_unique<CZazadaZudiApp>(prompt, SettingsGroup);
        if (app->InitInstance({"tessaro"}) != CZazadaZudiApp::Start::Running) {
            state.SkipWithError("start-up failed");
            break;
        }
        Settle(*app->GetMainFrame());
        state.SetIterationTime(SecondsSince(began));
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    bareTime.Report(state);
    templateTime.Report(state);
}

// Each iteration runs the core's open of the large configuration, then the editor's open of
// it to its shown document window.
void OpenWindowAgainstOpen(benchmark::State& state) {
    CEditorBenchData& data = CEditorBenchData::Get();
    CScriptedPrompt prompt;
    CZazadaZudiApp app(prompt, SettingsGroup);
    if (app.InitInstance({"tessaro"}) != CZazadaZudiApp::Start::Running) {
        state.SkipWithError("start-up failed");
        return;
    }
    CMainFrame& frame = *app.GetMainFrame();
    Settle(frame);
    CFactoryVorn factory;
    CPairedTime openTime("open");
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<CDocVorn>(data.App());
        document->SetFileName(data.Path("saved.zcf"));
        openTime.Start();
        const bool read = factory.LoadArchitecture(document.get());
        openTime.Stop();
        document.reset();
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError("open failed");
            break;
        }

        const auto began = std::chrono::steady_clock::now();
        if (!frame.GetFileOpener().OpenFile(data.Path("saved.zcf"), CFileOpener::Origin::Command)) {
            state.SkipWithError("open failed");
            break;
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(began));
        state.PauseTiming();
        frame.GetDocuments().CloseAllWithoutAsking();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    openTime.Report(state);
}

// The time of each iteration is the editor's own work alone (the bare work runs in its paused
// part); nine repetitions, their median taken.
void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0)->Repetitions(9);
}

BENCHMARK(StartUpAgainstBare)->Apply(Configure);
BENCHMARK(OpenWindowAgainstOpen)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    DefaultToOffscreenPlatform();
    QApplication application(argc, argv);
    constexpr auto Real = CRatioReporter::Judge::RealTime;
    // Shown for the record: no window shows in the time of the template load alone.
    return RunRatioBenchmarks(argc, argv,
                              {{"start-up/template", "StartUpAgainstBare",
                                "StartUpAgainstBare/template", MaxRatio, Real, false},
                               {"start-up/template+window", "StartUpAgainstBare",
                                "StartUpAgainstBare/bare", MaxRatio, Real},
                               {"open window/open", "OpenWindowAgainstOpen",
                                "OpenWindowAgainstOpen/open", MaxRatio, Real}});
}
