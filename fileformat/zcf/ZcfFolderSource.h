#pragma once

#include "ZcfBitmapPath.h"
#include "ZcfSource.h"

// A configuration's files in a folder: a document translated there, or a work folder written
// for a download or the emulator. Bitmap files are read only from inside the folder.
class CZcfFolderSource : public CZcfSource {
public:
    CZcfFolderSource(std::string documentPath, const std::string& folder)
        : m_documentPath(std::move(documentPath)), m_bitmapPaths(folder) {}

    std::string DocumentName() const override { return m_documentPath; }
    bool ReadDocument(std::string& text) override;
    std::optional<std::string_view> ReadBitmap(const std::string& fileName) override;

    // A whole file in one piece; false when it cannot be opened.
    static bool ReadWholeFile(const std::string& path, std::string& text);

private:
    std::string m_documentPath;
    CZcfBitmapPath m_bitmapPaths;
    std::string m_bitmap; // the bytes of the last bitmap file read
};
