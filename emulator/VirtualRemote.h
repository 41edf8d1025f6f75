#pragma once

#include "LinkFrame.h"
#include "RemoteStore.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The remote's side of the device link, without the line: takes each request frame and
// answers its reply frame, as a ZT4700 (or another model of the family) would. It keeps a
// configuration (CRemoteStore), takes a download only when the whole file arrived and passed
// its checks, sends the configuration back on upload, takes the date and time commands, logs
// the IR codes it is asked to send, and hands out a learned code. A request repeated with the
// sequence of the last one gets the same reply again without being carried out twice.
class CVirtualRemote {
public:
    struct Options {
        std::string model = "ZT4700";
        std::string oem = "45323";
        // Below 1 is too low for a transfer.
        int battery = 80;
        // Answers product information with "Error 0080 ...".
        bool oldFirmware = false;
        // The largest configuration the remote takes.
        std::size_t memory = 16u << 20;
        // Where the configuration is kept between runs; empty keeps it in memory.
        std::string stateFolder;
        // The learned code as IR code text; empty gives a generated RC5 code.
        std::string learnCode;
    };
    using Log = std::function<void(const std::string& line)>;

    CVirtualRemote(Options options, Log log);

    CLinkFrame Handle(const CLinkFrame& request);
    // The reply to a request that arrived damaged.
    static CLinkFrame Nak(std::uint8_t sequence);

    const CRemoteStore& GetStore() const { return m_store; }
    // The date and time commands taken and the IR codes sent, for tests.
    const std::vector<std::string>& GetCommands() const { return m_commands; }

private:
    using Bytes = std::vector<std::uint8_t>;
    // The reply payload, or an error text when ok is cleared.
    struct Answer {
        bool ok = true;
        Bytes payload;
    };

    Answer Carry(const CLinkFrame& request);
    Answer Open();
    Answer ProductInfo() const;
    Answer DownloadStart(const Bytes& payload);
    Answer DownloadChunk(const Bytes& payload);
    Answer DownloadEnd();
    Answer UploadStart();
    Answer UploadChunk(const Bytes& payload) const;
    Answer Command(const Bytes& payload);
    Answer IrSend(const Bytes& payload);
    Answer IrLearn();
    // An error answer; a refused transfer is dropped.
    Answer Refuse(int code, const std::string& message);
    void DropTransfer();

    Options m_options;
    Log m_log;
    CRemoteStore m_store;
    // The download in progress.
    bool m_receiving = false;
    std::uint32_t m_announcedSize = 0;
    std::uint32_t m_announcedCrc = 0;
    Bytes m_received;
    // What an upload sends, fixed at its start.
    Bytes m_sending;
    // The last request carried out, for retransmissions.
    bool m_haveLast = false;
    CLinkFrame m_lastReply;
    int m_learnCount = 0;
    std::vector<std::string> m_commands;
};
