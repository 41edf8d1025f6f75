/*
 * Carries the device-link calls over a serial line, with one short session per call. Each public
 * call makes an Operation that names the job, clears the cancel flag and its group's error, then
 * opens a CLinkSession on the device path the resolver gives for the port, exchanges frames and
 * closes it. Transfers split files into chunks whose size a CChunkSizer shortens after a lost
 * chunk, and store their percent in m_progress for the progress controller to read. The job name
 * and the three error texts are read and written under m_mutex, and each failure is filed by Fail
 * under the call's group.
 */
#include "SerialDeviceLink.h"

#include "AtomicFile.h"
#include "ChunkSizer.h"
#include "Crc32Mpeg2.h"
#include "LinkProtocol.h"

#include <QFile>
#include <algorithm>
#include <string_view>

namespace {

using P = CLinkProtocol;

// The largest code the editor's learning buffer takes.
constexpr std::size_t MaxLearnedCode = 10000;

} // namespace

CSerialDeviceLink::CSerialDeviceLink(PortResolver resolver, Options options)
    : m_resolver(std::move(resolver)), m_options(options) {}

// Returns a copy made under the lock, so a reader on another thread never sees a string halfway
// through a write.
std::string CSerialDeviceLink::Read(const std::string& value) const {
    std::lock_guard lock(m_mutex);
    return value;
}

// Each write of the job name or an error text goes through here, under the same lock as Read.
void CSerialDeviceLink::Write(std::string& value, const std::string& text) {
    std::lock_guard lock(m_mutex);
    value = text;
}

// An error read after this operation is its own, never one an earlier operation left.
CSerialDeviceLink::Operation::Operation(CSerialDeviceLink& link, const char* job, Group group)
    : m_link(link) {
    // A command begins by connecting: the progress of an earlier transfer is over.
    if (std::string_view(job) == Connecting)
        m_link.m_progress.store(0);
    // The shared cancel flag is cleared for each call, so a cancel of an earlier call does not
    // stop this one.
    m_link.m_cancel.store(false);
    m_link.Write(m_link.m_jobName, job);
    m_link.Fail(group, {});
}

CSerialDeviceLink::Operation::~Operation() {
    // An empty job name tells the progress controller the remote is between jobs, so it keeps the
    // worker's text and last value.
    m_link.Write(m_link.m_jobName, {});
}

// Always answers false, so callers can end with return Fail(...); the other two groups' texts stay
// as they are.
bool CSerialDeviceLink::Fail(Group group, const std::string& text) {
    switch (group) {
    case Group::Dvlink:
        Write(m_dvlinkError, text);
        break;
    case Group::Vorn:
        Write(m_vornError, text);
        break;
    case Group::Ir:
        Write(m_irError, text);
        break;
    }
    return false;
}

bool CSerialDeviceLink::Open(CLinkSession& session, int port, Group group) {
    // Without a resolver an empty path is passed on, and the session's Open decides.
    const std::string device = m_resolver ? m_resolver(port) : std::string();
    if (!session.Open(device)) {
        // The session is closed even after a failed open, before its error is filed.
        Done(session);
        return Fail(group, session.GetError());
    }
    return true;
}

bool CSerialDeviceLink::Exchange(CLinkSession& session, Group group, std::uint8_t type,
                                 const std::vector<std::uint8_t>& payload, CLinkFrame& reply,
                                 const CLinkSession::Remake& remake) {
    // The remake callback supplies a new frame when the session resends after a loss; only the
    // chunk requests pass one.
    if (!session.Request(type, payload, reply, 0, remake))
        return Fail(group, session.GetError());
    // An Error frame is the remote's refusal: its payload text becomes the group's error.
    if (reply.type == P::Error)
        return Fail(group, P::Text(reply.payload));
    return true;
}

bool CSerialDeviceLink::Ask(int port, Group group, std::uint8_t type,
                            const std::vector<std::uint8_t>& payload, CLinkFrame& reply,
                            int waitMs) {
    // A fresh session per request, sharing the link's cancel flag.
    CLinkSession session(m_options.line, m_cancel);
    if (!Open(session, port, group))
        return false;
    const bool answered = session.Request(type, payload, reply, waitMs);
    // Closed before the answer is judged, so every return below leaves the port closed.
    Done(session);
    if (!answered)
        return Fail(group, session.GetError());
    if (reply.type == P::Error)
        return Fail(group, P::Text(reply.payload));
    return true;
}

std::string CSerialDeviceLink::Vorn_GetBootInformation(int port) {
    const Operation operation(*this, Connecting, Group::Vorn);
    CLinkFrame reply;
    return Ask(port, Group::Vorn, P::BootInfo, {}, reply) ? P::Text(reply.payload) : std::string();
}

bool CSerialDeviceLink::Vorn_GetProductInformation(int port, std::string& text) {
    const Operation operation(*this, Connecting, Group::Dvlink);
    Fail(Group::Vorn, {});
    CLinkFrame reply;
    if (!Ask(port, Group::Dvlink, P::ProductInfo, {}, reply)) {
        // The communicator reads the reason from the transfer group; keep it in both.
        Fail(Group::Vorn, Dvlink_GetLastError());
        return false;
    }
    text = P::Text(reply.payload);
    return true;
}

int CSerialDeviceLink::Dvlink_GetBatteryLevel(int port) {
    const Operation operation(*this, Connecting, Group::Dvlink);
    CLinkFrame reply;
    // Any failure reads as level 0, with the reason in the transfer group's error.
    if (!Ask(port, Group::Dvlink, P::Battery, {}, reply))
        return 0;
    // The answer must be exactly one byte, the percent: payload {37} gives 37.
    if (reply.payload.size() != 1) {
        Fail(Group::Dvlink, P::ErrorText(P::BadAnswer, "Battery level unreadable"));
        return 0;
    }
    return reply.payload[0];
}

bool CSerialDeviceLink::Dvlink_DownloadCF(const std::string& path, int port) {
    const Operation operation(*this, Connecting, Group::Dvlink);
    m_progress.store(0);
    QFile in(QString::fromStdString(path));
    if (!in.open(QIODevice::ReadOnly))
        return Fail(Group::Dvlink, P::ErrorText(P::CannotReadFile, "Cannot read " + path));
    const QByteArray data = in.readAll();
    const std::vector<std::uint8_t> file(data.begin(), data.end());
    // The start frame carries the size in 32 bits, so a larger file cannot be described.
    if (file.size() > 0xFFFFFFFFu)
        return Fail(Group::Dvlink, P::ErrorText(P::TooBig, "The file is too big"));

    CLinkSession session(m_options.line, m_cancel);
    if (!Open(session, port, Group::Dvlink))
        return false;
    const bool sent = SendChunks(session, file);
    if (!sent && session.WasCancelled())
        session.Tell(P::Abort); // the remote drops the part it holds
    Done(session);
    return sent;
}

bool CSerialDeviceLink::SendChunks(CLinkSession& session, const std::vector<std::uint8_t>& file) {
    // The job name moves from connecting to downloading only once the port is open.
    Write(m_jobName, "Downloading configuration");
    std::vector<std::uint8_t> start;
    // Start frame: 4-byte size, 4-byte CRC-32/MPEG-2 of the whole file, then the job text.
    P::PutU32(start, static_cast<std::uint32_t>(file.size()));
    P::PutU32(start, CCrc32Mpeg2::Compute(file.data(), file.size()));
    const auto name = P::Bytes("Downloading configuration");
    start.insert(start.end(), name.begin(), name.end());
    CLinkFrame reply;
    if (!Exchange(session, Group::Dvlink, P::DownloadStart, start, reply))
        return false;
    // Each chunk is cut at the size the line allows now; one that was lost goes again,
    // shorter, from the same offset.
    CChunkSizer sizer(P::ChunkSize, P::MinChunk);
    std::size_t offset = 0;
    std::size_t size = 0;
    // A chunk is its 4-byte offset followed by at most the sizer's current size, never past the
    // end. size keeps the length cut, so the offset advances by exactly what was sent.
    const auto cut = [&] {
        size = std::min(sizer.Size(), file.size() - offset);
        std::vector<std::uint8_t> chunk;
        P::PutU32(chunk, static_cast<std::uint32_t>(offset));
        chunk.insert(chunk.end(), file.begin() + std::ptrdiff_t(offset),
                     file.begin() + std::ptrdiff_t(offset + size));
        return chunk;
    };
    const auto cutShorter = [&] {
        sizer.Lost();
        return cut();
    };
    // An empty file sends no chunk and goes straight to the end frame, so the division below never
    // sees zero.
    while (offset < file.size()) {
        if (!Exchange(session, Group::Dvlink, P::DownloadChunk, cut(), reply, cutShorter))
            return false;
        sizer.Delivered();
        offset += size;
        // 100 only once the remote kept the file.
        m_progress.store(int(std::min<std::size_t>(99, offset * 100 / file.size())));
    }
    Write(m_jobName, "Checking configuration");
    if (!Exchange(session, Group::Dvlink, P::DownloadEnd, {}, reply))
        return false;
    // Reaches 100 only after the remote accepted DownloadEnd.
    m_progress.store(100);
    return true;
}

bool CSerialDeviceLink::Dvlink_UploadCF(const std::string& path, int port) {
    const Operation operation(*this, Connecting, Group::Dvlink);
    m_progress.store(0);
    CLinkSession session(m_options.line, m_cancel);
    if (!Open(session, port, Group::Dvlink))
        return false;
    Write(m_jobName, "Uploading configuration");
    CLinkFrame reply;
    if (!Exchange(session, Group::Dvlink, P::UploadStart, {}, reply)) {
        Done(session);
        return false;
    }
    // The start answer must be 8 bytes: the file's size, then its CRC.
    if (reply.payload.size() != 8) {
        Done(session);
        return Fail(Group::Dvlink, P::ErrorText(P::BadAnswer, "Upload start unreadable"));
    }
    const std::uint32_t size = P::GetU32(reply.payload.data());
    const std::uint32_t crc = P::GetU32(reply.payload.data() + 4);
    std::vector<std::uint8_t> file;
    const bool received = ReceiveChunks(session, size, file);
    // Closed before the checksum and the write, which need no line.
    Done(session);
    if (!received)
        return false;
    // A damaged upload is never written, so a file already at path stays as it was.
    if (CCrc32Mpeg2::Compute(file.data(), file.size()) != crc)
        return Fail(Group::Dvlink, P::ErrorText(P::UploadDamaged, "The uploaded file is damaged"));
    std::string reason;
    if (!CAtomicFile::Write(path, {reinterpret_cast<const char*>(file.data()), file.size()},
                            reason))
        return Fail(Group::Dvlink,
                    P::ErrorText(P::CannotWriteFile, "Cannot write " + path + " (" + reason + ")"));
    // Reaches 100 only once the file is on disk.
    m_progress.store(100);
    return true;
}

bool CSerialDeviceLink::ReceiveChunks(CLinkSession& session, std::uint32_t size,
                                      std::vector<std::uint8_t>& file) {
    // size is what the remote announced; 0 yields an empty file without any chunk request.
    file.reserve(size);
    CChunkSizer sizer(P::ChunkSize, P::MinChunk);
    std::size_t length = 0;
    // Request: 4-byte offset (the bytes received so far) and 2-byte length, the sizer's size cut
    // to what remains.
    const auto ask = [&] {
        length = std::min<std::size_t>(sizer.Size(), size - file.size());
        std::vector<std::uint8_t> request;
        P::PutU32(request, static_cast<std::uint32_t>(file.size()));
        P::PutU16(request, static_cast<std::uint16_t>(length));
        return request;
    };
    const auto askShorter = [&] {
        sizer.Lost();
        return ask();
    };
    CLinkFrame reply;
    while (file.size() < size) {
        if (!Exchange(session, Group::Dvlink, P::UploadChunk, ask(), reply, askShorter))
            return false;
        // The reply must echo the offset and hold exactly the asked bytes: after 512 bytes, asking
        // 512, it must be 516 bytes starting with offset 512. Anything else fails rather than
        // being spliced in.
        if (reply.payload.size() != 4 + length || P::GetU32(reply.payload.data()) != file.size())
            return Fail(Group::Dvlink, P::ErrorText(P::BadAnswer, "Upload chunk out of place"));
        sizer.Delivered();
        file.insert(file.end(), reply.payload.begin() + 4, reply.payload.end());
        // Capped at 99; UploadCF sets 100 after the checksum and the write.
        m_progress.store(int(std::min<std::size_t>(99, file.size() * 100 / size)));
    }
    return true;
}

bool CSerialDeviceLink::Vorn_SendCommand(const std::string& command, std::string& answer,
                                         int port) {
    const Operation operation(*this, "Sending command", Group::Vorn);
    CLinkFrame reply;
    if (!Ask(port, Group::Vorn, P::Command, P::Bytes(command), reply))
        return false;
    answer = P::Text(reply.payload);
    return true;
}

bool CSerialDeviceLink::Vorn_LearnIRCode(std::vector<std::uint8_t>& code, int port) {
    const Operation operation(*this, "Learning IR code", Group::Vorn);
    CLinkFrame reply;
    // Learning waits m_options.learnTimeoutMs instead of the default wait.
    if (!Ask(port, Group::Vorn, P::IrLearn, {}, reply, m_options.learnTimeoutMs))
        return false;
    // An empty code, or one over 10000 bytes, counts as a failed learn.
    if (reply.payload.empty() || reply.payload.size() > MaxLearnedCode)
        return Fail(Group::Vorn, P::ErrorText(P::LearnFailed, "No IR code was learned"));
    code = std::move(reply.payload);
    return true;
}

bool CSerialDeviceLink::ZT4700_SendIRCode(int mode, const std::vector<std::uint8_t>& sif,
                                          int port) {
    const Operation operation(*this, "Sending IR code", Group::Ir);
    // The mode goes in the first byte, cut to 8 bits, then the code: mode 2 with a 3-byte code
    // makes 4 bytes.
    std::vector<std::uint8_t> payload(1 + sif.size());
    payload[0] = static_cast<std::uint8_t>(mode);
    std::copy(sif.begin(), sif.end(), payload.begin() + 1);
    CLinkFrame reply;
    return Ask(port, Group::Ir, P::IrSend, payload, reply);
}

bool CSerialDeviceLink::Vorn_StopIRCode(int port) {
    // Stopping shares the send's job name, so the dialog text does not change.
    const Operation operation(*this, "Sending IR code", Group::Ir);
    CLinkFrame reply;
    return Ask(port, Group::Ir, P::IrStop, {}, reply);
}
