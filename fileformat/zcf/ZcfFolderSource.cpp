#include "ZcfFolderSource.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

} // namespace

// A download's work folder holds thousands of small bitmap files: they are read with the system
// calls alone, without a stream's set-up for each. A regular file is read at its size; anything
// else (a pipe; a folder, which reads as nothing) in blocks until it ends.
bool CZcfFolderSource::ReadWholeFile(const std::string& path, std::string& text) {
    const CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return false;
    struct stat status {};
    const bool sized = ::fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
    const auto size = sized ? static_cast<std::size_t>(status.st_size) : 0;
    text.resize(size);
    std::size_t have = 0;
    while (!sized || have < size) {
        if (have == text.size())
            text.resize(have + BlockSize);
        const ssize_t got = ::read(file.Get(), text.data() + have, text.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    text.resize(have);
    return true;
}

bool CZcfFolderSource::ReadDocument(std::string& text) {
    return ReadWholeFile(m_documentPath, text);
}

std::optional<std::string_view> CZcfFolderSource::ReadBitmap(const std::string& fileName) {
    const auto path = m_bitmapPaths.Resolve(fileName);
    if (!path || !ReadWholeFile(*path, m_bitmap))
        return std::nullopt;
    return std::string_view(m_bitmap);
}
