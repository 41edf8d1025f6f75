#include "CeBitmap.h"

#include "Crc32Mpeg2.h"
#include "InPlaceFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <cstdlib>
#include <optional>

IMPLEMENT_MODEL_CLASS(CCeBitmap, CModelObject)

namespace {

// Larger images cannot be shown by the remote and would only cost memory.
constexpr int MaxSide = 4096;

constexpr qint64 FileHeaderSize = 14;
constexpr quint32 CoreHeaderSize = 12; // the oldest info header, 16-bit sizes
constexpr quint32 InfoHeaderSize = 40; // and every later, longer variant
constexpr quint32 CompressionRle8 = 1;
constexpr quint32 CompressionRle4 = 2;

// What a Windows bitmap file's headers say about its pixels.
struct BmpLayout {
    qint64 width = 0;
    qint64 height = 0; // negative for files stored top row first
    int bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 dataOffset = 0;
};

template <typename T> T ReadLittle(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<T>(bytes.constData() + at);
}

std::optional<BmpLayout> ParseHeaders(const QByteArray& head) {
    if (head.size() < FileHeaderSize + 4 || !head.startsWith("BM"))
        return std::nullopt;
    BmpLayout layout;
    layout.dataOffset = ReadLittle<quint32>(head, 10);
    const auto infoSize = ReadLittle<quint32>(head, FileHeaderSize);
    if (infoSize == CoreHeaderSize && head.size() >= FileHeaderSize + CoreHeaderSize) {
        layout.width = ReadLittle<quint16>(head, 18);
        layout.height = ReadLittle<quint16>(head, 20);
        layout.bitsPerPixel = ReadLittle<quint16>(head, 24);
        return layout;
    }
    if (infoSize < InfoHeaderSize || head.size() < FileHeaderSize + InfoHeaderSize)
        return std::nullopt;
    layout.width = ReadLittle<qint32>(head, 18);
    layout.height = ReadLittle<qint32>(head, 22);
    layout.bitsPerPixel = ReadLittle<quint16>(head, 28);
    layout.compression = ReadLittle<quint32>(head, 30);
    return layout;
}

bool IsAcceptableSize(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide;
}

// A file cut short is damaged: refused rather than shown with rows missing. Run-length
// encoded files have no fixed size; pixels they skip keep the cleared target's value.
bool HoldsAllPixels(const BmpLayout& layout, qint64 fileSize) {
    if (layout.compression == CompressionRle8 || layout.compression == CompressionRle4)
        return true;
    const qint64 rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    return layout.dataOffset + rowBytes * std::abs(layout.height) <= fileSize;
}

bool IsPlausible(const BmpLayout& layout, qint64 fileSize) {
    switch (layout.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    return IsAcceptableSize(layout.width, std::abs(layout.height)) &&
           HoldsAllPixels(layout, fileSize);
}

// The reader fills a target of the right size and format in place. Clearing it first keeps
// pixels a file does not cover from showing stale memory, which would also make the checksum
// of one file differ from load to load.
QImage ClearedTarget(const QImageReader& reader) {
    const QSize size = reader.size(); // negative height for top-down files
    QImage target(size.width(), std::abs(size.height()), reader.imageFormat());
    if (!target.isNull())
        target.fill(0);
    return target;
}

// Only Windows bitmaps: Qt would otherwise recognise any format it knows by its content.
QImage ReadWindowsBitmap(QIODevice& device) {
    const std::optional<BmpLayout> layout =
        ParseHeaders(device.peek(FileHeaderSize + InfoHeaderSize));
    if (!layout || !IsPlausible(*layout, device.size()))
        return {};
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = ClearedTarget(reader);
    if (!reader.read(&image))
        return {};
    return image;
}

QImage ReadWindowsBitmapFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return ReadWindowsBitmap(file);
}

} // namespace

bool CCeBitmap::SetBitmap(unsigned short resourceId) {
    return TakeImage(ReadWindowsBitmapFile(ResourcePath(resourceId)));
}

bool CCeBitmap::SetBitmap(const std::string& path) {
    return TakeImage(ReadWindowsBitmapFile(QString::fromStdString(path)));
}

std::int64_t CCeBitmap::DeclaredPixels(std::string_view bytes) {
    const qsizetype head =
        std::min<qsizetype>(static_cast<qsizetype>(bytes.size()), FileHeaderSize + InfoHeaderSize);
    const std::optional<BmpLayout> layout =
        ParseHeaders(QByteArray::fromRawData(bytes.data(), head));
    return layout ? std::abs(layout->width) * std::abs(layout->height) : 0;
}

bool CCeBitmap::SetBitmapFileBytes(std::string_view bytes) {
    // Read where the bytes lie: the buffer only looks at them.
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    return TakeImage(ReadWindowsBitmap(buffer));
}

bool CCeBitmap::SetBitmap(const CCeBitmap* other) {
    if (!other || !TakeImage(other->m_image))
        return false;
    m_checksum = other->m_checksum;
    return true;
}

bool CCeBitmap::SetBitmap(const QImage& image) {
    return TakeImage(image);
}

CDimension CCeBitmap::GetDimension() const {
    if (m_image.isNull())
        return {};
    return {m_image.height(), m_image.width()};
}

const QImage* CCeBitmap::GetBitmap() const {
    return m_display.isNull() ? nullptr : &m_display;
}

bool CCeBitmap::SaveBitmapToFile(const std::string& path) const {
    const QByteArray bytes = EncodeBitmapFile();
    return !bytes.isEmpty() &&
           CInPlaceFile::Write(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray CCeBitmap::EncodeBitmapFile() const {
    QByteArray bytes;
    if (m_display.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(m_display))
        bytes.clear();
    return bytes;
}

QString CCeBitmap::ResourcePath(unsigned short resourceId) {
    return QStringLiteral(":/bitmaps/%1").arg(resourceId);
}

std::uint32_t CCeBitmap::ComputeChecksum(const QImage& display) {
    const QImage rgb = display.format() == QImage::Format_RGB888
                           ? display
                           : display.convertToFormat(QImage::Format_RGB888);
    // Row by row: scan lines are padded to four bytes and the padding is not the picture's.
    const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
    std::uint32_t crc = CCrc32Mpeg2::Initial;
    for (int y = 0; y < rgb.height(); ++y)
        crc = CCrc32Mpeg2::Update(crc, rgb.constScanLine(y), rowBytes);
    return crc;
}

// Everything is built first and stored last, so a refused image leaves the bitmap as it was.
bool CCeBitmap::TakeImage(const QImage& image) {
    if (image.isNull() || !IsAcceptableSize(image.width(), image.height()))
        return false;
    QImage display = image.convertToFormat(QImage::Format_RGB888);
    if (display.isNull())
        return false;
    const std::uint32_t checksum = ComputeChecksum(display);
    m_image = image;
    m_display = std::move(display);
    m_checksum = checksum;
    return true;
}
