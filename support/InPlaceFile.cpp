#include "InPlaceFile.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Reads up to size bytes from the start; the count read, or -1.
ssize_t ReadAll(int fd, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, buffer + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace

bool CInPlaceFile::Write(const std::string& path, const char* data, std::size_t size) {
    CFileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        return false;
    // One byte more than the new content tells a longer old file from an equal one.
    const auto existing = std::make_unique<char[]>(size + 1);
    const ssize_t old = ReadAll(file.Get(), existing.get(), size + 1);
    if (old == static_cast<ssize_t>(size) && std::memcmp(existing.get(), data, size) == 0)
        return true;
    if (!WriteAll(file.Get(), data, size))
        return false;
    if ((old > static_cast<ssize_t>(size) || old < 0) &&
        ::ftruncate(file.Get(), static_cast<off_t>(size)) != 0)
        return false;
    // Some file systems report a write that did not reach the disk only when it is closed.
    return file.Close();
}
