/*
 * Drives one request at a time over a QSerialPort. Request encodes the frame, Send writes it and
 * waits until the port has passed it on, and Await feeds what ReadSome reads into the decoder
 * until the reply with the request's sequence arrives; Request loops on silence or loss within the
 * retry limits. Every stage checks the cancel flag and the line's health between waits of at most
 * PollMs, and any failure leaves its text in m_error through Fail. Open must succeed first: it
 * creates and configures the port and exchanges protocol versions in an Open request with sequence
 * 0.
 */
#include "LinkSession.h"

#include "LinkFrameCodec.h"
#include "LinkProtocol.h"

#include <QFileInfo>
#include <QSerialPort>
#include <algorithm>
#include <poll.h>

namespace {

// This is the longest single wait between looks at the cancel flag, and also the pause Tell allows
// for its bytes to leave.
constexpr int PollMs = 50;

} // namespace

CLinkSession::CLinkSession(const Settings& settings, const std::atomic<bool>& cancel)
    : m_settings(settings), m_cancel(cancel) {}

CLinkSession::~CLinkSession() {
    if (m_port && m_port->isOpen())
        m_port->close();
}

int CLinkSession::ReplyTimeout() const {
    // Counts 10 bits per byte, each way. At 115200 baud this is 2 * 4363 * 10 * 1000 / 115200 =
    // 757 ms, so the default wait is 1757 ms.
    const int lineMs =
        m_settings.lineBaud > 0
            ? int(2 * CLinkProtocol::MaxFrame * 10 * 1000 / std::size_t(m_settings.lineBaud))
            : 0;
    return m_settings.replyTimeoutMs + lineMs;
}

bool CLinkSession::Fail(int code, const std::string& message) {
    m_error = CLinkProtocol::ErrorText(code, message);
    return false;
}

bool CLinkSession::Open(const std::string& device) {
    if (device.empty())
        return Fail(CLinkProtocol::NotConnected, "No device for this port");
    // The port is locked by its name: a device reached through a link is locked by the
    // device's own name, so that two paths to one device cannot open it twice.
    const QString path = QString::fromStdString(device);
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // A port from makePort goes through the same naming, opening and setup as a plain serial port.
    m_port = m_settings.makePort ? m_settings.makePort() : std::make_unique<QSerialPort>();
    m_port->setPortName(resolved.isEmpty() ? path : resolved);
    if (!m_port->open(QIODevice::ReadWrite))
        return Fail(CLinkProtocol::NotConnected,
                    "Cannot open " + device + ": " + m_port->errorString().toStdString());
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Whatever an earlier session left on the line is stale.
    m_port->clear();
    // The payload is the version byte followed by a u32 taken from the clock; the reply must be Ok
    // with the same version as its first byte.
    std::vector<std::uint8_t> payload{CLinkProtocol::Version};
    CLinkProtocol::PutU32(payload,
                          static_cast<std::uint32_t>(Clock::now().time_since_epoch().count()));
    m_sequence = 0xFF; // the Open request takes sequence 0
    CLinkFrame reply;
    if (!Request(CLinkProtocol::Open, payload, reply))
        return false;
    if (reply.type != CLinkProtocol::Ok || reply.payload.empty() ||
        reply.payload[0] != CLinkProtocol::Version)
        return Fail(CLinkProtocol::BadAnswer, "The device speaks another protocol version");
    return true;
}

bool CLinkSession::Request(std::uint8_t type, const std::vector<std::uint8_t>& payload,
                           CLinkFrame& reply, int waitMs, const Remake& remake) {
    if (!m_port)
        return Fail(CLinkProtocol::NotConnected, "The port is not open");
    // The counter is one byte and wraps from 255 to 0.
    std::uint8_t sequence = ++m_sequence;
    std::vector<std::uint8_t> bytes = CLinkFrameCodec::Encode(CLinkFrame{type, sequence, payload});
    const int timeout = waitMs > 0 ? waitMs : ReplyTimeout();
    int silent = 0;
    int lost = 0;
    for (;;) {
        // Each attempt gets a fresh deadline, so with the default settings a device that stays
        // silent is tried 5 times before NoAnswer.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout);
        if (!Send(bytes, deadline))
            return false;
        const Outcome outcome = Await(sequence, reply, deadline);
        if (outcome == Outcome::Reply)
            return true;
        if (outcome == Outcome::Failed)
            return false;
        // Silent and lost attempts are counted separately, so Naks do not use up the retries kept
        // for a remote that stops answering.
        if (outcome == Outcome::Silent && ++silent > m_settings.retries)
            return Fail(CLinkProtocol::NoAnswer, "No answer from the device");
        if (outcome == Outcome::Lost && ++lost > m_settings.lossRetries)
            return Fail(CLinkProtocol::NoAnswer, "The line loses too many bytes");
        // Without remake the same bytes go again with the same sequence, so a late reply to an
        // earlier attempt still matches.
        if (remake) {
            sequence = ++m_sequence;
            bytes = CLinkFrameCodec::Encode(CLinkFrame{type, sequence, remake()});
        }
    }
}

void CLinkSession::Tell(std::uint8_t type) {
    if (!m_port || !m_port->isOpen())
        return;
    // The request takes a sequence number of its own, so a later Await passes over any reply to it
    // as a stale sequence.
    const auto bytes = CLinkFrameCodec::Encode(CLinkFrame{type, ++m_sequence, {}});
    m_port->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    m_port->waitForBytesWritten(PollMs);
}

bool CLinkSession::Send(const std::vector<std::uint8_t>& bytes, Clock::time_point deadline) {
    if (m_port->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) < 0)
        return Fail(CLinkProtocol::ConnectionLost, "The line broke");
    m_bytesOut += bytes.size();
    // bytesToWrite stays above zero while the port still holds data; each round waits at most
    // PollMs, so cancel and the deadline are checked between waits.
    while (m_port->bytesToWrite() > 0) {
        if (m_cancel.load())
            return Fail(CLinkProtocol::Cancelled, "Cancelled");
        // A write wait that ran out counts as a failure only when the line itself broke.
        if (!m_port->waitForBytesWritten(PollMs) && LineBroken())
            return Fail(CLinkProtocol::ConnectionLost, "The line broke");
        if (Clock::now() > deadline)
            return Fail(CLinkProtocol::NoAnswer, "The device takes no data");
    }
    return true;
}

CLinkSession::Outcome CLinkSession::Await(std::uint8_t sequence, CLinkFrame& reply,
                                          Clock::time_point deadline) {
    using Result = CLinkFrameDecoder::Result;
    using std::chrono::milliseconds;
    // heard starts when waiting begins, so bytes already held from before get a full GapMs to be
    // completed.
    Clock::time_point heard = Clock::now();
    for (;;) {
        CLinkFrame frame;
        // Drains every frame already decoded before reading more, so a single read that brought
        // several frames is handled at once.
        for (Result r; (r = m_decoder.Next(frame)) != Result::NeedMore;) {
            // Replies to another sequence are stale copies of an earlier reply.
            if (frame.sequence != sequence)
                continue;
            // A damaged frame or a Nak carrying this sequence shows a loss, and the request goes
            // again without waiting out the timeout.
            if (r == Result::Damaged || frame.type == CLinkProtocol::Nak)
                return Outcome::Lost;
            // Any other type carrying this sequence is passed over, and the wait goes on.
            if (frame.type == CLinkProtocol::Ok || frame.type == CLinkProtocol::Error) {
                reply = std::move(frame);
                return Outcome::Reply;
            }
        }
        if (m_cancel.load()) {
            Fail(CLinkProtocol::Cancelled, "Cancelled");
            return Outcome::Failed;
        }
        const Clock::time_point now = Clock::now();
        // A reply that stops short lost a byte: the rest is not coming, the request goes
        // again at once instead of after the reply timeout.
        const auto gapLeft = milliseconds(CLinkProtocol::GapMs) - (now - heard);
        if (m_decoder.HasPending() && gapLeft <= milliseconds(0)) {
            m_decoder.Clear();
            return Outcome::Lost;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - now).count();
        if (left <= 0) {
            // A partial reply will not be completed: the retransmission brings a whole one.
            m_decoder.Clear();
            return Outcome::Silent;
        }
        long long wait = std::min<long long>(left, PollMs);
        // While part of a frame is held, the wait ends 1 ms past the gap so the pause is noticed
        // on the next round; 20 ms of gap left caps a 50 ms wait at 21.
        if (m_decoder.HasPending())
            wait = std::min<long long>(
                wait, std::chrono::duration_cast<milliseconds>(gapLeft).count() + 1);
        if (!ReadSome(int(wait), heard)) {
            Fail(CLinkProtocol::ConnectionLost, "The line broke");
            return Outcome::Failed;
        }
    }
}

bool CLinkSession::ReadSome(int waitMs, Clock::time_point& heard) {
    // Waits only when nothing is buffered already; a wait that ran out is not a failure unless the
    // line broke.
    if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(waitMs))
        return !LineBroken();
    const QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        heard = Clock::now();
    m_bytesIn += std::uint64_t(bytes.size());
    m_decoder.Feed(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   std::size_t(bytes.size()));
    return !LineBroken();
}

bool CLinkSession::LineBroken() {
    const QSerialPort::SerialPortError error = m_port->error();
    if (error == QSerialPort::NoError)
        return false;
    // A read that found nothing (another reader on the line took the bytes) is no break, but
    // a line that hung up (the remote's end closed, the adapter pulled) reads nothing too:
    // the line itself tells the two apart.
    if (error == QSerialPort::TimeoutError || error == QSerialPort::ReadError) {
        // The error is cleared so that the next check does not see the same empty read again.
        m_port->clearError();
        return HungUp();
    }
    return true;
}

bool CLinkSession::HungUp() const {
    // poll with a zero timeout only reads the descriptor's state; POLLHUP, POLLERR or POLLNVAL
    // mean the line is gone, even though reads merely came back empty.
    pollfd line{int(m_port->handle()), POLLIN, 0};
    return ::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL));
}
