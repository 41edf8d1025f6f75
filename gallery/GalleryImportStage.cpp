/*
 * Opens an unpacked export folder for the import. It finds the database file by name without
 * regard to case, checks its header, opens it, and runs CGalleryExportCheck on it. It then checks
 * each bitmap row against the files in the bitmaps folder. Any failure closes the database again,
 * so Sql is usable only after Open returned true, and BitmapPath later finds each picture's file.
 */
#include "GalleryImportStage.h"

#include "GalleryBitmapStore.h"
#include "GalleryExportCheck.h"
#include "GalleryImportGuard.h"
#include "RecSetGalBitmaps.h"

#include <QDir>

CGalleryImportStage::CGalleryImportStage(std::string folder) : m_folder(std::move(folder)) {}

std::string CGalleryImportStage::FindNoCase(const std::string& folder, const std::string& name) {
    const QDir dir(QString::fromStdString(folder));
    // fromLatin1 turns each byte of the name into one character, so the comparison works on the
    // bytes the row holds.
    const QString wanted = QString::fromLatin1(name.data(), qsizetype(name.size()));
    for (const QString& entry :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry).toStdString();
    }
    return {};
}

bool CGalleryImportStage::Open(std::string& reason) {
    CGalleryImportGuard guard;
    return Open(reason, guard);
}

bool CGalleryImportStage::Open(std::string& reason, CGalleryImportGuard& guard) {
    // Any database opened before is closed first, so a second Open starts from nothing.
    Close();
    const std::string database = FindNoCase(m_folder, DatabaseName);
    if (database.empty()) {
        reason = std::string("it holds no gallery database (") + DatabaseName + ")";
        return false;
    }
    // The header is checked before opening, so a file that is not a database gets its own plain
    // message.
    if (!CSqliteFile::HasDatabaseHeader(database)) {
        reason = std::string(DatabaseName) + " is not a database of the embedded engine (SQLite)";
        return false;
    }
    std::string error;
    if (!m_file.Open(database, false, error)) {
        reason = std::string(DatabaseName) + " cannot be opened: " + error;
        return false;
    }
    // The runner works on the file's connection, which is why Close resets it before closing the
    // file.
    m_sql = std::make_unique<CGallerySql>(m_file.Database());
    if (!CGalleryExportCheck::Check(*m_sql, guard)) {
        // When the guard stopped the checks, its reason replaces the runner's error; for example,
        // a cancel gives "the import was cancelled".
        const std::string stopped = guard.StopReason();
        reason =
            stopped.empty() ? std::string(DatabaseName) + " is " + m_sql->GetLastError() : stopped;
        Close();
        return false;
    }
    // An empty result means there is no bitmaps folder, so every bitmap row the database names
    // then fails as missing.
    m_bitmaps = FindNoCase(m_folder, BitmapsName);
    if (!CheckBitmaps(reason, guard)) {
        Close();
        return false;
    }
    return true;
}

void CGalleryImportStage::Close() {
    m_sql.reset();
    m_file.Close();
}

std::string CGalleryImportStage::BitmapPath(const std::string& fileName) const {
    return m_bitmaps.empty() ? std::string() : FindNoCase(m_bitmaps, fileName);
}

bool CGalleryImportStage::CheckBitmaps(std::string& reason, CGalleryImportGuard& guard) {
    std::vector<GalleryBitmapRow> rows;
    if (!CRecSetGalBitmaps(*m_sql).ListRows(rows)) {
        reason = std::string(DatabaseName) + " cannot be read: " + m_sql->GetLastError();
        return false;
    }
    // Checking the pictures takes the first 20 percent of the progress.
    guard.BeginStep("Checking the pictures...", std::int64_t(rows.size()), 0, 20);
    for (const GalleryBitmapRow& row : rows) {
        if (reason = guard.StopReason(); !reason.empty())
            return false;
        guard.Step();
        const std::string shown = std::string(BitmapsName) + "/" + row.fileName;
        // The name is checked before it is looked up, so a name that is not plain is never joined
        // to the folder.
        if (!CGalleryBitmapStore::IsPlainName(row.fileName)) {
            reason = "the bitmap " + std::to_string(row.id) + " names the file \"" + row.fileName +
                     "\", which is not a plain file name";
            return false;
        }
        // Found without regard to case, like the folder itself.
        const std::string path = BitmapPath(row.fileName);
        if (path.empty()) {
            reason = "the bitmap file " + shown + " is missing";
            return false;
        }
        std::string why;
        if (!CGalleryBitmapStore::IsPicture(path, why)) {
            reason = "the bitmap file " + shown + " is not a bitmap picture";
            return false;
        }
    }
    return true;
}
