#pragma once

#include "BitmapImport.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>

class CGallerySql;
class CTraceLog;

// The bitmap files of a gallery: "bmp<id>.bmp" in its bitmaps folder, one BITMAPS row each.
// Files are copied in inside the runner's transaction (removed again if it rolls back) and
// removed only once the transaction that deleted their rows has committed.
class CGalleryBitmapStore {
public:
    CGalleryBitmapStore(CGallerySql& sql, std::string folder, CTraceLog* log = nullptr);

    // Whether the file is a Windows bitmap as the gallery's folder holds them; false with the
    // reason.
    static bool IsPicture(const std::string& path, std::string& reason);
    // Whether a name from a BITMAPS row is a plain file name in the folder.
    static bool IsPlainName(const std::string& name);

    // Copies the file in under a new identifier and adds its row; -1 when the copy or the
    // row fails (the runner says why).
    std::int32_t AddFile(const std::string& source);
    // The same with the bytes of a Windows bitmap file.
    std::int32_t AddBytes(const QByteArray& bytes);
    // Adds a picture read from the source file: a bitmap file is copied in as it is, any other
    // (a PNG picture) is written as a bitmap of the picture read.
    std::int32_t AddPicture(const std::string& source, const CBitmapImport::Result& read);
    // Deletes the row and its memberships; the file goes when the transaction commits.
    bool Remove(std::int32_t id);
    // The file of a bitmap name, in the folder.
    std::string PathOf(const std::string& fileName) const;
    const std::string& GetFolder() const { return m_folder; }

private:
    // Writes the new file with write (false with the reason) and adds its row.
    std::int32_t Add(const std::function<bool(const std::string& target)>& write);

    CGallerySql& m_sql;
    std::string m_folder;
    CTraceLog* m_log;
};
