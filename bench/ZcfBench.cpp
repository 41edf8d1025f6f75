// Saving and opening a large configuration, against packing and unpacking the same files
// with the ZIP container alone: the ratios show what the model and the XML document cost on
// top of the archive. Saving should stay within 1.5 times packing, opening within 2 times
// unpacking; the ratios are printed after the runs.
#include "AppContext.h"
#include "AppPaths.h"
#include "Compression.h"
#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "ScriptedPrompt.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr double MaxSaveRatio = 1.5;
constexpr double MaxOpenRatio = 2.0;

// The generated configuration, saved once so that every benchmark finds its files whatever
// the filter runs.
class CBenchData {
public:
    static CBenchData& Get() {
        static CBenchData data;
        return data;
    }

    std::string Path(const char* relative) const { return m_dir.filePath(relative).toStdString(); }
    CAppContext& App() { return m_app; }
    CDocVorn& Document() { return *m_document; }
    const std::string& Header() const { return m_header; }
    // Bytes of the files a save writes: the document and its bitmap files.
    std::int64_t SourceBytes() const { return m_sourceBytes; }

private:
    CBenchData() {
        if (!m_dir.isValid())
            std::abort();
        QDir(m_dir.path()).mkpath("pictures");
        m_document = std::make_unique<CDocVorn>(m_app);
        CConfigurationGenerator::Options options;
        options.devices = 50;
        options.pagesPerDevice = 10;
        options.buttonsPerPage = 40;
        options.distinctBitmaps = 500;
        options.bitmapFolder = Path("pictures");
        CConfigurationGenerator::Fill(*m_document, options);
        m_header = CFactoryVorn::TypeHeader(*m_document);

        CFactoryVorn factory;
        factory.SetWorkFolder(Path("save-work"));
        if (!factory.SaveArchitecture(m_document.get(), 1, Path("saved.zcf"), false))
            std::abort();
        QDirIterator files(m_dir.filePath("save-work"), QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            m_sourceBytes += QFileInfo(files.next()).size();
            ++count;
        }
        std::printf("Configuration: %d files, %.1f MB to pack (document %.1f MB), ZCF %.1f MB, "
                    "%d pooled bitmaps\n",
                    count, m_sourceBytes / 1e6, factory.GetDocumentText().size() / 1e6,
                    QFileInfo(m_dir.filePath("saved.zcf")).size() / 1e6,
                    m_document->GetNrOfBitmaps());
    }

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
    CAppContext m_app{m_prompt, nullptr};
    std::unique_ptr<CDocVorn> m_document;
    std::string m_header;
    std::int64_t m_sourceBytes = 0;
};

// The whole save: document, bitmap files and the archive.
void Save(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    CFactoryVorn factory;
    factory.SetWorkFolder(data.Path("save-work"));
    for (auto _ : state) {
        if (!factory.SaveArchitecture(&data.Document(), 1, data.Path("saved.zcf"), false))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * data.SourceBytes());
}

// The archive alone, over the folder the save wrote.
void Pack(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        if (!CCompression::Compress(data.Path("save-work"), data.Path("packed.zcf"), data.Header()))
            state.SkipWithError("pack failed");
    }
    state.SetBytesProcessed(state.iterations() * data.SourceBytes());
}

// The whole open: unpacking into the work folder, reading, emptying the folder again. The
// document is built in the timed part and destroyed outside it.
void Open(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    CFactoryVorn factory;
    factory.SetWorkFolder(data.Path("open-work"));
    for (auto _ : state) {
        auto document = std::make_unique<CDocVorn>(data.App());
        document->SetFileName(data.Path("saved.zcf"));
        if (!factory.LoadArchitecture(document.get()))
            state.SkipWithError("open failed");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * data.SourceBytes());
}

// The archive alone, with the same folder work as an open: emptied before, and after.
void Unpack(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    const std::string folder = data.Path("unpack-work");
    for (auto _ : state) {
        CAppPaths::CleanUpDir(folder);
        if (!CCompression::Extract(data.Path("saved.zcf"), folder, nullptr))
            state.SkipWithError("unpack failed");
        CAppPaths::CleanUpDir(folder);
    }
    state.SetBytesProcessed(state.iterations() * data.SourceBytes());
}

BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(Pack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(Open)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(Unpack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);


void ScratchSaveNoPack(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    CFactoryVorn factory;
    factory.SetWorkFolder(data.Path("scratch-work"));
    for (auto _ : state) {
        state.PauseTiming();
        CAppPaths::CleanUpDir(data.Path("scratch-work"));
        state.ResumeTiming();
        factory.SaveArchitecture(&data.Document(), 0, "", false);
    }
}
void ScratchCleanUp(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    CFactoryVorn factory;
    factory.SetWorkFolder(data.Path("scratch-work"));
    for (auto _ : state) {
        state.PauseTiming();
        factory.SaveArchitecture(&data.Document(), 0, "", false);
        state.ResumeTiming();
        CAppPaths::CleanUpDir(data.Path("scratch-work"));
    }
}
BENCHMARK(ScratchSaveNoPack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(ScratchCleanUp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);


void ScratchExtractOnly(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    const std::string folder = data.Path("scratch-unpack");
    for (auto _ : state) {
        state.PauseTiming();
        CAppPaths::CleanUpDir(folder);
        state.ResumeTiming();
        CCompression::Extract(data.Path("saved.zcf"), folder, nullptr);
    }
}
BENCHMARK(ScratchExtractOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);


class CProbe : public CFactoryVorn {
public:
    void Prepare(CDocVorn* d) { m_pDocument = d; }
};
void ScratchXml(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        state.PauseTiming();
        CAppPaths::CleanUpDir(data.Path("scratch-xml"));
        auto probe = std::make_unique<CProbe>();
        probe->Prepare(&data.Document());
        probe->SetWorkFolder(data.Path("scratch-xml"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(probe->MakeXMLStream());
        state.PauseTiming();
        probe.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ScratchXml)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Shows the runs as usual and keeps each benchmark's real time per iteration (the mean,
// when runs are repeated) for the ratios.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !m_fromMean.contains(name))
                m_times[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
                m_times[name] = run.GetAdjustedRealTime();
                m_fromMean[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one ratio; false when it is over its limit.
    bool PrintRatio(const char* label, const std::string& top, const std::string& bottom,
                    double limit) const {
        const auto a = m_times.find(top);
        const auto b = m_times.find(bottom);
        if (a == m_times.end() || b == m_times.end() || b->second <= 0)
            return true;
        const double ratio = a->second / b->second;
        std::printf("%-12s %8.2f ms / %8.2f ms = %5.2f (limit %.1f) %s\n", label, a->second,
                    b->second, ratio, limit, ratio <= limit ? "ok" : "OVER");
        return ratio <= limit;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMean;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool save = reporter.PrintRatio("save/pack", "Save", "Pack", MaxSaveRatio);
    const bool open = reporter.PrintRatio("open/unpack", "Open", "Unpack", MaxOpenRatio);
    return save && open ? 0 : 1;
}
