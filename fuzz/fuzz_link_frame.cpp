// libFuzzer target: bytes as they might come over the serial line, fed to the frame decoder
// in pieces whose size the first byte chooses. When the first byte's top bit is set, the
// rest is read as records (type, sequence, length, payload) that are first written as good
// frames, so that mutations reach the virtual remote behind the CRC as well. The decoder must
// never crash or hang, each step must consume input, and every frame it hands out must encode
// back to bytes that decode to the same frame; the remote answers every frame.

#include "FuzzStages.h"
#include "LinkFrameCodec.h"
#include "LinkFrameDecoder.h"
#include "LinkProtocol.h"
#include "VirtualRemote.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckRoundTrip(const CLinkFrame& frame) {
    Require(frame.payload.size() <= CLinkProtocol::MaxPayload);
    const std::vector<std::uint8_t> bytes = CLinkFrameCodec::Encode(frame);
    Require(bytes.size() == CLinkProtocol::Overhead + frame.payload.size());
    CLinkFrameDecoder again;
    again.Feed(bytes.data(), bytes.size());
    CLinkFrame copy;
    Require(again.Next(copy) == CLinkFrameDecoder::Result::Frame);
    Require(copy == frame);
    Require(again.Next(copy) == CLinkFrameDecoder::Result::NeedMore);
}

// Records of type, sequence, payload length (one byte) and payload, as good frames.
std::vector<std::uint8_t> Frames(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> line;
    for (std::size_t at = 0; at + 3 <= size;) {
        CLinkFrame frame{data[at], data[at + 1], {}};
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        frame.payload.assign(data + at + 3, data + at + 3 + length);
        CLinkFrameCodec::Append(frame, line);
        at += 3 + length;
    }
    return line;
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"frame answered"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t piece = std::size_t(data[0] % 64) + 1;
    const std::vector<std::uint8_t> line = data[0] & 0x80
                                               ? Frames(data + 1, size - 1)
                                               : std::vector<std::uint8_t>(data + 1, data + size);
    CLinkFrameDecoder decoder;
    CVirtualRemote::Options options;
    options.memory = 1 << 20; // a small memory keeps each run's buffers small
    CVirtualRemote remote(options, nullptr);
    std::size_t fed = 0;
    std::size_t steps = 0;
    for (std::size_t at = 0; at < line.size(); at += piece) {
        const std::size_t n = std::min(piece, line.size() - at);
        decoder.Feed(line.data() + at, n);
        fed += n;
        CLinkFrame frame;
        for (CLinkFrameDecoder::Result r;
             (r = decoder.Next(frame)) != CLinkFrameDecoder::Result::NeedMore;) {
            // Each step consumes at least one byte.
            Require(++steps <= fed);
            if (r == CLinkFrameDecoder::Result::Frame) {
                CheckRoundTrip(frame);
                const CLinkFrame reply = remote.Handle(frame);
                Require(reply.sequence == frame.sequence);
                Require(reply.payload.size() <= CLinkProtocol::MaxPayload);
                CFuzzStages::Reached("frame answered");
            }
        }
    }
    return 0;
}
