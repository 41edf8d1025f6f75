/*
 * Runs the serving loop on the calling thread: each pass ReadLine waits up to 20 ms for bytes on
 * the master and runs them through the shaper, the decoder collects frames, and each gets the
 * remote's reply, or a Nak when damaged, which Write sends back through the shaper in pieces. The
 * loop ends on Stop, a cut line, or a failed read or write recorded in m_failed.
 */
#include "VirtualRemoteServer.h"

#include "LinkFrameCodec.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int PollMs = 20;
// Bytes taken from the line at a time: small enough that pacing stays smooth.
constexpr std::size_t ReadPiece = 256;

} // namespace

bool CVirtualRemoteServer::Run() {
    using Clock = std::chrono::steady_clock;
    CLinkFrameDecoder decoder;
    Clock::time_point lastByte = Clock::now();
    std::vector<std::uint8_t> bytes;
    while (!m_stop.load() && !m_shaper.IsCut() && !m_failed) {
        if (!ReadLine(bytes))
            break;
        if (bytes.empty()) {
            // Silence is noticed on the first empty pass after gapMs, so a broken frame is dropped
            // between gapMs and about gapMs plus 20 ms after its last byte.
            if (decoder.HasPending() &&
                Clock::now() - lastByte > std::chrono::milliseconds(m_options.gapMs))
                BrokenOff(decoder);
            continue;
        }
        lastByte = Clock::now();
        decoder.Feed(bytes.data(), bytes.size());
        CLinkFrame frame;
        for (CLinkFrameDecoder::Result r;
             !m_shaper.IsCut() &&
             (r = decoder.Next(frame)) != CLinkFrameDecoder::Result::NeedMore;) {
            const CLinkFrame reply = r == CLinkFrameDecoder::Result::Frame
                                         ? m_remote.Handle(frame)
                                         : CVirtualRemote::Nak(frame.sequence);
            if (!Write(CLinkFrameCodec::Encode(reply)))
                break;
        }
    }
    // A cut line is hung up for the editor at once.
    if (m_shaper.IsCut())
        m_terminal.Close();
    return !m_failed;
}

void CVirtualRemoteServer::BrokenOff(CLinkFrameDecoder& decoder) {
    CLinkFrame frame;
    // Only frame types numbered below Ok count as requests; a broken frame of any other type is
    // dropped without a Nak.
    const bool request = decoder.PartialFrame(frame) && frame.type < CLinkProtocol::Ok;
    decoder.Clear();
    // The editor would wait out its reply timeout before it sends the request again.
    if (request)
        Write(CLinkFrameCodec::Encode(CVirtualRemote::Nak(frame.sequence)));
}

bool CVirtualRemoteServer::ReadLine(std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    pollfd fd{m_terminal.GetMaster(), POLLIN, 0};
    // A timeout, or a poll interrupted by a signal, returns no bytes, so Run gets back to checking
    // m_stop.
    if (poll(&fd, 1, PollMs) <= 0 || !(fd.revents & POLLIN))
        return true;
    bytes.resize(ReadPiece);
    const ssize_t got = ::read(m_terminal.GetMaster(), bytes.data(), bytes.size());
    if (got < 0) {
        bytes.clear();
        // The master is non-blocking, so EAGAIN and EINTR only mean there is nothing to read now.
        if (errno == EAGAIN || errno == EINTR)
            return true;
        m_failed = true;
        return false;
    }
    bytes.resize(std::size_t(got));
    return m_shaper.Incoming(bytes);
}

bool CVirtualRemoteServer::Write(std::vector<std::uint8_t> bytes) {
    // Written in pieces so that a paced line lets each go when a real line would.
    for (std::size_t at = 0; at < bytes.size();) {
        // A 600-byte reply goes out as pieces of 256, 256 and 88 bytes; a write that takes nothing
        // waits up to 20 ms for room and tries again.
        std::vector<std::uint8_t> piece(bytes.begin() + std::ptrdiff_t(at),
                                        bytes.begin() +
                                            std::ptrdiff_t(std::min(bytes.size(), at + ReadPiece)));
        at += piece.size();
        const bool open = m_shaper.Outgoing(piece);
        for (std::size_t done = 0; done < piece.size();) {
            const ssize_t put =
                ::write(m_terminal.GetMaster(), piece.data() + done, piece.size() - done);
            if (put > 0) {
                done += std::size_t(put);
                continue;
            }
            if (put < 0 && errno != EAGAIN && errno != EINTR) {
                m_failed = true;
                return false;
            }
            pollfd fd{m_terminal.GetMaster(), POLLOUT, 0};
            poll(&fd, 1, PollMs);
            if (m_stop.load())
                return false;
        }
        // The piece is still written when the shaper reports the line closed; Write gives up only
        // after it.
        if (!open)
            return false;
    }
    return true;
}
