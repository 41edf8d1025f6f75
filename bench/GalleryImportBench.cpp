// Importing a gallery export of 2,000 buttons with three actions each (a beep, a delay and a
// learned IR code of 8 bytes) into an empty gallery (unpacking, checking and merging it in
// one transaction) against the same rows inserted directly with bound parameters in one
// transaction: the import may cost at most twice the inserts. Both on database files of the
// embedded engine. The ratio is printed after the runs from the median of the repetitions;
// the exit code is 1 when the CPU-time ratio is over its limit.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "BenchProgram.h"
#include "Compression.h"
#include "GalleryBitmapStore.h"
#include "GalleryExport.h"
#include "GalleryImportStage.h"
#include "GalleryImporter.h"
#include "GallerySql.h"
#include "SqliteFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double MaxRatio = 2.0;
constexpr int Buttons = 2000;
constexpr int CodeBytes = 8;

void Abort(const std::string& reason) {
    BenchDatabase::Abort("gallery_import_bench", reason);
}

// Every row of the gallery of 2,000 buttons, inserted with statements prepared once. The
// rows a merge into an empty gallery makes, with the same identifiers.
void InsertRows(QSqlDatabase& database) {
    QSqlQuery category(database), group(database), button(database), place(database),
        action(database), link(database), code(database), codeLink(database);
    bool ok =
        category.prepare("INSERT INTO CATEGORIES (CAT_ID, CAT_NAME) VALUES (?, ?)") &&
        group.prepare("INSERT INTO GRP_CAT (GC_ID, GC_GRP_ID, GC_CAT_ID) VALUES (?, ?, ?)") &&
        button.prepare("INSERT INTO BUTTONS (BUT_ID, BUT_LABEL, BUT_WIDTH, BUT_HEIGHT,"
                       " BUT_FONTSIZE, BUT_GID, BUT_FUNCTION_ID, BUT_CLR_ACT_TEXT_RELEASED,"
                       " BUT_CLR_ACT_TEXT_PRESSED, BUT_CLR_IACT_TEXT_RELEASED,"
                       " BUT_CLR_IACT_TEXT_PRESSED, BUT_CLR_ACT_BACK_RELEASED,"
                       " BUT_CLR_ACT_BACK_PRESSED, BUT_CLR_IACT_BACK_RELEASED,"
                       " BUT_CLR_IACT_BACK_PRESSED, BUT_BMP_ACT_RELEASED, BUT_BMP_ACT_PRESSED,"
                       " BUT_BMP_IACT_RELEASED, BUT_BMP_IACT_PRESSED) VALUES (?, ?, ?, ?, ?,"
                       " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
        place.prepare("INSERT INTO CAT_BUT (CBU_ID, CBU_CAT_ID, CBU_BUT_ID, CBU_ORDERNR)"
                      " VALUES (?, ?, ?, ?)") &&
        action.prepare("INSERT INTO ACTIONS (ACT_ID, ACT_TYPE, ACT_ORDERNR, ACT_IRCODE_TYPE,"
                       " ACT_DURATION_TYPE, ACT_FREQUENCY, ACT_DURATION, ACT_VOLUME) VALUES"
                       " (?, ?, ?, ?, ?, ?, ?, ?)") &&
        link.prepare("INSERT INTO BUT_ACT (BUT_ACT_ID, BA_BUT_ID, BA_ACT_ID) VALUES (?, ?, ?)") &&
        code.prepare("INSERT INTO CODES (COD_ID, COD_CODE) VALUES (?, ?)") &&
        codeLink.prepare("INSERT INTO ACT_COD (ACO_ID, ACO_ACT_ID, ACO_COD_ID, ACO_ORDERNR)"
                         " VALUES (?, ?, ?, ?)");
    const auto run = [&ok](QSqlQuery& query, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        ok = ok && query.exec();
    };
    run(category, {0, QStringLiteral("Keys")});
    run(group, {0, 1, 0});
    int actionId = 0, codeId = 0;
    for (int b = 0; b < Buttons; ++b) {
        run(button, {b, QStringLiteral("Key %1").arg(b), 40, 20, 12, -1, -1, 0, 0, 0, 0, 1, 2, 3, 4,
                     -1, -1, -1, -1});
        run(place, {b, 0, b, b});
        for (int a = 0; a < 3; ++a, ++actionId) {
            run(link, {actionId, b, actionId});
            const int type = a == 0 ? 2 : a == 1 ? 3 : 0;
            run(action, {actionId, type, a, a == 2 ? 2 : 0, 0, a == 0 ? 800 : 0, a == 1 ? 0.5 : 5.0,
                         a == 0 ? 50.0 : 0.0});
            for (int c = 0; a == 2 && c < CodeBytes; ++c, ++codeId) {
                run(code, {codeId, (b + c) % 256});
                run(codeLink, {codeId, actionId, codeId, c});
            }
        }
    }
    if (!ok)
        Abort("cannot insert the rows");
}

// The empty gallery, the export file of the full one, in a temporary folder; made once.
class CGalleryBenchData {
public:
    static CGalleryBenchData& Get() {
        static CGalleryBenchData data;
        return data;
    }
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // A fresh empty gallery at Path("gallery.db").
    void ResetGallery() const {
        QFile::remove(m_dir.filePath("gallery.db"));
        if (!QFile::copy(m_dir.filePath("empty.db"), m_dir.filePath("gallery.db")))
            Abort("cannot copy the empty gallery");
        CAppPaths::CleanUpDir(Path("Import"));
    }

private:
    CGalleryBenchData() {
        MakeEmpty(Path("empty.db"));
        MakeEmpty(Path("full.db"));
        CSqliteFile full;
        std::string error;
        if (!full.Open(Path("full.db"), false, error))
            Abort(error);
        full.Database().transaction();
        InsertRows(full.Database());
        full.Database().commit();
        CGallerySql sql(full.Database());
        if (!CGalleryExport::Write(sql, Path("Bitmaps"), Path("full.gef"), error))
            Abort(error);
    }
    static void MakeEmpty(const std::string& path) {
        std::string error;
        if (!BenchDatabase::MakeEmptyGallery(path, error))
            Abort("cannot make " + path + ": " + error);
    }
    QTemporaryDir m_dir;
};

// An empty gallery made outside the timing, then opened.
void OpenEmpty(benchmark::State& state, CSqliteFile& gallery) {
    const CGalleryBenchData& data = CGalleryBenchData::Get();
    state.PauseTiming();
    data.ResetGallery();
    state.ResumeTiming();
    std::string error;
    if (!gallery.Open(data.Path("gallery.db"), false, error))
        Abort(error);
}

void Import(benchmark::State& state) {
    const CGalleryBenchData& data = CGalleryBenchData::Get();
    for (auto _ : state) {
        CSqliteFile gallery;
        OpenEmpty(state, gallery);
        std::string error;
        if (!CCompression::Extract(data.Path("full.gef"), data.Path("Import"), nullptr))
            Abort("cannot unpack");
        CGallerySql sql(gallery.Database());
        CGalleryBitmapStore files(sql, data.Path("Bitmaps"));
        CGalleryImportStage stage(data.Path("Import"));
        if (!stage.Open(error) ||
            !CGalleryImporter(sql, files, stage).Run(CGalleryImporter::Mode::Merge))
            state.SkipWithError("the import failed");
    }
}

void DirectInserts(benchmark::State& state) {
    for (auto _ : state) {
        CSqliteFile gallery;
        OpenEmpty(state, gallery);
        gallery.Database().transaction();
        InsertRows(gallery.Database());
        if (!gallery.Database().commit())
            state.SkipWithError("the commit failed");
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
}

BENCHMARK(Import)->Apply(Configure);
BENCHMARK(DirectInserts)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return RunRatioBenchmarks(argc, argv,
                              {{"import/direct inserts", "Import", "DirectInserts", MaxRatio}});
}
