#pragma once

#include <QDateTime>
#include <functional>
#include <string>

class CDeviceLink;

// Sets the remote's clock after a configuration was written into it: the time first
// ("STIM 14:05:09"), then the date ("SDAT 07 03 2025"). A command that fails is described
// for the transfer's success message; the transfer itself still counts as done.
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

    // Sends both commands; empty when the remote took both, otherwise what failed with the
    // link's reason. A remote that did not answer the time is not asked for the date.
    static std::string Send(CDeviceLink& link, int port, const Clock& clock);

private:
    // Empty when the remote took the date; otherwise the separator and what failed.
    static std::string SendDate(CDeviceLink& link, int port, const QDateTime& now,
                                const std::string& separator);
};
