#pragma once

#include "LinkFrame.h"
#include "LinkProtocol.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Takes the bytes of the line as they come, in pieces of any size, and hands out the frames
// in them. Bytes outside a frame are skipped up to the next sync bytes; a header whose check
// fails or whose length is over the limit is skipped the same way, so no damaged length ever
// makes the decoder wait for bytes that are not coming. A frame whose CRC-32 fails is
// reported with its type and sequence (the header is intact) and its bytes are searched again
// for a frame that starts inside them: after a dropped byte, the retransmission that
// completed the broken frame is found there.
class CLinkFrameDecoder {
public:
    enum class Result {
        NeedMore, // no complete frame yet
        Frame,    // frame holds a good frame
        Damaged,  // a frame failed its CRC: frame holds its type and sequence, no payload
    };

    // What was refused since construction, for tests and the trace.
    struct Counts {
        std::size_t skippedBytes = 0;
        std::size_t badHeaders = 0;
        std::size_t oversized = 0;
        std::size_t badCrc = 0;
    };

    explicit CLinkFrameDecoder(std::size_t maxPayload = CLinkProtocol::MaxPayload)
        : m_maxPayload(maxPayload) {}

    void Feed(const std::uint8_t* data, std::size_t size);
    Result Next(CLinkFrame& frame);

    // True while bytes of an unfinished frame (or unread garbage) are held.
    bool HasPending() const { return m_start < m_buffer.size(); }
    // True when the bytes held begin a frame whose header is intact but whose rest has not
    // come: frame then holds its type and sequence, no payload. After a pause on the line it
    // tells which request lost a byte.
    bool PartialFrame(CLinkFrame& frame) const;
    // Forgets every byte held: the line went quiet in the middle of a frame.
    void Clear();
    const Counts& GetCounts() const { return m_counts; }

private:
    // Skips bytes up to the next possible frame start; false when none is held yet.
    bool FindSync();
    // One step over a header or frame that cannot be right.
    void SkipOne() {
        ++m_start;
        ++m_counts.skippedBytes;
    }
    void Compact();

    std::size_t m_maxPayload;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_start = 0;
    Counts m_counts;
};
