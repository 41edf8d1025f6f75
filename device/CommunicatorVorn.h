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
// Each transfer checks the port, the remote's identity and its battery first and shows the
// reason when it refuses; the identity found is kept in the connected-remote record.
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

    // The translated configuration, the name the remote receives it under, and the file an
    // upload writes (all relative to the application folder).
    static constexpr const char* TranslatedFile = "DATA/zazadazudi.cf";
    static constexpr const char* DownloadFile = "DATA/zazadazudi.bin";
    static constexpr const char* UploadFile = "DATA_UPLOAD/zazadazudi.bin";

    // Why the last transfer answered false.
    enum class Failure { None, Refused, Transfer };

    CCommunicatorVorn(CDeviceLink& link, CPrompt& prompt, CTraceLog* log, PortReader port,
                      CConnectedRemote& remote);

    // The remote's OEM id and model name, asked unless the identity holds them already, and
    // kept in the connected-remote record.
    std::string IdentifyOEM(Identity& identity);
    std::string IdentifyPID(Identity& identity);

    // Sends "DATA/zazadazudi.cf" (renamed to "zazadazudi.bin" first) to a remote of the model.
    bool DownloadCF(const std::string& modelName, Identity& identity);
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

    // Shows the set-up message when no port is chosen; true when one is.
    bool CheckPort();
    // Where the factory configuration of a model lies: a shipped file, else the application
    // folder (empty when neither holds it).
    static std::string FindFactoryConfiguration(const std::string& modelName);

private:
    bool CheckDownloadTarget(const std::string& modelName, Identity& identity);
    bool CheckBattery();
    // Shows the text with the reason of the last failed identification.
    bool Refuse(const char* text);
    void Tell(const std::string& text, CPrompt::Icon icon) const;
    // Sends the file; on failure the link's reason becomes the last reason.
    bool Send(const std::string& path);

    CConnectedRemote& m_remote;
    std::atomic<Failure> m_lastFailure{Failure::None};
    std::function<bool()> m_isCancelled;
};
