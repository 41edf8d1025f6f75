#pragma once

#include "GallerySql.h"
#include "SqliteFile.h"

#include <map>
#include <memory>
#include <string>

class CGalleryImportGuard;
class CTraceLog;

// The unpacked contents of a gallery export file in the import folder: the database file and
// the "Bitmaps" folder (names found without regard to case). Opening checks all of it before
// anything reaches the gallery: the database is one of the embedded engine holding the
// gallery's tables alone, within the guard's bounds (CGalleryExportCheck), with its GENERAL
// row, and every bitmap it names is a plain file name whose file is there and is a picture.
class CGalleryImportStage {
public:
    static constexpr const char* DatabaseName = "Gallery.db";
    static constexpr const char* BitmapsName = "Bitmaps";

    explicit CGalleryImportStage(std::string folder);

    // False with the reason, worded for the user. The guard bounds the rows and the time and
    // may stop the checks.
    bool Open(std::string& reason, CGalleryImportGuard& guard);
    bool Open(std::string& reason);
    void Close();
    CGallerySql& Sql() { return *m_sql; }
    // The unpacked file of a bitmap name.
    std::string BitmapPath(const std::string& fileName) const;

private:
    bool CheckBitmaps(std::string& reason, CGalleryImportGuard& guard);
    // The entry of the folder with that name compared without regard to case, or empty.
    static std::string FindNoCase(const std::string& folder, const std::string& name);

    std::string m_folder;
    std::string m_bitmaps;
    CSqliteFile m_file;
    std::unique_ptr<CGallerySql> m_sql;
};
