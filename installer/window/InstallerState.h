#pragma once

#include <string>

// What the installer's window shows and allows in each phase of its one job, without the
// window: its title, the question before a download, the status line and which controls
// are enabled.
class CInstallerState {
public:
    static constexpr const char* ProgramTitle = "Tessaro Installer";
    static constexpr const char* ReadyText = "Choose the port the remote is on and press Download.";
    static constexpr const char* NoPortText =
        "Connect the remote to this computer and press Refresh.";
    static constexpr const char* StartingText = "Starting the download...";
    static constexpr const char* CancellingText = "Cancelling the download...";
    static constexpr const char* CancelledText = "The download was cancelled.";
    static constexpr const char* FailedText = "Nothing was downloaded.";

    enum class Phase { Idle, Running, Cancelling, Succeeded, Failed, Cancelled };

    struct Controls {
        bool port = false;
        bool refresh = false;
        bool download = false;
        bool cancel = false;
        bool close = false;
    };

    // "<configuration> - Tessaro Installer".
    static std::string WindowTitle(const std::string& configuration);
    // Asked before anything is sent to the remote.
    static std::string Question(const std::string& configuration, const std::string& portLabel,
                                const std::string& devicePath);
    // While a job runs (or its worker is still ending) only Cancel is open; Download needs a
    // port.
    static Controls Enabled(Phase phase, bool hasPort);
    // The status line; reason is the last warning the job showed, for a failure.
    static std::string StatusText(Phase phase, bool hasPort, const std::string& configuration,
                                  const std::string& reason);

private:
    // The messages are laid out for a message box; the status line takes them as one line.
    static std::string Flatten(const std::string& text);
};
