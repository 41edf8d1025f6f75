/*
 * Replaces a file as a whole through a temporary file in the same folder. Write refuses a target
 * that is not a plain file, creates a unique temporary with mkstemp, writes every byte and closes
 * it, then passes it to Commit. Commit checks the target again, gives the temporary the target's
 * permissions, flushes it, renames it over the target and flushes the folder. On every failure the
 * temporary is unlinked and the error text comes from Failure with the saved errno. A caller that
 * wrote its own temporary beside the target may call Commit directly.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Failure(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Permissions for a new file: what open(..., 0666) would give under the process's umask.
mode_t NewFileMode() {
    // umask can only be read by setting it, so it is set and put back at once; being static, this
    // runs on the first call only, and later umask changes are not seen.
    static const mode_t mode = [] {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

// Flushes a folder's entries (the rename) to the disk.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // EINVAL means the folder's file system cannot sync a folder, which counts as success.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

} // namespace

bool CAtomicFile::WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        // A write interrupted by a signal is tried again with the same remaining bytes.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A zero return sets no errno, so ENOSPC is set for the caller's message.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data.remove_prefix(std::size_t(written));
    }
    return true;
}

std::string CAtomicFile::TemporaryTemplate(const std::string& path) {
    const std::filesystem::path target(path);
    // "/data/conf.zcf" gives "/data/.conf.zcf.XXXXXX": the same folder keeps the later rename on
    // one file system, and the leading dot hides the file.
    return (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
}

bool CAtomicFile::CheckTarget(const std::string& path, std::string& error) {
    struct stat info {};
    // lstat, unlike stat, reports a symbolic link itself rather than what it points to; any
    // failure here lets the write go on.
    if (::lstat(path.c_str(), &info) != 0)
        return true; // nothing there yet
    if (S_ISREG(info.st_mode))
        return true;
    // Anything not named before, a character or block device, is called a device.
    const char* what = S_ISLNK(info.st_mode)    ? "a symbolic link"
                       : S_ISDIR(info.st_mode)  ? "a folder"
                       : S_ISFIFO(info.st_mode) ? "a FIFO"
                       : S_ISSOCK(info.st_mode) ? "a socket"
                                                : "a device";
    error = "cannot write " + path + ": it is " + what + ", not a plain file";
    return false;
}

bool CAtomicFile::Write(const std::string& path, std::string_view data, std::string& error) {
    if (!CheckTarget(path, error))
        return false;
    std::string temporary = TemporaryTemplate(path);
    // mkstemp replaces the XXXXXX in the string itself, so temporary then holds the real name that
    // unlink and Commit use.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = Failure(path, errno);
        return false;
    }
    const bool written = WriteAll(fd, data);
    // Saved before close, which may overwrite errno.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        // When the write succeeded, only close failed, so its errno is the reason.
        const int reason = written ? errno : writeError;
        ::unlink(temporary.c_str());
        error = Failure(path, reason);
        return false;
    }
    return Commit(temporary, path, error);
}

bool CAtomicFile::Commit(const std::string& temporary, const std::string& path,
                         std::string& error) {
    const auto fail = [&](int reason) {
        ::unlink(temporary.c_str());
        error = Failure(path, reason);
        return false;
    };
    // Checked again because Commit can be called directly and the target may have changed since
    // Write checked it.
    if (!CheckTarget(path, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    struct stat target {};
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
    const mode_t mode =
        ::stat(path.c_str(), &target) == 0 ? mode_t(target.st_mode & 07777) : NewFileMode();
    // Reopened because the caller closed the temporary; fchmod and fsync need an open descriptor.
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    // fsync reports what a failed write-back lost: a full disk shows here at the latest.
    const bool synced = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno.
    const int syncError = errno;
    if (::close(fd) != 0 || !synced)
        return fail(synced ? errno : syncError);
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno);
    if (!SyncFolder(FolderOf(path))) {
        // The new file is in place; only its durability after a crash is in doubt.
        error.clear();
    }
    return true;
}
