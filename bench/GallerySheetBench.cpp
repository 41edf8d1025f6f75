// Opening the gallery window on a category of 10,000 pictures until its first screen of
// thumbnails is painted, against reading every thumbnail of the category: the window may
// cost at most a tenth of that. The gallery is a database file of the embedded engine
// reached through its ODBC data source, as the editor reaches it; the pictures are small
// BMP files in the gallery's bitmap folder. The exit code is 1 when the ratio is over.
#include "AppContext.h"
#include "BenchDatabase.h"
#include "BenchProgram.h"
#include "BmpWriter.h"
#include "CeDatabase.h"
#include "FactoryGallery.h"
#include "GallerySheetModel.h"
#include "NoFileDocumentIO.h"
#include "PropShtGallery.h"
#include "ScriptedPrompt.h"
#include "SqliteFile.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double MaxRatio = 0.1;
constexpr int Pictures = 10000;

void Abort(const std::string& reason) {
    BenchDatabase::Abort("gallery_sheet_bench", reason);
}

// The gallery of 10,000 pictures in one category, its data source and its context; made once.
class CSheetBenchData {
public:
    static CSheetBenchData& Get() {
        static CSheetBenchData data;
        return data;
    }
    CFactoryGallery& Gallery() { return *m_gallery; }
    CAppContext& App() { return m_app; }

private:
    CSheetBenchData() : m_app(m_prompt, nullptr, m_io) {
        const std::string database = Path("gallery.db");
        MakeGallery(database);
        std::string error;
        if (!BenchDatabase::WriteDataSource(Path("odbc.ini"), "ZT4700_EDIT_GALLERY", database,
                                            error))
            Abort(error);
        m_database = std::make_unique<CCeDatabase>(m_prompt);
        m_gallery =
            std::make_unique<CFactoryGallery>(*m_database, m_prompt, nullptr, Path("Bitmaps"));
    }
    std::string Path(const std::string& name) const {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }
    // The rows and files a gallery of that many pictures holds.
    void MakeGallery(const std::string& path) {
        CSqliteFile file;
        std::string error;
        if (!BenchDatabase::MakeEmptyGallery(path, error) || !file.Open(path, false, error))
            Abort("cannot make the gallery: " + error);
        QDir().mkpath(QString::fromStdString(Path("Bitmaps")));
        QSqlDatabase& db = file.Database();
        db.transaction();
        QSqlQuery query(db);
        bool ok = query.exec("INSERT INTO CATEGORIES (CAT_ID, CAT_NAME) VALUES (0, 'Icons')") &&
                  query.exec("INSERT INTO GRP_CAT (GC_ID, GC_GRP_ID, GC_CAT_ID) VALUES (0, 0, 0)");
        QSqlQuery bitmap(db), member(db);
        ok =
            ok && bitmap.prepare("INSERT INTO BITMAPS (BMP_ID, BMP_FILENAME) VALUES (?, ?)") &&
            member.prepare("INSERT INTO CAT_BMP (CBM_ID, CBM_CAT_ID, CBM_BMP_ID) VALUES (?, 0, ?)");
        for (int i = 0; ok && i < Pictures; ++i) {
            const std::string name = "bmp" + std::to_string(i) + ".bmp";
            const auto grey = std::uint8_t(i % 256);
            const CBmpWriter::Grid grid(32, std::vector<CBmpWriter::Rgb>(48, {grey, grey, grey}));
            ok = CBmpWriter::WriteFile(Path("Bitmaps/" + name), grid, 24);
            bitmap.bindValue(0, i);
            bitmap.bindValue(1, QString::fromStdString(name));
            member.bindValue(0, i);
            member.bindValue(1, i);
            ok = ok && bitmap.exec() && member.exec();
        }
        if (!ok || !db.commit())
            Abort("cannot fill the gallery");
    }

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
    CNoFileDocumentIO m_io;
    CAppContext m_app;
    std::unique_ptr<CCeDatabase> m_database;
    std::unique_ptr<CFactoryGallery> m_gallery;
};

// The window shown and painted once: what the user waits for.
void OpenSheet(benchmark::State& state) {
    CSheetBenchData& data = CSheetBenchData::Get();
    for (auto _ : state) {
        CGallerySheetModel model(data.Gallery(), data.App());
        CPropShtGallery sheet(model, data.App().GetPrompt(), nullptr);
        sheet.show();
        const QImage shown = sheet.grab().toImage();
        benchmark::DoNotOptimize(shown);
        state.counters["thumbnails"] = model.GetLoadedThumbnails();
        if (model.GetRowCount(CGallerySheetModel::BitmapTab) != Pictures ||
            model.GetLoadedThumbnails() == 0)
            state.SkipWithError("the window did not show the pictures");
    }
}

// Every thumbnail of the category read, as a window reading them all up front would.
void LoadAll(benchmark::State& state) {
    CSheetBenchData& data = CSheetBenchData::Get();
    for (auto _ : state) {
        CGallerySheetModel model(data.Gallery(), data.App());
        model.Reload();
        for (int row = 0; row < model.GetRowCount(CGallerySheetModel::BitmapTab); ++row)
            benchmark::DoNotOptimize(model.GetThumbnail(CGallerySheetModel::BitmapTab, row));
        if (model.GetLoadedThumbnails() != Pictures)
            state.SkipWithError("not every picture was read");
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
}

BENCHMARK(OpenSheet)->Apply(Configure);
BENCHMARK(LoadAll)->Apply(Configure);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunRatioBenchmarks(
        argc, argv, {{"first thumbnails/all thumbnails", "OpenSheet", "LoadAll", MaxRatio}});
}
