// libFuzzer target: arbitrary bytes as a Windows bitmap file. Whatever the loader accepts
// must be a sane image whose checksum matches its display pixels, and the same bytes must
// load to the same checksum every time, from the file or from memory.

#include "CeBitmap.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The loader reads files only, so each input goes through one file in a private folder.
const std::string& InputPath() {
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("input.bmp").toStdString();
    return path;
}

void WriteInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream file(InputPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file)
        std::abort();
}

bool IsSane(const CCeBitmap& bitmap) {
    const CDimension size = bitmap.GetDimension();
    const QImage* display = bitmap.GetBitmap();
    return size.GetHeight() >= 1 && size.GetHeight() <= 4096 && size.GetWidth() >= 1 &&
           size.GetWidth() <= 4096 && display && display->format() == QImage::Format_RGB888 &&
           display->height() == size.GetHeight() && display->width() == size.GetWidth() &&
           CCeBitmap::ComputeChecksum(*display) == bitmap.GetChecksum();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInput(data, size);
    CCeBitmap first;
    if (!first.SetBitmap(InputPath())) {
        // What a file refuses, its bytes from memory refuse too.
        if (CCeBitmap().SetBitmapFileBytes(
                std::string_view(reinterpret_cast<const char*>(data), size)))
            std::abort();
        return 0;
    }
    if (!IsSane(first))
        std::abort();

    CCeBitmap again;
    CCeBitmap copy;
    if (!again.SetBitmap(InputPath()) || again.GetChecksum() != first.GetChecksum())
        std::abort();
    if (!copy.SetBitmap(&first) || !IsSane(copy) || copy.GetChecksum() != first.GetChecksum())
        std::abort();
    // The same bytes from memory load to the same picture.
    CCeBitmap fromBytes;
    if (!fromBytes.SetBitmapFileBytes(
            std::string_view(reinterpret_cast<const char*>(data), size)) ||
        fromBytes.GetChecksum() != first.GetChecksum())
        std::abort();
    return 0;
}
