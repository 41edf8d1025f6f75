#pragma once

#include "Communicator.h"
#include "Prompt.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>

class CConnectedRemote;

// Moves configurations between the editor and a ZT4700: download of the translated
// configuration, upload of the remote's configuration, revert to the factory configuration.
// Each transfer checks the port, the remote's identity and its battery first; the identity
// found is kept in the connected-remote record. A transfer that fails says why in one message
// of its own: the refusal of a check (a missing port, another maker's or model's remote, an
// old firmware, a flat battery), or that it failed with the link's reason (the remote stopped
// answering, the line broke). Nothing an earlier transfer found is told again.
//
// A transfer asks the remote who it is once: the identity a job found before the transfer
// (to refuse early, or to log an unknown device) is handed to the transfer, which asks only
// what is still missing.
class CCommunicatorVorn : public CCommunicator {
public:
    // What a transfer has learned of the remote: its OEM id and model name, each empty when
    // the remote did not say, and unset until asked.
    struct Identity {
        std::optional<std::string> oem;
        std::optional<std::string> pid;
        // Why each came back empty, in the link's words (see GetLastReason).
        std::string oemReason;
        std::string pidReason;
    };

    static constexpr const char* SetUpText =
        "The connection is not set-up correctly.\nPlease set-up the connection.";
    static constexpr const char* WrongOemDownloadText =
        "Trying to download into a device\nnot designed for this configuration file.";
    static constexpr const char* WrongOemUploadText =
        "Trying to upload from a device\nnot designated for this configuration file.";
    static constexpr const char* WrongModelText =
        "The device connected to the PC is not designed for this configuration file!";
    static constexpr const char* BatteryText =
        "The battery level of the connected device\nis too low to start download or upload!";
    static constexpr const char* UploadFailedText = "Upload process has failed";
    static constexpr const char* DownloadFailedText = "Download process has failed";

    // The question before a download into a remote whose battery is low, with the level and
    // the low battery level in percent.
    static std::string LowBatteryQuestion(int level, int lowLevel);

    // The translated configuration, the name the remote receives it under, and the file an
    // upload writes (all relative to the application folder).
    static constexpr const char* TranslatedFile = "DATA/zazadazudi.cf";
    static constexpr const char* DownloadFile = "DATA/zazadazudi.bin";
    static constexpr const char* UploadFile = "DATA_UPLOAD/zazadazudi.bin";

    // Why the last transfer answered false: a check refused the remote, the user declined to
    // go on, or the link failed (its reason is then GetLastReason).
    enum class Failure { None, Refused, Declined, Transfer };

    CCommunicatorVorn(CDeviceLink& link, CPrompt& prompt, CTraceLog* log, PortReader port,
                      CConnectedRemote& remote);

    // The remote's OEM id and model name, asked unless the identity holds them already, and
    // kept in the connected-remote record; the last reason is then the one of that answer.
    std::string IdentifyOEM(Identity& identity);
    std::string IdentifyPID(Identity& identity);

    // Sends "DATA/zazadazudi.cf" (renamed to "zazadazudi.bin" first) to a remote of the model.
    // A battery from 1 to below lowBatteryLevel (percent) is asked about first; No sends
    // nothing and fails as declined.
    bool DownloadCF(const std::string& modelName, Identity& identity, int lowBatteryLevel = 0);
    bool DownloadCF(const std::string& modelName);
    // Receives the remote's configuration into "DATA_UPLOAD/zazadazudi.bin".
    bool UploadCF(Identity& identity);
    bool UploadCF();
    // Sends the model's factory configuration "<model>/default.bin".
    bool Revert(const std::string& modelName);
    int GetProgress() const;
    Failure GetLastFailure() const { return m_lastFailure.load(); }
    // Asked before every message: a transfer the user cancelled fails without saying so.
    // Set by the job running the transfer (one at a time) and cleared when it ends.
    void SetCancelCheck(std::function<bool()> isCancelled) {
        m_isCancelled = std::move(isCancelled);
    }

    // True when a port is chosen; otherwise says that its device is missing, or asks for the
    // set-up when none is chosen.
    bool CheckPort();
    // Where the factory configuration of a model lies: a shipped file, else the application
    // folder (empty when neither holds it).
    static std::string FindFactoryConfiguration(const std::string& modelName);

    // Forgets the failure and reason of an earlier command; each command starts with it.
    void Begin();

private:
    // The remote's maker, then (unless modelName is empty) its model: the first that does not
    // fit refuses, a remote that does not answer fails with failedText.
    bool CheckRemote(const std::string& modelName, Identity& identity, const char* wrongOemText,
                     const char* failedText);
    // The battery level in level; a flat battery refuses, an unreadable one fails.
    bool CheckBattery(int& level, const char* failedText);
    bool ConfirmLowBattery(int level, int lowBatteryLevel);
    // Says why the remote is refused, with the stop icon.
    bool Refuse(const std::string& text);
    // Says that the transfer failed, with the last reason.
    bool Fail(const char* failedText);
    void Tell(const std::string& text, CPrompt::Icon icon) const;
    bool IsCancelled() const { return m_isCancelled && m_isCancelled(); }
    // Sends the file; on failure the link's reason becomes the last reason.
    bool Send(const std::string& path);

    CConnectedRemote& m_remote;
    std::atomic<Failure> m_lastFailure{Failure::None};
    std::function<bool()> m_isCancelled;
};
