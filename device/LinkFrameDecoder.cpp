/*
 * Holds the received bytes in one vector, with m_start marking how far they have been consumed.
 * Next walks on from there, passing garbage one byte at a time or a whole good frame at once, and
 * Feed compacts the vector before it appends. Every byte passed over is counted as skipped, so
 * skipped bytes, the bytes of good frames and the bytes still held add up to all bytes fed.
 */
#include "LinkFrameDecoder.h"

#include "Crc32Mpeg2.h"
#include "LinkFrameCodec.h"

#include <cstring>

void CLinkFrameDecoder::Feed(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
    Compact();
    m_buffer.insert(m_buffer.end(), data, data + size);
}

void CLinkFrameDecoder::Clear() {
    // The dropped bytes count as skipped, which keeps the byte tally whole.
    m_counts.skippedBytes += m_buffer.size() - m_start;
    m_buffer.clear();
    m_start = 0;
}

void CLinkFrameDecoder::Compact() {
    if (m_start == 0)
        return;
    // Moving the held bytes down once they are the smaller part keeps feeding linear.
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    } else if (m_start >= m_buffer.size() / 2) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(m_start));
        m_start = 0;
    }
}

bool CLinkFrameDecoder::FindSync() {
    const std::size_t available = m_buffer.size() - m_start;
    if (available == 0)
        return false;
    const std::uint8_t* begin = m_buffer.data() + m_start;
    const void* found = std::memchr(begin, CLinkProtocol::Sync1, available);
    const std::size_t skip =
        found ? std::size_t(static_cast<const std::uint8_t*>(found) - begin) : available;
    m_start += skip;
    m_counts.skippedBytes += skip;
    return found != nullptr;
}

bool CLinkFrameDecoder::PartialFrame(CLinkFrame& frame) const {
    using P = CLinkProtocol;
    const std::size_t available = m_buffer.size() - m_start;
    const std::uint8_t* p = m_buffer.data() + m_start;
    // Checks only the header, as Next does before it waits for the rest. It does not search for
    // sync bytes, so it reads whatever m_start points at.
    if (available < P::HeaderSize || p[0] != P::Sync1 || p[1] != P::Sync2 ||
        CLinkFrameCodec::HeaderCheck(p + 2, 4) != p[6] || P::GetU16(p + 4) > m_maxPayload)
        return false;
    frame.type = p[2];
    frame.sequence = p[3];
    frame.payload.clear();
    return true;
}

CLinkFrameDecoder::Result CLinkFrameDecoder::Next(CLinkFrame& frame) {
    using P = CLinkProtocol;
    for (;;) {
        if (!FindSync())
            return Result::NeedMore;
        const std::size_t available = m_buffer.size() - m_start;
        const std::uint8_t* p = m_buffer.data() + m_start;
        // A lone Sync1 may be the first byte of a real frame whose second byte has not come yet,
        // so it is kept.
        if (available < 2)
            return Result::NeedMore;
        // Only one byte is passed, because the byte after it may itself be a Sync1.
        if (p[1] != P::Sync2) {
            SkipOne();
            continue;
        }
        if (available < P::HeaderSize)
            return Result::NeedMore;
        // Skipping one byte rather than the claimed length means a damaged length never swallows a
        // good frame behind it.
        if (CLinkFrameCodec::HeaderCheck(p + 2, 4) != p[6]) {
            ++m_counts.badHeaders;
            SkipOne();
            continue;
        }
        const std::size_t length = P::GetU16(p + 4);
        if (length > m_maxPayload) {
            ++m_counts.oversized;
            SkipOne();
            continue;
        }
        // A 10-byte payload needs 11 + 10 = 21 bytes held, and its CRC-32 covers 21 - 2 - 4 = 15
        // of them.
        const std::size_t total = P::Overhead + length;
        if (available < total)
            return Result::NeedMore;
        frame.type = p[2];
        frame.sequence = p[3];
        const std::size_t covered = total - 2 - P::TrailerSize;
        if (CCrc32Mpeg2::Compute(p + 2, covered) != P::GetU32(p + 2 + covered)) {
            ++m_counts.badCrc;
            frame.payload.clear();
            // Stepping one byte rather than the whole frame lets the next call find a frame that
            // starts inside the damaged one.
            SkipOne();
            return Result::Damaged;
        }
        frame.payload.assign(p + P::HeaderSize, p + P::HeaderSize + length);
        m_start += total;
        return Result::Frame;
    }
}
