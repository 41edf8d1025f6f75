// libFuzzer target: arbitrary bytes as a gallery export file (".gef"), imported into a small
// gallery of the embedded engine the way the editor imports one: the archive and its comment
// checked, unpacked into the import folder, its database and bitmaps checked, then merged or
// replaced in one transaction. The first byte of an input chooses the mode (odd: Replace); the
// export file is the rest, so every seed begins with that byte. A refused or failed import must
// leave the gallery's rows and bitmap files exactly as they were; a successful one must leave
// every bitmap row with its file. Nothing may appear in the sandbox outside the gallery and
// import folders.
//
// An export's tables may hold fewer rows here than in the editor, so that seeds within the
// input length reach that limit too; every input must end within the time bound.
//
// Needs the SQLite3 ODBC driver and the shipped schema script beside the program.

#include "AppPaths.h"
#include "Compression.h"
#include "FuzzStages.h"
#include "GalleryBitmapStore.h"
#include "GalleryImportGuard.h"
#include "GalleryImportStage.h"
#include "GalleryImporter.h"
#include "GallerySchema.h"
#include "GallerySql.h"
#include "RecSetGalBitmaps.h"
#include "SqlScript.h"
#include "SqliteFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void CheckAt(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_gallery_import: check failed at line %d\n", line);
        std::abort();
    }
}
#define Check(condition) CheckAt((condition), __LINE__)

// The sandbox: the input, the gallery database with its bitmaps, the import folder, and a
// pristine copy of the empty gallery each run starts from.
struct Sandbox {
    QTemporaryDir dir;
    std::string Path(const char* relative) const { return dir.filePath(relative).toStdString(); }

    Sandbox() {
        Check(dir.isValid());
        CSqlScript schema;
        std::string error;
        const std::string script = CAppPaths::FindShippedFile("schema/gallery.sql");
        Check(!script.empty() && schema.Load(script, error));
        QFile(dir.filePath("pristine.db")).open(QIODevice::WriteOnly);
        CSqliteFile database;
        Check(database.Open(Path("pristine.db"), true, error));
        Check(schema.Run(database.Database(), error));
    }

    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

Sandbox* sandbox = nullptr;

constexpr std::int64_t MaxRows = 2000;
constexpr std::chrono::milliseconds MaxTime{20000};

std::string Rows(CGallerySql& sql) {
    std::string text;
    Check(CGallerySchema::Dump(sql, text));
    return text;
}

bool Import(CGallerySql& gallery, CGalleryBitmapStore& files, const std::string& input,
            CGalleryImporter::Mode mode) {
    std::vector<CCompression::File> nothing;
    if (!CCompression::Read(input, nothing, [](const std::string&) { return false; }))
        return false;
    if (!QString::fromLatin1(CCompression::GetGlobalComment(input).c_str())
             .startsWith("V_1", Qt::CaseInsensitive))
        return false;
    CFuzzStages::Reached("archive accepted");
    const std::string folder = sandbox->Path("Import");
    CAppPaths::CleanUpDir(folder);
    if (!CCompression::Extract(input, folder, nullptr, 8ull * 1024 * 1024))
        return false;
    CGalleryImportStage stage(folder);
    CGalleryImportGuard guard({MaxRows, MaxTime});
    std::string reason;
    if (!stage.Open(reason, guard)) {
        // Refused once the database was open: the checks of its schema and rows ran.
        if (reason.rfind(CGalleryImportStage::DatabaseName, 0) == 0 &&
            reason.find("cannot be opened") == std::string::npos &&
            reason.find("is not a database") == std::string::npos)
            CFuzzStages::Reached("database refused");
        return false;
    }
    CFuzzStages::Reached("database accepted");
    const bool imported = CGalleryImporter(gallery, files, stage).Run(mode, guard);
    if (imported)
        CFuzzStages::Reached("imported");
    return imported;
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"imported", "database refused"};

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    sandbox = new Sandbox;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto mode = data[0] & 1 ? CGalleryImporter::Mode::Replace : CGalleryImporter::Mode::Merge;
    QFile input(QString::fromStdString(sandbox->Path("input.gef")));
    Check(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Check(input.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) ==
          qint64(size - 1));
    input.close();
    QFile::remove(QString::fromStdString(sandbox->Path("gallery.db")));
    Check(QFile::copy(QString::fromStdString(sandbox->Path("pristine.db")),
                      QString::fromStdString(sandbox->Path("gallery.db"))));
    QDir(QString::fromStdString(sandbox->Path("Bitmaps"))).removeRecursively();
    const QStringList entries = sandbox->Entries();

    bool imported = false;
    {
        CSqliteFile database;
        std::string error;
        Check(database.Open(sandbox->Path("gallery.db"), false, error));
        CGallerySql gallery(database.Database());
        CGalleryBitmapStore files(gallery, sandbox->Path("Bitmaps"));
        const std::string before = Rows(gallery);
        imported = Import(gallery, files, sandbox->Path("input.gef"), mode);
        if (!imported) {
            Check(Rows(gallery) == before);
            Check(QDir(QString::fromStdString(sandbox->Path("Bitmaps")))
                      .entryList(QDir::Files | QDir::Hidden)
                      .isEmpty());
        } else {
            std::vector<GalleryBitmapRow> rows;
            Check(CRecSetGalBitmaps(gallery).ListRows(rows));
            for (const GalleryBitmapRow& row : rows)
                Check(QFile::exists(QString::fromStdString(files.PathOf(row.fileName))));
        }
    }
    CAppPaths::CleanUpDir(sandbox->Path("Import"));
    QStringList after = sandbox->Entries();
    after.removeAll("Import");
    after.removeAll("Bitmaps");
    QStringList expected = entries;
    expected.removeAll("Import");
    expected.removeAll("Bitmaps");
    Check(after == expected);
    return 0;
}
