#include "Compression.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// The archive library's error for a file that is not read, or 0 to read it. Only a regular
// file with content is read: a named pipe, a device or a pseudo file (those of /proc tell no
// size) could keep the reader waiting for good.
int RefusalOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0; // the archive library tells why
    if (!S_ISREG(info.st_mode))
        return ZIP_ER_OPEN;
    return info.st_size > 0 ? 0 : ZIP_ER_NOZIP;
}

ZipHandle OpenForReading(const std::string& path, int* errorCode = nullptr) {
    if (const int refusal = RefusalOf(path); refusal != 0) {
        if (errorCode)
            *errorCode = refusal;
        return nullptr;
    }
    int error = 0;
    ZipHandle archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (errorCode)
        *errorCode = error;
    return archive;
}

// Why an archive could not be opened, in the words of the ZIP library. A file that starts as
// an archive but has lost its directory at the end was cut short.
std::string OpenFailure(const std::string& path, int errorCode) {
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    QFile file(QString::fromStdString(path));
    if (errorCode == ZIP_ER_NOZIP && RefusalOf(path) == 0 && file.open(QIODevice::ReadOnly) &&
        file.read(4) == QByteArray("PK\x03\x04", 4))
        return "a truncated ZIP archive (its directory is missing)";
    return "not a readable ZIP archive (" + text + ")";
}

// Why an entry could not be read whole: the reason the user can act on.
std::string EntryFailure(zip_t* archive, zip_uint64_t index, zip_file_t* entry, bool tooLong) {
    const std::string name = "the entry \"" + std::string(zip_get_name(archive, index, 0)) + "\"";
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return name + " is encrypted";
    if (tooLong)
        return name + " holds more than its directory entry says";
    const zip_error_t* error = entry ? zip_file_get_error(entry) : zip_get_error(archive);
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_CRC:
        return name + " fails its CRC check";
    case ZIP_ER_EOF:
    case ZIP_ER_INCONS:
    case ZIP_ER_COMPRESSED_DATA:
        return name + " is truncated or damaged";
    default:
        return name + " is truncated or cannot be read";
    }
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

// The entry into its file. A failure to write names the disk's reason ("No space left on
// device"); a damaged entry names its own. The file's close counts: a write that did not
// reach the disk may show only then.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const QString& target, zip_uint64_t size,
                std::string& reason) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        reason = EntryFailure(archive, index, nullptr, false);
        return false;
    }
    const int fd = ::open(QFile::encodeName(target).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = fd >= 0;
    int writeErrno = errno;
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t total = 0;
    zip_int64_t got = 1;
    while (written && total <= size && got > 0) {
        got = zip_fread(entry, buffer.data(), buffer.size());
        total += got > 0 ? static_cast<zip_uint64_t>(got) : 0;
        // An entry must not hold more than its directory entry promised.
        if (got > 0 && total <= size &&
            !CAtomicFile::WriteAll(fd, {buffer.data(), std::size_t(got)})) {
            written = false;
            writeErrno = errno;
        }
    }
    if (fd >= 0 && ::close(fd) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    const bool whole = got == 0 && total == size;
    if (!written)
        reason = "cannot write " + target.toStdString() + ": " + std::strerror(writeErrno);
    else if (!whole)
        reason = EntryFailure(archive, index, entry, total > size);
    zip_fclose(entry);
    return written && whole;
}

// The entry straight into its string: the promised size, and a read past it that must find
// nothing (an entry must not hold more than its directory entry promised; that read also
// checks the entry's checksum).
bool ReadEntryBytes(zip_t* archive, zip_uint64_t index, zip_uint64_t size, std::string& bytes,
                    std::string& reason) {
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        reason = EntryFailure(archive, index, nullptr, false);
        return false;
    }
    bytes.resize(size);
    zip_uint64_t read = 0;
    zip_int64_t got = 1;
    while (read < size && got > 0) {
        got = zip_fread(entry, bytes.data() + read, size - read);
        read += got > 0 ? static_cast<zip_uint64_t>(got) : 0;
    }
    char extra = 0;
    const zip_int64_t more = read == size ? zip_fread(entry, &extra, 1) : -1;
    const bool ok = more == 0;
    if (!ok)
        reason = EntryFailure(archive, index, entry, more > 0);
    zip_fclose(entry);
    return ok;
}

// Every entry's stored name and size.
using Listing = std::vector<std::pair<std::string, zip_uint64_t>>;

// The archive opened for reading with its entries listed, checked before anything is unpacked:
// none may lead out of the folder, and together they must stay within the limits. Null when
// the archive cannot be read or is refused.
ZipHandle OpenChecked(const std::string& path, std::uint64_t maxTotalSize, Listing& entries,
                      std::string& reason) {
    int errorCode = 0;
    ZipHandle archive = OpenForReading(path, &errorCode);
    if (!archive) {
        reason = OpenFailure(path, errorCode);
        return nullptr;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > CCompression::MaxEntries) {
        reason = "more than " + std::to_string(CCompression::MaxEntries) + " entries";
        return nullptr;
    }
    entries.reserve(static_cast<std::size_t>(count));
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            reason = "the directory entry " + std::to_string(i) + " cannot be read";
            return nullptr;
        }
        std::string name = CCompression::SafeEntryName(stat.name);
        total += stat.size;
        if (name.empty()) {
            reason = "the entry \"" + std::string(stat.name) + "\" names a path outside the folder";
            return nullptr;
        }
        if (stat.size > maxTotalSize || total > maxTotalSize) {
            reason = "the entries would unpack to more than " +
                     std::to_string(maxTotalSize / (1024 * 1024)) + " MiB";
            return nullptr;
        }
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
    // A name beginning with ':' is a resource path to Qt, hence absolute: joined with the
    // folder it stays itself and would be written into the current folder.
    if (path.empty() || path.front() == '/' || path.front() == ':' ||
        (path.size() > 1 && path[1] == ':'))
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

thread_local std::string CCompression::s_readError;

const std::string& CCompression::GetReadError() {
    return s_readError;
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
        std::vector<zip_buffer_fragment_t> fragments;
        for (const Entry& entry : entries) {
            fragments.clear();
            for (std::string_view piece : entry.pieces)
                fragments.push_back(
                    {reinterpret_cast<zip_uint8_t*>(const_cast<char*>(piece.data())),
                     piece.size()});
            // libzip copies the list; the bytes stay where they are.
            zip_source_t* source =
                zip_source_buffer_fragment(archive, fragments.data(), fragments.size(), 0);
            if (!source || !AddSource(archive, source, entry.name))
                return false;
        }
        return true;
    });
}

bool CCompression::Extract(const std::string& archivePath, const std::string& destination,
                           std::string* comment, std::uint64_t maxTotalSize) {
    Listing entries;
    std::string& reason = s_readError;
    reason.clear();
    const ZipHandle archive = OpenChecked(archivePath, maxTotalSize, entries, reason);
    if (!archive)
        return false;
    const QDir root(QString::fromStdString(destination));
    const auto makeFolder = [&reason](const QString& folder) {
        if (QDir().mkpath(folder))
            return true;
        reason = "cannot make the folder " + folder.toStdString();
        return false;
    };
    if (!makeFolder(root.absolutePath()))
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, size] = entries[i];
        const QString path = root.absoluteFilePath(QString::fromStdString(name));
        if (name.back() == '/') {
            if (!makeFolder(path))
                return false;
            continue;
        }
        if (!makeFolder(QFileInfo(path).absolutePath()) ||
            !WriteEntry(archive.get(), i, path, size, reason))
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
    std::string& reason = s_readError;
    reason.clear();
    const ZipHandle archive = OpenChecked(archivePath, maxTotalSize, entries, reason);
    if (!archive)
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, size] = entries[i];
        if (name.back() == '/' || (wanted && !wanted(name)))
            continue;
        File& file = files.emplace_back(File{name, {}});
        if (!ReadEntryBytes(archive.get(), i, size, file.bytes, reason)) {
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
