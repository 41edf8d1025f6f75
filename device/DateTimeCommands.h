#pragma once

#include <QDateTime>
#include <functional>
#include <string>

class CDeviceLink;
class CPrompt;

// Sets the remote's clock after a configuration was written into it: the time first
// ("STIM 14:05:09"), then the date ("SDAT 07 03 2025"). A command the remote refuses gets its
// message; the transfer itself still counts as done.
class CDateTimeCommands {
public:
    static constexpr const char* TimeErrorText =
        "Error Occurred in sending the time to connected RC";
    static constexpr const char* DateErrorText =
        "Error Occurred in sending the date to connected RC";

    // The local time to send; replaceable so tests know what is sent.
    using Clock = std::function<QDateTime()>;

    static std::string TimeCommand(const QDateTime& moment);
    static std::string DateCommand(const QDateTime& moment);

    // Sends both commands; true when the remote took both.
    static bool Send(CDeviceLink& link, int port, CPrompt& prompt, const Clock& clock);
};
