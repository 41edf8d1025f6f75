/*
 * Loads the pictures of a configuration JSON's bitmap table into the document and maps each key to
 * the document's bitmap index, so that references elsewhere resolve by key. Each entry's base64 is
 * decoded strictly and its declared pixels are charged against a shared budget. The picture is
 * then written to a temporary file for the document's own reader, and the key the loaded bitmap
 * gives is compared with the entry's key. Use adds a reference for each resolved key, and Release
 * removes every loaded picture and forgets the keys.
 */
#include "BitmapTable.h"

#include "CeBitmap.h"
#include "ConfigurationJson.h"
#include "DocVorn.h"
#include "JsonField.h"
#include "ZcfLimits.h"

#include <QFile>
#include <QStringList>

namespace {

// Base64 of the largest picture file accepted, with room for padding.
constexpr qsizetype MaxBase64Length = qsizetype(CConfigurationJson::MaxBitmapBytes) / 3 * 4 + 4;

} // namespace

void CBitmapTable::Load(const CJsonField& table) {
    // Loading stops at the first recorded failure.
    for (const QString& key : table.Keys(CConfigurationJson::MaxBitmaps)) {
        if (table.Failed())
            return;
        LoadPicture(table.Member(key), key);
    }
}

void CBitmapTable::LoadPicture(const CJsonField& entry, const QString& key) {
    if (!entry.IsObjectWith({"bmp"}))
        return;
    const CJsonField data = entry.Member("bmp");
    const QString text = data.Value().toString();
    // The length is checked before decoding: four characters per three bytes, plus four for a
    // final padded group.
    if (!data.Value().isString() || text.size() > MaxBase64Length) {
        data.Fail("expected the base64 text of a bitmap file of at most 64 MiB");
        return;
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        data.Fail("not valid base64");
        return;
    }
    if (!TakePixels(decoded.decoded, data))
        return;
    // Decoded by the model's own reader, which checks the file before trusting it.
    const QString path =
        QString::fromStdString(m_folder) + QString("/picture%1.bmp").arg(m_indices.size());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(decoded.decoded) != decoded.decoded.size()) {
        data.Fail("cannot write a temporary file: " + file.errorString());
        return;
    }
    file.close();
    // The temporary name counts the pictures loaded so far. The file is removed whatever SetBitmap
    // returns.
    const int index = m_document.SetBitmap(path.toStdString());
    QFile::remove(path);
    if (index < 0) {
        data.Fail("not a Windows bitmap the editor reads (1 to 32 bits per pixel, 1 to 4096 "
                  "pixels a side)");
        return;
    }
    // The index is recorded before the key check, so Release removes the picture even when its key
    // is refused.
    m_indices[key] = index;
    const QString actual = CConfigurationJson::BitmapKey(*m_document.GetBitmap(index));
    if (actual != key)
        entry.Fail(QString("the picture's checksum and size give the key \"%1\"").arg(actual));
}

// The pixels its headers declare are counted before a picture is unpacked: a few hundred bytes
// may declare millions.
bool CBitmapTable::TakePixels(const QByteArray& file, const CJsonField& data) {
    const std::int64_t pixels =
        CCeBitmap::DeclaredPixels({file.constData(), static_cast<std::size_t>(file.size())});
    // With 1,000,000 pixels left, a 640 by 480 header leaves 692,800. A header declaring more than
    // what is left fails before anything is unpacked.
    if (pixels > m_pixelsLeft) {
        data.Fail(QString("the pictures hold more than %1 pixels").arg(CZcfLimits::MaxPixels));
        return false;
    }
    m_pixelsLeft -= pixels;
    return true;
}

int CBitmapTable::Use(const CJsonField& reference) {
    if (reference.IsNull())
        return -1;
    const auto found = m_indices.find(reference.Value().toString());
    if (!reference.Value().isString() || found == m_indices.end()) {
        reference.Fail("expected null or the key of a picture in \"bitmaps\"");
        return -1;
    }
    // Each use adds one reference to the picture.
    m_document.GetBitmap(found->second)->IncreaseRef();
    return found->second;
}

CDimension CBitmapTable::Dimension(int index) const {
    return m_document.GetBitmapDimension(index);
}

void CBitmapTable::Release() {
    for (const auto& [key, index] : m_indices)
        m_document.RemoveBitmap(index);
    m_indices.clear();
}
