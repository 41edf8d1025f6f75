/*
 * Carries out the remote's side of each request: Handle filters retransmissions by sequence, Carry
 * dispatches on the frame type to one handler per request, and Handle wraps each handler's Answer
 * in an Ok or Error frame. A download lives across DownloadStart, DownloadChunk and DownloadEnd in
 * m_receiving, the announced size and CRC and m_received; Refuse, Abort and a new start drop it.
 * An upload sends chunks of a snapshot taken at UploadStart.
 */
#include "VirtualRemote.h"

#include "Crc32Mpeg2.h"
#include "IrCode.h"
#include "LinkProtocol.h"
#include "RemoteBinaryCheck.h"
#include "RemoteCommandCheck.h"
#include "SifCodec.h"

#include <algorithm>
#include <cstdio>

namespace {

using P = CLinkProtocol;

constexpr const char* FirmwareVersion = "V2.10";
constexpr const char* OldFirmwareVersion = "V1.02";

} // namespace

CVirtualRemote::CVirtualRemote(Options options, Log log)
    : m_options(std::move(options)), m_log(std::move(log)), m_store(m_options.stateFolder) {}

CLinkFrame CVirtualRemote::Nak(std::uint8_t sequence) {
    return CLinkFrame{P::Nak, sequence, {}};
}

CLinkFrame CVirtualRemote::Handle(const CLinkFrame& request) {
    // The editor sends a request again when the reply was lost: answer it once more.
    if (request.type != P::Open && m_haveLast && request.sequence == m_lastReply.sequence)
        return m_lastReply;
    Answer answer = Carry(request);
    m_lastReply = CLinkFrame{answer.ok ? std::uint8_t(P::Ok) : std::uint8_t(P::Error),
                             request.sequence, std::move(answer.payload)};
    // An Open reply is not kept for repeats, so the request after an Open is always carried out.
    m_haveLast = request.type != P::Open;
    return m_lastReply;
}

CVirtualRemote::Answer CVirtualRemote::Refuse(int code, const std::string& message) {
    // Refusals for old firmware, a bad command or a bad IR code leave a download in progress
    // untouched; any other refusal ends it.
    if (code != P::OldFirmware && code != P::CommandRefused && code != P::IrCodeRefused)
        DropTransfer();
    const std::string text = P::ErrorText(code, message);
    if (m_log)
        m_log("REFUSED " + text);
    return Answer{false, P::Bytes(text)};
}

void CVirtualRemote::DropTransfer() {
    m_receiving = false;
    m_received.clear();
    m_received.shrink_to_fit();
}

CVirtualRemote::Answer CVirtualRemote::Carry(const CLinkFrame& request) {
    const Bytes& payload = request.payload;
    switch (request.type) {
    case P::Open:
        return Open();
    case P::BootInfo:
        return Answer{true,
                      P::Bytes("BOOT " + m_options.model + " " +
                               (m_options.oldFirmware ? OldFirmwareVersion : FirmwareVersion) +
                               " OEM " + m_options.oem + "\r\n")};
    case P::ProductInfo:
        return ProductInfo();
    case P::Battery:
        // Clamped into one byte: a battery option of 300 answers 255, and -5 answers 0.
        return Answer{true, Bytes{std::uint8_t(std::clamp(m_options.battery, 0, 255))}};
    case P::DownloadStart:
        return DownloadStart(payload);
    case P::DownloadChunk:
        return DownloadChunk(payload);
    case P::DownloadEnd:
        return DownloadEnd();
    case P::Abort:
        DropTransfer();
        if (m_log)
            m_log("ABORT");
        return Answer{};
    case P::UploadStart:
        return UploadStart();
    case P::UploadChunk:
        return UploadChunk(payload);
    case P::Command:
        return Command(payload);
    case P::IrSend:
        return IrSend(payload);
    case P::IrStop:
        if (m_log)
            m_log("IR STOP");
        return Answer{};
    case P::IrLearn:
        return IrLearn();
    default:
        // Through Refuse, so an unknown request also drops a download in progress.
        return Refuse(P::UnknownRequest, "Unknown request");
    }
}

CVirtualRemote::Answer CVirtualRemote::Open() {
    // A new session: nothing of the last one is a retransmission any more.
    m_haveLast = false;
    // The protocol version followed by the largest payload as a 16-bit value; an Open does not end
    // a download.
    Bytes payload{P::Version};
    P::PutU16(payload, static_cast<std::uint16_t>(P::MaxPayload));
    return Answer{true, payload};
}

CVirtualRemote::Answer CVirtualRemote::ProductInfo() const {
    // This refusal bypasses Refuse, so it is not logged and keeps any download.
    if (m_options.oldFirmware)
        return Answer{
            false, P::Bytes(P::ErrorText(P::OldFirmware, "Old firmware: no product information"))};
    return Answer{true, P::Bytes("PROD " + m_options.model + "\r\n")};
}

CVirtualRemote::Answer CVirtualRemote::DownloadStart(const Bytes& payload) {
    // A new start always discards an earlier download, even when this one is then refused.
    DropTransfer();
    if (payload.size() < 8)
        return Refuse(P::BadRequest, "Download start malformed");
    // The size and then the CRC as 32-bit values; bytes past the eighth are ignored. With the
    // default limit of 16777216 bytes, that many are taken and 16777217 refused.
    const std::uint32_t size = P::GetU32(payload.data());
    if (size > m_options.memory)
        return Refuse(P::TooBig, "Configuration too big (" + std::to_string(size) + " bytes, " +
                                     std::to_string(m_options.memory) + " fit)");
    m_announcedSize = size;
    m_announcedCrc = P::GetU32(payload.data() + 4);
    m_received.reserve(size);
    m_receiving = true;
    if (m_log)
        m_log("DOWNLOAD START " + std::to_string(size) + " bytes");
    return Answer{};
}

CVirtualRemote::Answer CVirtualRemote::DownloadChunk(const Bytes& payload) {
    if (!m_receiving)
        return Refuse(P::NoTransfer, "No download started");
    if (payload.size() < 4)
        return Refuse(P::BadRequest, "Chunk malformed");
    // A chunk may start before the end of what arrived: the editor sends a chunk again,
    // perhaps shorter, when its reply was lost. What came after its offset is dropped, so the
    // file is always the bytes up to the end of the latest chunk.
    const std::size_t offset = P::GetU32(payload.data());
    // With 1000 bytes received, a chunk at offset 500 carrying 200 bytes leaves 700; a chunk at
    // offset 1200 is refused.
    if (offset > m_received.size())
        return Refuse(P::OutOfOrder, "Chunk out of order");
    // payload.size() is at least 4 here, so this cannot wrap; with 1000 announced, offset 900 may
    // carry at most 100 data bytes.
    if (offset + payload.size() - 4 > m_announcedSize)
        return Refuse(P::TooBig, "More bytes than announced");
    m_received.resize(offset);
    m_received.insert(m_received.end(), payload.begin() + 4, payload.end());
    return Answer{};
}

CVirtualRemote::Answer CVirtualRemote::DownloadEnd() {
    if (!m_receiving)
        return Refuse(P::NoTransfer, "No download started");
    // Both the length and a CRC-32/MPEG-2 over the received bytes must match what DownloadStart
    // announced.
    if (m_received.size() != m_announcedSize ||
        CCrc32Mpeg2::Compute(m_received.data(), m_received.size()) != m_announcedCrc)
        return Refuse(P::TransferDamaged, "Transfer damaged");
    const std::string error = CRemoteBinaryCheck::Check(m_received);
    // The check's text already carries its error code, so it is sent as is rather than through
    // Refuse, and the transfer is dropped here.
    if (!error.empty()) {
        DropTransfer();
        if (m_log)
            m_log("REFUSED " + error);
        return Answer{false, P::Bytes(error)};
    }
    // Refuse drops the download, and the store keeps its previous configuration.
    if (!m_store.Keep(m_received))
        return Refuse(P::CannotStore, "Cannot store the configuration");
    if (m_log)
        m_log("DOWNLOAD KEPT " + std::to_string(m_received.size()) + " bytes");
    DropTransfer();
    return Answer{};
}

CVirtualRemote::Answer CVirtualRemote::UploadStart() {
    if (!m_store.Get())
        return Refuse(P::NoConfiguration, "No configuration stored");
    // A copy, so a download kept while an upload runs does not change what this upload sends.
    m_sending = *m_store.Get();
    Bytes payload;
    P::PutU32(payload, static_cast<std::uint32_t>(m_sending.size()));
    P::PutU32(payload, CCrc32Mpeg2::Compute(m_sending.data(), m_sending.size()));
    return Answer{true, payload};
}

CVirtualRemote::Answer CVirtualRemote::UploadChunk(const Bytes& payload) const {
    // Exactly a 32-bit offset and a 16-bit length. Errors here bypass Refuse, so they are neither
    // logged nor drop a download.
    if (payload.size() != 6)
        return Answer{false, P::Bytes(P::ErrorText(P::BadRequest, "Chunk request malformed"))};
    const std::size_t offset = P::GetU32(payload.data());
    const std::size_t length = P::GetU16(payload.data() + 4);
    // The offset is checked first so that size minus offset cannot wrap: with 1000 bytes, offset
    // 900 and length 200 is refused. Before any UploadStart the snapshot is empty and only length
    // 0 at offset 0 passes.
    if (length > P::ChunkSize || offset > m_sending.size() || length > m_sending.size() - offset)
        return Answer{false, P::Bytes(P::ErrorText(P::BadRequest, "Chunk out of range"))};
    Bytes reply;
    P::PutU32(reply, static_cast<std::uint32_t>(offset));
    reply.insert(reply.end(), m_sending.begin() + std::ptrdiff_t(offset),
                 m_sending.begin() + std::ptrdiff_t(offset + length));
    return Answer{true, reply};
}

CVirtualRemote::Answer CVirtualRemote::Command(const Bytes& payload) {
    const std::string command = P::Text(payload);
    const std::string fault = CRemoteCommandCheck::Check(command);
    if (!fault.empty())
        return Refuse(P::CommandRefused, fault + ": " + command.substr(0, 40));
    m_commands.push_back(command);
    if (m_log)
        m_log("COMMAND " + command);
    return Answer{true, P::Bytes("OK")};
}

CVirtualRemote::Answer CVirtualRemote::IrSend(const Bytes& payload) {
    // The first byte selects the mode, 5 sending once and 0 repeating; the rest goes to CSifCodec.
    if (payload.empty() || (payload[0] != 0 && payload[0] != 5))
        return Refuse(P::IrCodeRefused, "IR send mode unknown");
    std::string fault;
    const auto code = CSifCodec::Decode(std::span(payload).subspan(1), &fault);
    if (!code)
        return Refuse(P::IrCodeRefused, "IR code invalid: " + fault);
    const std::string line =
        std::string(payload[0] == 5 ? "IR SEND ONCE " : "IR SEND REPEAT ") + code->ToText();
    m_commands.push_back(line);
    if (m_log)
        m_log(line);
    return Answer{};
}

CVirtualRemote::Answer CVirtualRemote::IrLearn() {
    std::string text = m_options.learnCode;
    if (text.empty()) {
        // RC5, system 1, a command that changes with each learn.
        char generated[64];
        std::snprintf(generated, sizeof generated, "5000 0073 0000 0001 0001 %04x",
                      m_learnCount % 128);
        text = generated;
    }
    // Counted even when the code then fails to parse; the generated command wraps every 128
    // learns, so the 130th learn (count 129) gives 0001.
    ++m_learnCount;
    std::string fault;
    const auto code = CIrCode::FromText(text, &fault);
    if (!code)
        return Refuse(P::LearnFailed, "No IR code learned: " + fault);
    if (m_log)
        m_log("IR LEARNED " + code->ToText());
    return Answer{true, CSifCodec::Encode(*code)};
}
