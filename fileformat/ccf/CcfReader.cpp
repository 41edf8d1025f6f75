/*
 * Reads a CCF file in a fixed order. The frame comes first: size, magic, version, flags, length
 * and the closing CRC-32/MPEG-2. Then the chunks between header and trailer are read in the order
 * of CCcfFormat::Chunks. Last, the content is validated and searched for link loops. Each refusal
 * is a CCcfError that Read catches and keeps as the error text; any failure returns no content.
 */
#include "CcfReader.h"

#include "CcfCursor.h"
#include "CcfError.h"
#include "CcfFormat.h"
#include "CcfLinkCheck.h"
#include "CcfRecordReader.h"
#include "CcfValidator.h"
#include "Crc32Mpeg2.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Eight hex digits with leading zeros, as the checksum message shows them.
std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

std::string TagName(std::uint32_t tag) {
    std::string name;
    for (int shift = 0; shift < 32; shift += 8) {
        // Bytes are taken low byte first, the order CcfTag stores them in. A byte outside
        // printable ASCII, negative chars included, shows as '?'.
        const auto c = static_cast<char>(tag >> shift & 0xFF);
        name += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return name;
}

} // namespace

std::optional<CCcfContent> CCcfReader::ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = "cannot open " + path + ": " + file.errorString().toStdString();
        return std::nullopt;
    }
    // One byte more than allowed is enough to tell an oversized file.
    const QByteArray bytes = file.read(static_cast<qint64>(CCcfFormat::MaxFileSize) + 1);
    // A read that gets nothing yields an empty array, which CheckSize refuses as too short.
    return Read(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                static_cast<std::size_t>(bytes.size()));
}

std::optional<CCcfContent> CCcfReader::Read(const std::uint8_t* data, std::size_t size) {
    m_error.clear();
    try {
        CheckFrame(data, size);
        CCcfContent content;
        // CheckFrame has ensured the size is at least HeaderSize + TrailerSize, so this length
        // cannot wrap below zero.
        CCcfCursor chunks(data + CCcfFormat::HeaderSize,
                          size - CCcfFormat::HeaderSize - CCcfFormat::TrailerSize, "chunks");
        ReadChunks(chunks, content);
        // Validation comes before the link check because the link check uses targets and key ids
        // as indexes without checking them.
        CCcfValidator(content).Check();
        CCcfLinkCheck(content).Check();
        return content;
    } catch (const CCcfError& error) {
        m_error = error.what();
    }
    return std::nullopt;
}

void CCcfReader::CheckSize(std::size_t size) {
    if (size < CCcfFormat::HeaderSize)
        throw CCcfError("not a CCF file: only " + std::to_string(size) + " bytes");
    if (size > CCcfFormat::MaxFileSize)
        throw CCcfError("larger than the 16 MiB a CCF file may have");
}

void CCcfReader::CheckFrame(const std::uint8_t* data, std::size_t size) {
    CheckSize(size);
    // The cursor covers the 16 header bytes; CheckSize has ensured that many exist.
    CCcfCursor header(data, CCcfFormat::HeaderSize, "header");
    if (!std::equal(CCcfFormat::Magic.begin(), CCcfFormat::Magic.end(),
                    header.Bytes(CCcfFormat::Magic.size())))
        throw CCcfError("not a CCF file: the magic is wrong");
    const std::uint8_t major = header.U8();
    const std::uint8_t minor = header.U8();
    if (major != CCcfFormat::VersionMajor || minor != CCcfFormat::VersionMinor)
        throw CCcfError("CCF version " + std::to_string(major) + "." + std::to_string(minor) +
                        " is not supported (only 2.0)");
    if (const std::uint16_t flags = header.U16(); flags != 0)
        throw CCcfError("header: unknown flags " + std::to_string(flags));
    // The length first: a file cut short is told as such, whatever else it lacks.
    if (const std::uint32_t length = header.U32(); length != size)
        throw CCcfError("the header gives " + std::to_string(length) + " bytes but the file has " +
                        std::to_string(size) + (length > size ? ": it is cut short" : ""));
    // Reached only when the header's length equals a size under 20. Example: a 16-byte file whose
    // length field says 16 passes the length test and fails here.
    if (size < CCcfFormat::HeaderSize + CCcfFormat::TrailerSize)
        throw CCcfError("no room for the checksum in " + std::to_string(size) + " bytes");
    const std::size_t body = size - CCcfFormat::TrailerSize;
    CCcfCursor trailer(data + body, CCcfFormat::TrailerSize, "trailer");
    const std::uint32_t stored = trailer.U32();
    // The checksum covers everything before the trailer, header included.
    const std::uint32_t computed = CCrc32Mpeg2::Compute(data, body);
    if (stored != computed)
        throw CCcfError("checksum mismatch: the file gives " + Hex(stored) + ", its contents " +
                        Hex(computed));
}

void CCcfReader::ReadChunks(CCcfCursor& cursor, CCcfContent& content) {
    CCcfRecordReader records(content);
    // Each tag is expected once, in order. When the span runs out, the next expected tag is
    // reported as missing.
    for (std::uint32_t expected : CCcfFormat::Chunks) {
        if (cursor.Remaining() == 0)
            cursor.Fail("chunk " + TagName(expected) + " is missing");
        const std::uint32_t tag = cursor.U32();
        if (tag != expected)
            cursor.Fail("found chunk " + TagName(tag) + " where " + TagName(expected) + " belongs");
        const std::uint32_t length = cursor.U32();
        // Example: 100 bytes left and a length of 120 reports 20 bytes past the end. The check
        // keeps the payload slice below inside the span.
        if (length > cursor.Remaining())
            cursor.Fail("chunk " + TagName(tag) + " runs " +
                        std::to_string(length - cursor.Remaining()) + " bytes past the end");
        // Bytes moves the outer cursor past the payload. The payload gets its own bounded cursor,
        // so a record read cannot reach into the next chunk.
        CCcfCursor payload(cursor.Bytes(length), length, "chunk " + TagName(tag));
        records.ReadChunk(tag, payload);
        // Bytes of a chunk that the record reader left unread refuse the file.
        payload.ExpectEnd();
    }
    // Bytes between the last chunk and the trailer refuse the file.
    cursor.ExpectEnd();
}
