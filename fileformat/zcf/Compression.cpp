#include "Compression.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>
#include <vector>
#include <zip.h>

namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle OpenForReading(const std::string& path) {
    int error = 0;
    return ZipHandle(zip_open(path.c_str(), ZIP_RDONLY, &error));
}

// The files to pack: those of the folder and those one level down, as (path, entry name).
std::vector<std::pair<QString, QString>> FilesToPack(const QString& folder,
                                                     const QString& archive) {
    std::vector<std::pair<QString, QString>> files;
    const QDir root(folder);
    const QString skip = QFileInfo(archive).absoluteFilePath();
    auto addFiles = [&](const QDir& dir, const QString& prefix) {
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (file.absoluteFilePath() != skip)
                files.emplace_back(file.absoluteFilePath(), prefix + file.fileName());
        }
    };
    addFiles(root, QString());
    for (const QFileInfo& sub : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        addFiles(QDir(sub.absoluteFilePath()), sub.fileName() + "/");
    return files;
}

// Adds the source as a deflated entry; the archive owns the source from here on.
bool AddSource(zip_t* archive, zip_source_t* source, const std::string& name) {
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 3) ==
           0;
}

bool AddFile(zip_t* archive, const QString& path, const QString& name) {
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
    return source && AddSource(archive, source, name.toUtf8().toStdString());
}

bool WriteEntry(zip_t* archive, zip_uint64_t index, const QString& target, zip_uint64_t size) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return false;
    QFile out(target);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t written = 0;
    while (ok) {
        const zip_int64_t got = zip_fread(entry, buffer.data(), buffer.size());
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        written += static_cast<zip_uint64_t>(got);
        // An entry must not hold more than its directory entry promised.
        ok = written <= size && out.write(buffer.data(), got) == got;
    }
    zip_fclose(entry);
    return ok && written == size;
}

// The entry straight into its string: the promised size, and a read past it that must find
// nothing (an entry must not hold more than its directory entry promised; that read also
// checks the entry's checksum).
bool ReadEntryBytes(zip_t* archive, zip_uint64_t index, zip_uint64_t size, std::string& bytes) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return false;
    bytes.resize(size);
    zip_uint64_t read = 0;
    zip_int64_t got = 1;
    while (read < size && got > 0) {
        got = zip_fread(entry, bytes.data() + read, size - read);
        read += got > 0 ? static_cast<zip_uint64_t>(got) : 0;
    }
    char extra = 0;
    const bool ok = read == size && zip_fread(entry, &extra, 1) == 0;
    zip_fclose(entry);
    return ok;
}

// Every entry's stored name and size.
using Listing = std::vector<std::pair<std::string, zip_uint64_t>>;

// The archive opened for reading with its entries listed, checked before anything is unpacked:
// none may lead out of the folder, and together they must stay within the limits. Null when
// the archive cannot be read or is refused.
ZipHandle OpenChecked(const std::string& path, std::uint64_t maxTotalSize, Listing& entries) {
    ZipHandle archive = OpenForReading(path);
    const zip_int64_t count = archive ? zip_get_num_entries(archive.get(), 0) : -1;
    if (count < 0 || count > CCompression::MaxEntries)
        return nullptr;
    entries.reserve(static_cast<std::size_t>(count));
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return nullptr;
        std::string name = CCompression::SafeEntryName(stat.name);
        total += stat.size;
        if (name.empty() || stat.size > maxTotalSize || total > maxTotalSize)
            return nullptr;
        entries.emplace_back(std::move(name), stat.size);
    }
    return archive;
}

// A save killed half-way leaves its temporary archive beside the target (".<name>.XXXXXX",
// and libzip's own ".<name>.XXXXXX.XXXXXX"); the next save of that file clears them away.
void RemoveStaleTemporaries(const QFileInfo& target) {
    QDir folder = target.absoluteDir();
    const QString pattern = "." + target.fileName() + ".??????*";
    for (const QFileInfo& stale : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden)) {
        if (!stale.isSymLink())
            QFile::remove(stale.absoluteFilePath());
    }
}

} // namespace

std::string CCompression::SafeEntryName(const std::string& name) {
    std::string path = name;
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    if (path.empty() || path.front() == '/' || (path.size() > 1 && path[1] == ':'))
        return {};
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..")
            return {};
        start = end + 1;
    }
    return path;
}

thread_local std::string CCompression::s_writeError;

bool CCompression::WriteArchive(const std::string& archivePath, const std::string& comment,
                                const std::function<bool(zip*, const std::string&)>& addEntries) {
    const QString target = QString::fromStdString(archivePath);
    const QFileInfo targetInfo(target);
    std::string& reason = s_writeError;
    reason.clear();
    if (!CAtomicFile::CheckTarget(archivePath, reason))
        return false;
    RemoveStaleTemporaries(targetInfo);
    QTemporaryFile temporary(targetInfo.absolutePath() + "/." + targetInfo.fileName() + ".XXXXXX");
    if (!temporary.open()) {
        reason = "cannot write " + archivePath + ": " + temporary.errorString().toStdString();
        return false;
    }
    const QString temporaryPath = temporary.fileName();
    temporary.close();

    int error = 0;
    ZipHandle archive(zip_open(QFile::encodeName(temporaryPath).constData(), ZIP_TRUNCATE, &error));
    if (!archive) {
        reason = "cannot write " + archivePath;
        return false;
    }
    const bool ok =
        addEntries(archive.get(), QFileInfo(temporaryPath).absoluteFilePath().toStdString()) &&
        zip_set_archive_comment(archive.get(), comment.data(),
                                static_cast<zip_uint16_t>(comment.size())) == 0;
    if (!ok || zip_close(archive.get()) != 0) {
        reason = "cannot write " + archivePath + ": " + zip_strerror(archive.get());
        return false;
    }
    archive.release(); // closed
    // Replace the target only now that the new archive is complete and on the disk.
    temporary.setAutoRemove(false);
    return CAtomicFile::Commit(QFile::encodeName(temporaryPath).toStdString(), archivePath, reason);
}

const std::string& CCompression::GetWriteError() {
    return s_writeError;
}

bool CCompression::Compress(const std::string& folder, const std::string& archivePath,
                            const std::string& comment) {
    const QString target = QString::fromStdString(archivePath);
    return WriteArchive(archivePath, comment, [&](zip_t* archive, const std::string& temporary) {
        const QString skip = QString::fromStdString(temporary);
        for (const auto& [path, name] : FilesToPack(QString::fromStdString(folder), target)) {
            if (QFileInfo(path).absoluteFilePath() != skip && !AddFile(archive, path, name))
                return false;
        }
        return true;
    });
}

bool CCompression::Compress(const std::vector<Entry>& entries, const std::string& archivePath,
                            const std::string& comment) {
    return WriteArchive(archivePath, comment, [&](zip_t* archive, const std::string&) {
        for (const Entry& entry : entries) {
            zip_source_t* source =
                zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            if (!source || !AddSource(archive, source, entry.name))
                return false;
        }
        return true;
    });
}

bool CCompression::Extract(const std::string& archivePath, const std::string& destination,
                           std::string* comment, std::uint64_t maxTotalSize) {
    Listing entries;
    const ZipHandle archive = OpenChecked(archivePath, maxTotalSize, entries);
    if (!archive)
        return false;
    const QDir root(QString::fromStdString(destination));
    if (!root.exists() && !QDir().mkpath(root.absolutePath()))
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, size] = entries[i];
        const QString path = root.absoluteFilePath(QString::fromStdString(name));
        if (name.back() == '/') {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
            !WriteEntry(archive.get(), i, path, size))
            return false;
    }
    if (comment)
        *comment = GetGlobalComment(archivePath);
    return true;
}

bool CCompression::Read(const std::string& archivePath, std::vector<File>& files,
                        const std::function<bool(const std::string&)>& wanted,
                        std::uint64_t maxTotalSize) {
    files.clear();
    Listing entries;
    const ZipHandle archive = OpenChecked(archivePath, maxTotalSize, entries);
    if (!archive)
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, size] = entries[i];
        if (name.back() == '/' || (wanted && !wanted(name)))
            continue;
        File& file = files.emplace_back(File{name, {}});
        if (!ReadEntryBytes(archive.get(), i, size, file.bytes)) {
            files.clear();
            return false;
        }
    }
    return true;
}

std::string CCompression::GetGlobalComment(const std::string& archivePath) {
    ZipHandle archive = OpenForReading(archivePath);
    if (!archive)
        return {};
    int length = 0;
    const char* text = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW);
    return text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}
