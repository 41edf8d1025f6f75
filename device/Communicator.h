#pragma once

#include <functional>
#include <string>

class CDeviceLink;
class CPrompt;
class CTraceLog;

// Identifies the remote on the chosen serial port: its OEM id from the boot text and its
// model name from the product text. Runs on the transfer workers; messages go through the
// prompt, which must therefore be safe to call from a worker thread.
class CCommunicator {
public:
    // The OEM ids a remote may report; this model's configurations need the second.
    static constexpr const char* OemOther = "35243";
    static constexpr const char* OemVorn = "45323";
    static constexpr const char* OldFirmwareText =
        "The device connected to the PC can be a correct device,\nbut contains an old "
        "firmware!\nPlease update your remote control!";

    // The port number of the "Connection" setting; below 1 when none is set up.
    using PortReader = std::function<int()>;
    // The device path of the chosen port when that device is gone; empty when none is chosen.
    using MissingPortReader = std::function<std::string()>;

    CCommunicator(CDeviceLink& link, CPrompt& prompt, CTraceLog* log, PortReader port);
    virtual ~CCommunicator() = default;
    CCommunicator(const CCommunicator&) = delete;
    CCommunicator& operator=(const CCommunicator&) = delete;

    // The OEM id the remote's boot text names, or empty (no port, no answer, unknown id).
    std::string GetConnectedOEM();
    // True when the boot text holds "OEM " directly followed by the id.
    static bool IsValidOEMID(const std::string& bootText, const std::string& id);
    // The model name of the connected remote, or empty; says nothing itself. A remote whose
    // firmware is too old to answer leaves a reason IsOldFirmware knows.
    std::string GetConnectedPID();
    // The model name found in a product text: after its first five bytes, without its last
    // two characters. Empty when it names no model of the family.
    static std::string ModelFromProductText(const std::string& productText);

    // Why the last identification or transfer failed, in the link's words; empty when the
    // remote answered (an unknown id or model is no failure of the link). Each command starts
    // with none, so a reason is never one of an earlier command.
    const std::string& GetLastReason() const { return m_reason; }
    // The text followed by the reason in brackets, or the text alone without a reason.
    static std::string WithReason(const std::string& text, const std::string& reason);
    // Whether the link's reason says the remote's firmware is too old to answer.
    static bool IsOldFirmware(const std::string& reason);
    // Says that the chosen port's device is gone, naming it.
    static std::string MissingPortText(const std::string& devicePath);

    void SetMissingPort(MissingPortReader missing) { m_missing = std::move(missing); }
    // The device path of a chosen port that is gone, or empty.
    std::string GetMissingPort() const { return m_missing ? m_missing() : std::string(); }

    int GetPort() const { return m_port(); }
    CDeviceLink& Link() const { return m_link; }
    CPrompt& Prompt() const { return m_prompt; }

protected:
    void Trace(const char* operation) const;
    void SetLastReason(std::string reason) { m_reason = std::move(reason); }

private:
    CDeviceLink& m_link;
    CPrompt& m_prompt;
    CTraceLog* m_log;
    PortReader m_port;
    MissingPortReader m_missing;
    std::string m_reason;
};
