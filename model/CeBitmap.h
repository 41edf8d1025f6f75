#pragma once

#include "Dimension.h"
#include "ModelObject.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

// One pooled image with its reference count.
//
// The display bitmap is the image converted to 24-bit RGB (QImage::Format_RGB888). Its
// pixel bytes, for the checksum, are the red, green and blue bytes of every pixel, rows top
// to bottom, without row padding: width x height x 3 bytes. A picture therefore gets one
// checksum whether its file stores it at 1, 4, 8, 24 or 32 bits per pixel.
class CCeBitmap : public CModelObject {
    DECLARE_MODEL_CLASS(CCeBitmap)
public:
    CCeBitmap() = default;
    ~CCeBitmap() override = default;
    CCeBitmap(const CCeBitmap&) = delete;
    CCeBitmap& operator=(const CCeBitmap&) = delete;

    // An image built into the application, found as the Qt resource ":/bitmaps/<id>".
    bool SetBitmap(unsigned short resourceId);
    // A Windows bitmap file.
    bool SetBitmap(const std::string& path);
    // The bytes of a Windows bitmap file, read as the file would be.
    bool SetBitmapFileBytes(std::string_view bytes);
    // The pixels a Windows bitmap file's headers declare, known before it is unpacked (a
    // few hundred bytes of run-length encoding may declare millions); 0 when the headers
    // are not a bitmap's.
    static std::int64_t DeclaredPixels(std::string_view bytes);
    // A copy of another bitmap's image, taking over its checksum; false for null.
    bool SetBitmap(const CCeBitmap* other);
    // An image the application drew itself; false for a null or oversized image.
    bool SetBitmap(const QImage& image);

    CDimension GetDimension() const;
    // The display bitmap, or null before a successful load.
    const QImage* GetBitmap() const;
    bool SaveBitmapToFile(const std::string& path) const;
    // The bytes SaveBitmapToFile writes (a 24-bit Windows bitmap); empty before a load.
    QByteArray EncodeBitmapFile() const;

    void IncreaseRef() { ++m_nRef; }
    void DecreaseRef() { --m_nRef; }
    std::int32_t GetRef() const { return m_nRef; }
    std::uint32_t GetChecksum() const { return m_checksum; }

    // The resource path of a built-in image id.
    static QString ResourcePath(unsigned short resourceId);
    // The checksum of an image's display pixel bytes (see the class comment).
    static std::uint32_t ComputeChecksum(const QImage& display);

private:
    bool TakeImage(const QImage& image);

    QImage m_image;
    QImage m_display;
    std::int32_t m_nRef = 0;
    std::uint32_t m_checksum = 0;
};
