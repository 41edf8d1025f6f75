// Saving and opening a large configuration, against packing and unpacking the same files
// with the ZIP container alone: the ratios show what the model and the XML document cost on
// top of the archive. Both work from memory (a save packs the files it has just made, an open
// reads the archive's files where they were inflated), so saving should stay within 1.2 times
// packing and opening within unpacking into a folder. The ratios are printed after the runs, from
// the median of the repetitions, in real time and in CPU time (all threads, kernel time included);
// the exit code is 1 when a CPU-time ratio is over its limit, as real time on a shared machine also
// counts the waits for other programs' disk and processor use.
#include "AppContext.h"
#include "AppPaths.h"
#include "BenchProgram.h"
#include "Compression.h"
#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "LargeConfiguration.h"
#include "ScriptedPrompt.h"
#include "ZcfArchiveSource.h"
#include "ZcfReader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace {

constexpr double MaxSaveRatio = 1.2;
constexpr double MaxOpenRatio = 1.0;

// The generated configuration, saved once so that every benchmark finds its files whatever
// the filter runs.
class CBenchData : public CLargeConfiguration {
public:
    static CBenchData& Get() {
        static CBenchData data;
        return data;
    }

    const std::string& Header() const { return m_header; }
    // Bytes of the files a save writes: the document and its bitmap files.
    std::int64_t SourceBytes() const { return m_sourceBytes; }

private:
    CBenchData() : m_header(CFactoryVorn::TypeHeader(Document())) {
        // The files a save packs, in a folder for the container alone, and the saved file.
        CFactoryVorn factory;
        factory.SetWorkFolder(Path("save-work"));
        if (!factory.SaveArchitecture(&Document(), 0, "", false) ||
            !factory.SaveArchitecture(&Document(), 1, Path("saved.zcf"), false))
            std::abort();
        QDirIterator files(QString::fromStdString(Path("save-work")), QDir::Files,
                           QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            m_sourceBytes += QFileInfo(files.next()).size();
            ++count;
        }
        std::printf("Configuration: %d files, %.1f MB to pack (document %.1f MB), ZCF %.1f MB, "
                    "%d pooled bitmaps\n",
                    count, m_sourceBytes / 1e6, factory.GetDocumentText().size() / 1e6,
                    QFileInfo(QString::fromStdString(Path("saved.zcf"))).size() / 1e6,
                    Document().GetNrOfBitmaps());
    }

    std::string m_header;
    std::int64_t m_sourceBytes = 0;
};

// Saves again and again through the work folder: packed into the file (format 1) or not. Each
// save has a writer of its own, as in the editor, so its sections grow from nothing every time.
void SaveAs(benchmark::State& state, int format) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        CFactoryVorn factory;
        factory.SetWorkFolder(data.Path("save-work"));
        if (!factory.SaveArchitecture(&data.Document(), format, data.Path("saved.zcf"), false)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * data.SourceBytes());
}

// The whole save into a configuration file: document, bitmap files and the archive.
void Save(benchmark::State& state) {
    SaveAs(state, 1);
}

// The save of a download or of the emulator: the document and bitmap files written into the
// work folder, not packed. Again and again into one folder, whose bitmap files are then
// rewritten only where they changed.
void WriteWorkFolder(benchmark::State& state) {
    SaveAs(state, 0);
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

// The whole open: reading the archive, the document and its pictures. The document is built
// in the timed part and destroyed outside it.
void Open(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    data.TimeOpens(state, "saved.zcf");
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

// What every open pays before it reads a single item: the archive's files inflated into memory,
// the document's marks counted and the document parsed in place. Against Unpack it shows how
// much of the open/unpack limit is left for reading the model.
void InflateAndParse(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        CZcfArchiveSource source;
        std::string text;
        if (!source.Open(data.Path("saved.zcf")) || !source.ReadDocument(text)) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(CZcfReader::CountItemMarks(text));
        pugi::xml_document dom;
        if (!dom.load_buffer_inplace(text.data(), text.size(), CZcfReader::ParseOptions)) {
            state.SkipWithError("parse failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * data.SourceBytes());
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(3);
}

BENCHMARK(Save)->Apply(Configure);
BENCHMARK(WriteWorkFolder)->Apply(Configure);
BENCHMARK(Pack)->Apply(Configure);
BENCHMARK(Open)->Apply(Configure);
BENCHMARK(Unpack)->Apply(Configure);
BENCHMARK(InflateAndParse)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    return RunRatioBenchmarks(argc, argv,
                              {{"save/pack", "Save", "Pack", MaxSaveRatio},
                               {"open/unpack", "Open", "Unpack", MaxOpenRatio},
                               {"inflate+parse/unpack", "InflateAndParse", "Unpack", MaxOpenRatio,
                                CRatioReporter::Judge::CpuTime, false}});
}
