// Opening the "Add IR Code" database dialog's logic (the data source opened, the stored ids
// translated, the lists of device types, brands, code sets and functions loaded with their
// entries chosen, the data source closed) against the same queries run alone on an IR code
// database of 60,000 functions, where the chosen brand holds 1,000 code sets of 50 functions
// each (as a collection of imported remotes does): the logic may cost at most a tenth more
// than its queries. The ratio is printed after the runs from the median of the repetitions;
// the exit code is 1 when the CPU-time ratio is over its limit.
#include "AddIRCodeLogic.h"
#include "BenchDatabase.h"
#include "BenchProgram.h"
#include "CeDatabase.h"
#include "IrCodeDatabase.h"
#include "IrCodeRows.h"
#include "ScriptedPrompt.h"
#include "SqlScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double MaxRatio = 1.10;
constexpr const char* Connect = "ODBC;DSN=QM140DAT";
constexpr int Devices = 10, BrandsPerDevice = 10, CodeSetsPerBrand = 2, FunctionsPerCodeSet = 50;
// The brand of device type 1 that the dialog opens on, with its many code sets.
constexpr int LargeBrand = 5000, LargeBrandCodeSets = 1000;

// Adds a code set of 50 functions of its own to a device-brand row; published ids are
// internal keys + 1000.
void AddCodeSet(CIrCodeRows& rows, int deviceBrand, int& codeSetBrand, int& function) {
    ++codeSetBrand;
    rows.codeSets.push_back(
        {codeSetBrand, codeSetBrand + 1000, "Code set " + std::to_string(codeSetBrand)});
    rows.codeSetBrands.push_back({codeSetBrand, deviceBrand, codeSetBrand});
    for (int f = 0; f < FunctionsPerCodeSet; ++f) {
        ++function;
        rows.functions.push_back(
            {function, function + 1000, "Function " + std::to_string(function)});
        rows.functionCodeSets.push_back({codeSetBrand, function});
    }
}

// Device type d has brands d*10.., each with two code sets of 50 functions of their own
// (200 code-set-brands), and device type 1 also the large brand with 1,000 code sets:
// 1,200 x 50 = 60,000 functions. The large brand's code sets come first, so that its first
// code set has published id 1001.
CIrCodeRows LargeRows() {
    CIrCodeRows rows;
    int codeSetBrand = 0, function = 0;
    rows.brands.push_back({LargeBrand, LargeBrand + 1000, "Large brand"});
    rows.deviceBrands.push_back({LargeBrand, 1, LargeBrand});
    for (int c = 0; c < LargeBrandCodeSets; ++c)
        AddCodeSet(rows, LargeBrand, codeSetBrand, function);
    for (int d = 1; d <= Devices; ++d) {
        rows.devices.push_back({d, d + 1000, "Device type " + std::to_string(d)});
        for (int b = 0; b < BrandsPerDevice; ++b) {
            const int brand = d * BrandsPerDevice + b;
            rows.brands.push_back({brand, brand + 1000, "Brand " + std::to_string(brand)});
            rows.deviceBrands.push_back({brand, d, brand});
            for (int c = 0; c < CodeSetsPerBrand; ++c)
                AddCodeSet(rows, brand, codeSetBrand, function);
        }
    }
    return rows;
}

// The data source QM140DAT over a database file in a temporary folder, made once.
class CIrBenchData {
public:
    static CIrBenchData& Get() {
        static CIrBenchData data;
        return data;
    }
    CScriptedPrompt prompt;
    CCeDatabase database{prompt};

private:
    CIrBenchData() {
        const std::string file = m_dir.filePath("QM140DAT.db").toStdString();
        QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly);
        CSqlScript schema;
        std::string error;
        if (!BenchDatabase::WriteDataSource(m_dir.filePath("odbc.ini").toStdString(), "QM140DAT",
                                            file, error) ||
            !schema.Load(BENCH_SCHEMA_FILE, error) || !database.OpenDatabase(Connect) ||
            !schema.Run(*database.GetDatabase(), error) ||
            !LargeRows().Insert(*database.GetDatabase(), error))
            BenchDatabase::Abort("ir_database_bench", error);
        database.CloseDatabase();
    }
    QTemporaryDir m_dir;
};

CExtendedData StoredIds() {
    CExtendedData data;
    data.SetDeviceId(CDeviceID(1001));
    data.SetBrandId(CBrandID(LargeBrand + 1000));
    data.SetCodeSetId(CCodeSetID(1001));
    return data;
}

void DialogLogic(benchmark::State& state) {
    CIrBenchData& data = CIrBenchData::Get();
    for (auto _ : state) {
        CAddIRCodeLogic logic(data.database, Connect, true);
        logic.Show(StoredIds(), CFunctionID(1025));
        if (logic.GetFunctions().GetKey() != 25 || !logic.GetFailure().empty() ||
            logic.GetCodeSets().GetNrOfEntries() != LargeBrandCodeSets)
            state.SkipWithError("wrong lists");
        logic.Cancel();
    }
}

void BareQueries(benchmark::State& state) {
    CIrBenchData& data = CIrBenchData::Get();
    for (auto _ : state) {
        data.database.OpenDatabase(Connect);
        CIrCodeDatabase queries(data.database);
        const CIrCodeDatabase::Ids keys =
            queries.FindInternalKeys({1001, LargeBrand + 1000, 1001, 1025});
        benchmark::DoNotOptimize(queries.GetDevices());
        benchmark::DoNotOptimize(queries.GetBrands(keys.device));
        if (queries.GetCodeSets(keys.device, keys.brand).size() != LargeBrandCodeSets)
            state.SkipWithError("wrong lists");
        if (queries.GetFunctions(keys.device, keys.brand, keys.codeSet).size() != 50)
            state.SkipWithError("wrong lists");
        data.database.CloseDatabase();
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
}

BENCHMARK(DialogLogic)->Apply(Configure);
BENCHMARK(BareQueries)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return RunRatioBenchmarks(argc, argv,
                              {{"dialog logic/queries", "DialogLogic", "BareQueries", MaxRatio}});
}
