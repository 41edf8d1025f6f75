/*
 * Builds a gallery export in a temporary folder and compresses that folder into path with the
 * format Comment. Inside one transaction of the gallery, it makes a fresh database file from the
 * shipped schema script and copies every gallery row into it. In the same transaction, it copies
 * each bitmap file into a folder beside the database. Each step reports failure through reason,
 * and Write falls back to the runner's last error when a failing step left reason empty.
 */
#include "GalleryExport.h"

#include "AppPaths.h"
#include "Compression.h"
#include "GalleryBitmapStore.h"
#include "GalleryImportStage.h"
#include "GallerySchema.h"
#include "GallerySql.h"
#include "RecSetGalBitmaps.h"
#include "SqlScript.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

bool CGalleryExport::FillDatabase(CGallerySql& gallery, const std::string& file,
                                  std::string& reason) {
    // Opening for writing creates the file, or empties one already there, so the schema script
    // runs on an empty file.
    QFile empty(QString::fromStdString(file));
    if (!empty.open(QIODevice::WriteOnly)) {
        reason = "cannot make " + file + ": " + empty.errorString().toStdString();
        return false;
    }
    empty.close();
    CSqlScript schema;
    const std::string script = CAppPaths::FindShippedFile("schema/gallery.sql");
    if (script.empty()) {
        reason = "the shipped file schema/gallery.sql is missing";
        return false;
    }
    CSqliteFile database;
    if (!schema.Load(script, reason) || !database.Open(file, true, reason) ||
        !schema.Run(database.Database(), reason))
        return false;
    CGallerySql target(database.Database());
    // The reason is taken from the target runner's last error.
    if (!CGallerySchema::CopyRows(gallery, target)) {
        reason = target.GetLastError();
        return false;
    }
    return true;
}

bool CGalleryExport::CopyBitmaps(CGallerySql& gallery, const std::string& bitmapFolder,
                                 const std::string& target, std::string& reason) {
    std::vector<GalleryBitmapRow> rows;
    if (!CRecSetGalBitmaps(gallery).ListRows(rows)) {
        reason = gallery.GetLastError();
        return false;
    }
    if (!QDir().mkpath(QString::fromStdString(target))) {
        reason = "cannot make the folder " + target;
        return false;
    }
    CGalleryBitmapStore source(gallery, bitmapFolder);
    for (const GalleryBitmapRow& row : rows) {
        const QString from = QString::fromStdString(source.PathOf(row.fileName));
        const QString to = QDir(QString::fromStdString(target))
                               .filePath(QString::fromLatin1(row.fileName.c_str()));
        // A name that is not plain is refused before the copy is tried.
        if (!CGalleryBitmapStore::IsPlainName(row.fileName) || !QFile::copy(from, to)) {
            reason = "cannot copy the bitmap file " + from.toStdString();
            return false;
        }
    }
    return true;
}

bool CGalleryExport::Write(CGallerySql& gallery, const std::string& bitmapFolder,
                           const std::string& path, std::string& reason) {
    // The temporary folder and everything in it are removed when stage goes out of scope, on
    // success as on failure.
    QTemporaryDir stage;
    if (!stage.isValid()) {
        reason = "cannot make a temporary folder: " + stage.errorString().toStdString();
        return false;
    }
    const QDir folder(stage.path());
    // FillDatabase and CopyBitmaps share one transaction, so the rows and the bitmap list come
    // from one state of the gallery. CopyBitmaps is skipped once FillDatabase fails.
    const bool read = gallery.Transaction([&] {
        return FillDatabase(gallery,
                            folder.filePath(CGalleryImportStage::DatabaseName).toStdString(),
                            reason) &&
               CopyBitmaps(gallery, bitmapFolder,
                           folder.filePath(CGalleryImportStage::BitmapsName).toStdString(), reason);
    });
    if (!read) {
        // A step that failed inside the runner leaves reason empty, so the runner's last error is
        // used instead.
        if (reason.empty())
            reason = gallery.GetLastError();
        return false;
    }
    // The whole stage folder, with the database file and the bitmaps folder, becomes the archive.
    if (!CCompression::Compress(stage.path().toStdString(), path, Comment)) {
        reason = CCompression::GetWriteError();
        return false;
    }
    return true;
}
