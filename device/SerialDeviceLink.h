#pragma once

#include "DeviceLink.h"
#include "LinkSession.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct CLinkFrame;

// The device link over a serial line: the operations of CDeviceLink spoken in the framed
// protocol of docs/device-link-protocol.md. The port is opened for each operation and closed
// after it, so the editor holds no port between operations. Each error text operation
// answers the last failure of its group: Dvlink_ for transfers, battery and product
// information, Vorn_ for identification, commands and learning, ZT4700_ for IR sending; it is
// empty after an operation of the group that succeeded.
class CSerialDeviceLink : public CDeviceLink {
public:
    struct Options {
        CLinkSession::Settings line;
        // How long learning waits for the other remote's key press.
        int learnTimeoutMs = 30000;
    };
    // Maps a port number to its device path; an empty path means no such port.
    using PortResolver = std::function<std::string(int)>;

    explicit CSerialDeviceLink(PortResolver resolver)
        : CSerialDeviceLink(std::move(resolver), {}) {}
    CSerialDeviceLink(PortResolver resolver, Options options);

    std::string Vorn_GetBootInformation(int port) override;
    bool Vorn_GetProductInformation(int port, std::string& text) override;
    std::string Dvlink_GetLastError() const override { return Read(m_dvlinkError); }
    int Dvlink_GetBatteryLevel(int port) override;
    bool Dvlink_DownloadCF(const std::string& path, int port) override;
    bool Dvlink_UploadCF(const std::string& path, int port) override;
    int Dvlink_GetProgress() const override { return m_progress.load(); }
    bool Vorn_SendCommand(const std::string& command, std::string& answer, int port) override;
    bool Vorn_LearnIRCode(std::vector<std::uint8_t>& code, int port) override;
    std::string Vorn_GetLastError() const override { return Read(m_vornError); }
    std::string Vorn_GetJobName() const override { return Read(m_jobName); }
    bool ZT4700_SendIRCode(int mode, const std::vector<std::uint8_t>& sif, int port) override;
    bool Vorn_StopIRCode(int port) override;
    std::string ZT4700_GetLastError() const override { return Read(m_irError); }
    // A Cancel that comes before a call starts is not kept: each call starts afresh.
    void Cancel() override { m_cancel.store(true); }

    // Bytes on the line, both ways, during the last operation.
    std::uint64_t GetLastLineBytes() const { return m_lineBytes.load(); }

private:
    enum class Group { Dvlink, Vorn, Ir };

    // One operation while it lives: it starts with the cancel flag and the group's last error
    // cleared and the job named; when it ends no job is named, so that a progress window shows
    // the worker's own text between operations, never the step an earlier job ended on.
    class Operation {
    public:
        Operation(CSerialDeviceLink& link, const char* job, Group group);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        CSerialDeviceLink& m_link;
    };
    // The job of identification and of a transfer's opening.
    static constexpr const char* Connecting = "Connecting";
    bool Open(CLinkSession& session, int port, Group group);
    // One request in a session of its own; an Error reply fails with the remote's text.
    bool Ask(int port, Group group, std::uint8_t type, const std::vector<std::uint8_t>& payload,
             CLinkFrame& reply, int waitMs = 0);
    // A request within a session; fails with the session's or the remote's text.
    bool Exchange(CLinkSession& session, Group group, std::uint8_t type,
                  const std::vector<std::uint8_t>& payload, CLinkFrame& reply,
                  const CLinkSession::Remake& remake = {});
    bool SendChunks(CLinkSession& session, const std::vector<std::uint8_t>& file);
    bool ReceiveChunks(CLinkSession& session, std::uint32_t size, std::vector<std::uint8_t>& file);
    bool Fail(Group group, const std::string& text);
    void Done(const CLinkSession& session) { m_lineBytes.store(session.GetLineBytes()); }

    std::string Read(const std::string& value) const;
    void Write(std::string& value, const std::string& text);

    PortResolver m_resolver;
    Options m_options;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_progress{0};
    std::atomic<std::uint64_t> m_lineBytes{0};
    mutable std::mutex m_mutex;
    std::string m_dvlinkError;
    std::string m_vornError;
    std::string m_irError;
    std::string m_jobName;
};
