/*
 * Keeps a gallery's bitmap files in step with their BITMAPS rows through the runner's
 * transactions. AddFile, AddBytes and AddPicture each give Add a writer that produces the target
 * file. Add picks a new identifier whose "bmp<id>.bmp" file is not already on disk, writes the
 * file, registers it with the runner through AddedFile and inserts the row. Remove deletes the row
 * and leaves the file to the runner, to remove after commit. Every failure is reported through
 * m_sql.Fail, with the reason attached.
 */
#include "GalleryBitmapStore.h"

#include "CeBitmap.h"
#include "GallerySql.h"
#include "RecSetGalBitmaps.h"
#include "TraceLog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

CGalleryBitmapStore::CGalleryBitmapStore(CGallerySql& sql, std::string folder, CTraceLog* log)
    : m_sql(sql), m_folder(std::move(folder)), m_log(log) {}

// Existence is checked first so that a missing file gets its own reason. Any file that
// CCeBitmap::SetBitmap cannot load is refused as not a bitmap.
bool CGalleryBitmapStore::IsPicture(const std::string& path, std::string& reason) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile()) {
        reason = "the file " + path + " does not exist";
        return false;
    }
    CCeBitmap bitmap;
    if (!bitmap.SetBitmap(path)) {
        reason = "the file " + path + " is not a bitmap picture (a Windows .bmp file)";
        return false;
    }
    return true;
}

// Rejects any name that could reach outside the folder: "bmp7.bmp" passes, but "", "..",
// "a/b.bmp", "..\\x.bmp" and "C:x.bmp" all fail.
bool CGalleryBitmapStore::IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

// Each byte of the name becomes one character (Latin-1), and the result is joined to the folder.
std::string CGalleryBitmapStore::PathOf(const std::string& fileName) const {
    return QDir(QString::fromStdString(m_folder))
        .filePath(QString::fromLatin1(fileName.data(), qsizetype(fileName.size())))
        .toStdString();
}

std::int32_t CGalleryBitmapStore::AddFile(const std::string& source) {
    return Add([&](const std::string& target) {
        QFile file(QString::fromStdString(source));
        if (file.copy(QString::fromStdString(target)))
            return true;
        // The Qt error code becomes eight hex digits for the log line, so error 3 is written as
        // "00000003". The Qt error text goes only into the reason.
        char code[16];
        std::snprintf(code, sizeof code, "%8.8x", unsigned(file.error()));
        const std::string line = std::string("File copying failed with error ") + code +
                                 " (Source: " + source + ", Destination: " + target + ")";
        if (m_log)
            m_log->WriteError(line);
        return m_sql.Fail(line + ": " + file.errorString().toStdString());
    });
}

std::int32_t CGalleryBitmapStore::AddBytes(const QByteArray& bytes) {
    return Add([&](const std::string& target) {
        QFile file(QString::fromStdString(target));
        // AddPicture passes an empty array when it could not encode a picture. That case is
        // refused here, so no empty file is written.
        if (bytes.isEmpty())
            return m_sql.Fail("no picture to write into " + target);
        // NewOnly makes the open fail when the target already exists, so a file that appears after
        // Add's existence check is not overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            file.write(bytes) == bytes.size() && file.flush())
            return true;
        const std::string reason =
            "cannot write " + target + ": " + file.errorString().toStdString();
        file.remove();
        return m_sql.Fail(reason);
    });
}

std::int32_t CGalleryBitmapStore::AddPicture(const std::string& source,
                                             const CBitmapImport::Result& read) {
    // Only a picture read as "bmp" is copied byte for byte; any other format is re-encoded as BMP.
    if (read.format == "bmp")
        return AddFile(source);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A null picture, a buffer that will not open and a failed encode all leave bytes empty, and
    // AddBytes then refuses them.
    if (read.picture.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !read.picture.save(&buffer, "BMP"))
        bytes.clear();
    return AddBytes(bytes);
}

std::int32_t CGalleryBitmapStore::Add(const std::function<bool(const std::string&)>& write) {
    std::int32_t result = -1;
    m_sql.Transaction([&] {
        if (!QDir().mkpath(QString::fromStdString(m_folder)))
            return m_sql.Fail("cannot make the folder " + m_folder);
        // A file left under a new identifier's name (one whose row is being deleted, or a
        // stray one) is never overwritten: the identifier after it is taken.
        std::int32_t id = -1;
        std::string name;
        do {
            id = m_sql.NewId(CGallerySql::Bitmaps);
            name = "bmp" + std::to_string(id) + ".bmp";
        } while (id != -1 && QFileInfo::exists(QString::fromStdString(PathOf(name))));
        // NewId answers -1 when the table cannot be read, and the transaction then fails without
        // writing anything.
        if (id == -1)
            return false;
        const std::string target = PathOf(name);
        if (!write(target))
            return false;
        // The file is registered before the row insert, so the runner knows of it if the insert or
        // any later step rolls the transaction back.
        m_sql.AddedFile(target);
        if (!CRecSetGalBitmaps(m_sql).Insert({id, name}))
            return false;
        // result is set only here, so it stays -1 whenever a step fails.
        result = id;
        return true;
    });
    return result;
}

bool CGalleryBitmapStore::Remove(std::int32_t id) {
    return m_sql.Transaction([&] {
        GalleryBitmapRow row;
        bool found = false;
        CRecSetGalBitmaps bitmaps(m_sql);
        // A missing row is reported through found rather than as a failure. Removing an unknown
        // identifier therefore succeeds and touches no file.
        if (!bitmaps.Get(id, row, found) || !bitmaps.Delete(id))
            return false;
        // A name that fails IsPlainName is never turned into a path, so a stored name such as
        // "..\\x" cannot cause a removal outside the folder.
        if (found && IsPlainName(row.fileName))
            m_sql.RemoveAfterCommit(PathOf(row.fileName));
        return true;
    });
}
