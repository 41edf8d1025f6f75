#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// The ZIP container of configuration files: the files of a folder (and of its sub-folders one
// level down) packed with deflate, and a comment carrying the type header.
class CCompression {
public:
    // Limits that keep a hostile archive from filling the disk or the memory.
    static constexpr std::uint64_t MaxTotalSize = 512ull * 1024 * 1024;
    static constexpr std::int64_t MaxEntries = 100000;

    // Packs the folder into the archive with the comment. The archive is written beside its
    // final place and renamed over it only when complete, so a failed pack leaves an earlier
    // file as it was. An archive lying in the folder is not packed into itself.
    static bool Compress(const std::string& folder, const std::string& archivePath,
                         const std::string& comment);
    // An entry packed from memory: its bytes are the pieces one after the other, so that a
    // document written in parts is never joined into one copy. They must live until Compress
    // returns.
    struct Entry {
        std::string name;
        std::vector<std::string_view> pieces;
    };
    // Packs the entries, in their order, as safely as the folder form. A save that has just
    // written its files packs them from memory instead of reading them back.
    static bool Compress(const std::vector<Entry>& entries, const std::string& archivePath,
                         const std::string& comment);
    // Extracts every entry into the destination folder, relative paths kept ("\" separators
    // written by other tools are read as "/"). The whole archive is refused, before anything
    // is written, when an entry names an absolute path or a ".." component, or when the
    // entries exceed the limits. comment may be null. GetReadError says why it failed: a
    // refused archive names its reason, a failed write the disk's ("No space left on device").
    static bool Extract(const std::string& archivePath, const std::string& destination,
                        std::string* comment, std::uint64_t maxTotalSize = MaxTotalSize);
    // A file entry read into memory.
    struct File {
        std::string name; // as SafeEntryName gives it
        std::string bytes;
    };
    // Reads the file entries whose names `wanted` accepts (every one when it is empty) into
    // memory, in the archive's order, with the checks of Extract: the whole archive is refused
    // when an entry names a path that leaves the folder or the entries exceed the limits, and
    // an entry must hold exactly the bytes its directory entry promised. Folder entries are
    // left out.
    static bool Read(const std::string& archivePath, std::vector<File>& files,
                     const std::function<bool(const std::string&)>& wanted = {},
                     std::uint64_t maxTotalSize = MaxTotalSize);
    // The archive comment; empty when there is none or the file is no archive.
    static std::string GetGlobalComment(const std::string& archivePath);
    // Why the last archive this thread wrote could not be written, with the system's reason
    // ("cannot write <path>: No space left on device"); empty after a success.
    static const std::string& GetWriteError();
    // Why the last archive this thread read or extracted was refused ("the entry \"x\" fails
    // its CRC check", "more than 100000 entries"); empty after a success.
    static const std::string& GetReadError();

    // The entry name as it is stored: "/" separators; empty when it would leave the folder.
    static std::string SafeEntryName(const std::string& name);

private:
    static thread_local std::string s_writeError;
    static thread_local std::string s_readError;

    // Writes an archive beside the target with the entries addEntries adds, and renames it
    // over the target when complete; the temporary file is gone whatever happens.
    static bool WriteArchive(const std::string& archivePath, const std::string& comment,
                             const std::function<bool(zip*, const std::string&)>& addEntries);
};
