#include "ZcfFolderSource.h"

#include <filesystem>
#include <fstream>
#include <vector>

bool CZcfFolderSource::ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    // One read when the size is known. Anything but a regular file (a pipe; a folder, whose
    // size reads as the largest offset there is) is read in blocks.
    std::error_code error;
    const bool sized = std::filesystem::is_regular_file(path, error);
    if (const std::streamoff size = file.tellg(); sized && size >= 0 && file.seekg(0)) {
        text.resize(static_cast<std::size_t>(size));
        file.read(text.data(), size);
        text.resize(static_cast<std::size_t>(file.gcount()));
        return true;
    }
    file.clear();
    text.clear();
    std::vector<char> block(1 << 16);
    while (file.read(block.data(), static_cast<std::streamsize>(block.size())) || file.gcount() > 0)
        text.append(block.data(), static_cast<std::size_t>(file.gcount()));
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
