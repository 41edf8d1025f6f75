#pragma once

#include "LinkFrame.h"
#include "LinkFrameDecoder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSerialPort;

// One conversation with the remote over an opened serial port: requests sent one at a time,
// each retransmitted until its reply comes or the retries are spent. Blocking throughout
// (no event loop needed), so it runs on whatever thread calls it; it looks at the cancel
// flag at least every 50 ms. Failures leave an error text ("Error dddd ...").
class CLinkSession {
public:
    struct Settings {
        // The base wait for a reply; the line time of a largest frame each way is added.
        int replyTimeoutMs = 1000;
        // Retransmissions after a reply timeout with nothing heard: the remote may be gone.
        int retries = 4;
        // Retransmissions after a loss the line showed (a Nak, a reply damaged or broken
        // off): the remote is there, and a request sent again, smaller, gets through.
        int lossRetries = 20;
        // The nominal line speed the waits allow for; 0 adds nothing.
        int lineBaud = 115200;
        // Makes the port the device is opened with; empty for a plain serial port. A test
        // gives a port that shares its line with another reader.
        std::function<std::unique_ptr<QSerialPort>()> makePort;
    };

    CLinkSession(const Settings& settings, const std::atomic<bool>& cancel);
    ~CLinkSession();
    CLinkSession(const CLinkSession&) = delete;
    CLinkSession& operator=(const CLinkSession&) = delete;

    // Opens the device and begins the session with an Open request.
    bool Open(const std::string& device);
    // Makes the payload of a request sent again after a loss (a transfer chunk cut shorter).
    using Remake = std::function<std::vector<std::uint8_t>()>;

    // Sends a request and answers its reply (Ok or Error) in reply; false when no reply came
    // (timeouts, the line broke, cancelled). waitMs replaces the reply timeout when positive.
    // With remake, every attempt after a failed one takes the payload remake answers and a
    // sequence number of its own, so the remote carries each out (it must take the request
    // again whether or not an earlier attempt reached it).
    bool Request(std::uint8_t type, const std::vector<std::uint8_t>& payload, CLinkFrame& reply,
                 int waitMs = 0, const Remake& remake = {});
    // Sends a request without waiting for its reply, as far as the line takes it at once.
    void Tell(std::uint8_t type);

    const std::string& GetError() const { return m_error; }
    bool WasCancelled() const { return m_cancel.load(); }
    // Bytes written and read on the line by this session.
    std::uint64_t GetLineBytes() const { return m_bytesOut + m_bytesIn; }

private:
    // Silent: the reply timeout passed with nothing heard; Lost: the reply or the request
    // lost bytes on the way (a Nak, a damaged reply, a reply broken off by a pause).
    enum class Outcome { Reply, Silent, Lost, Failed };
    using Clock = std::chrono::steady_clock;

    bool Send(const std::vector<std::uint8_t>& bytes, Clock::time_point deadline);
    Outcome Await(std::uint8_t sequence, CLinkFrame& reply, Clock::time_point deadline);
    // Reads what the port holds, waiting at most waitMs; false when the line broke. heard is
    // set to the time when bytes came.
    bool ReadSome(int waitMs, Clock::time_point& heard);
    // True when the port reports an error that is no mere empty read, or the line hung up.
    bool LineBroken();
    bool HungUp() const;
    bool Fail(int code, const std::string& message);
    int ReplyTimeout() const;

    Settings m_settings;
    const std::atomic<bool>& m_cancel;
    std::unique_ptr<QSerialPort> m_port;
    CLinkFrameDecoder m_decoder;
    std::uint8_t m_sequence = 0;
    std::string m_error;
    std::uint64_t m_bytesOut = 0;
    std::uint64_t m_bytesIn = 0;
};
