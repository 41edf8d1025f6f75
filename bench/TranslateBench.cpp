// Translating a large configuration into the remote's device binary and back, against saving
// the same configuration as a ZCF file. Translating to the binary (reading the configuration
// document of the work folder with its pictures, and writing the binary) should take no
// longer than saving; the ratio is printed after the runs. Encode and Decode show the binary's
// own share: the configuration already in memory to bytes, and bytes to a configuration.
#include "AppContext.h"
#include "BenchProgram.h"
#include "ConfigurationGenerator.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "LargeConfiguration.h"
#include "ScriptedPrompt.h"
#include "Translator.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double MaxTranslateRatio = 1.0;

// The generated configuration, its configuration document in a work folder and its binary,
// made once whatever benchmarks the filter runs.
class CBenchData : public CLargeConfiguration {
public:
    static CBenchData& Get() {
        static CBenchData data;
        return data;
    }

    const std::vector<std::uint8_t>& Binary() const { return m_binary; }

private:
    CBenchData() {
        CFactoryVorn factory;
        factory.SetWorkFolder(Path("work"));
        if (!factory.SaveArchitecture(&Document(), 0, "", false) ||
            !ZT4700_Translate(Path("work/zazadazudi.xml"), Path("work/zazadazudi.cf"), 1, 0))
            std::abort();
        std::ifstream file(Path("work/zazadazudi.cf"), std::ios::binary);
        m_binary.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        std::printf("Configuration: document %.1f MB, %d pooled bitmaps; device binary %.1f kB\n",
                    factory.GetDocumentText().size() / 1e6, Document().GetNrOfBitmaps(),
                    m_binary.size() / 1e3);
    }

    std::vector<std::uint8_t> m_binary;
};

// The whole save as a ZCF file: document, bitmap files and the archive. Each save has a writer
// of its own, as in the editor.
void SaveZcf(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        CFactoryVorn factory;
        factory.SetWorkFolder(data.Path("save-work"));
        if (!factory.SaveArchitecture(&data.Document(), 1, data.Path("saved.zcf"), false))
            state.SkipWithError("save failed");
    }
}

// The configuration document of the work folder to the device binary beside it.
void ToBinary(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        if (!ZT4700_Translate(data.Path("work/zazadazudi.xml"), data.Path("work/zazadazudi.cf"), 1,
                              0))
            state.SkipWithError(CTranslator::GetLastError().c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.Binary().size()));
}

// The device binary back to a configuration document with its Bitmaps folder.
void ToDocument(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        if (!ZT4700_Translate(data.Path("work/zazadazudi.cf"), data.Path("up/zazadazudi.xml"), 0,
                              0))
            state.SkipWithError(CTranslator::GetLastError().c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.Binary().size()));
}

// The configuration in memory to the binary's bytes.
void Encode(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        if (!CDeviceBinaryWriter().Encode(data.Document(), false, bytes))
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The binary's bytes to a configuration in memory; the document is destroyed untimed.
void Decode(benchmark::State& state) {
    CBenchData& data = CBenchData::Get();
    for (auto _ : state) {
        auto document = std::make_unique<CDocVorn>(data.App());
        if (!CDeviceBinaryReader().Decode(data.Binary().data(), data.Binary().size(), *document))
            state.SkipWithError("decode failed");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

// The two compared run three times each and are compared by their medians; on a busy machine,
// add --benchmark_enable_random_interleaving=true so that both see the same load.
BENCHMARK(SaveZcf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0)->Repetitions(3);
BENCHMARK(ToBinary)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0)->Repetitions(3);
BENCHMARK(ToDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(Encode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(Decode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    return RunRatioBenchmarks(argc, argv,
                              {{"translate/save", "ToBinary", "SaveZcf", MaxTranslateRatio}});
}
