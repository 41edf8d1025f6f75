#pragma once

#include <string>
#include <string_view>

// Writes that never leave a half-written or empty file in place of a good one. A file is
// written beside its target under a temporary name (".<name>.XXXXXX"), every write and the
// final flush to the disk are checked, and only then is it renamed over the target and the
// folder flushed, so that after a crash or a full disk the target holds either its old bytes
// or all of the new ones. An existing target keeps its permissions; a new one gets the usual
// ones (0666 less the umask).
class CAtomicFile {
public:
    // False with the reason when path exists and is not a plain file: writing would replace
    // a symbolic link, a FIFO, a device or a folder by a plain file.
    static bool CheckTarget(const std::string& path, std::string& error);
    // Writes data as the whole of path. False with "cannot write <path>: <reason>"; the
    // target is then as it was.
    static bool Write(const std::string& path, std::string_view data, std::string& error);
    // Makes a finished temporary file (written beside path by the caller) the target: flushes
    // it to the disk, gives it the target's permissions, renames it over path and flushes the
    // folder. On failure the temporary is removed and the target is as it was.
    static bool Commit(const std::string& temporary, const std::string& path, std::string& error);
    // Writes every byte of data to the open file fd, going on after short writes; false with
    // errno saying why (ENOSPC when the disk takes nothing more).
    static bool WriteAll(int fd, std::string_view data);
    // The temporary name Write uses beside path, as a mkstemp template.
    static std::string TemporaryTemplate(const std::string& path);
};
