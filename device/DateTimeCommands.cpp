/*
 * Formats the clock commands from one moment and sends the time, then the date, over the link.
 * Each failure is gathered with the link's reason into one text. Both commands use the same
 * moment, so the date sent belongs to the time sent.
 */
#include "DateTimeCommands.h"

#include "Communicator.h"
#include "DeviceLink.h"
#include "DeviceLinkErrors.h"
#include "LinkProtocol.h"

#include <cstdio>

std::string CDateTimeCommands::TimeCommand(const QDateTime& moment) {
    const QTime time = moment.time();
    char text[64];
    std::snprintf(text, sizeof text, "STIM %02d:%02d:%02d", time.hour(), time.minute(),
                  time.second());
    return text;
}

std::string CDateTimeCommands::DateCommand(const QDateTime& moment) {
    const QDate date = moment.date();
    // For 7 March 2025 this gives "SDAT 07 03 2025": day, month, then the last two year digits
    // after the fixed "20".
    char text[64];
    // The remote counts years of this century only: "20" and two digits.
    std::snprintf(text, sizeof text, "SDAT %02d %02d 20%02d", date.day(), date.month(),
                  date.year() % 100);
    return text;
}

std::string CDateTimeCommands::Send(CDeviceLink& link, int port, const Clock& clock) {
    // Without a clock, the local current time is used.
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    std::string answer;
    if (!link.Vorn_SendCommand(TimeCommand(now), answer, port)) {
        const std::string reason = link.Vorn_GetLastError();
        const std::string failed = CCommunicator::WithReason(TimeErrorText, reason);
        // Codes below the remote's own (old firmware and up) are the line's: the date would
        // only wait for the same silence.
        if (CDeviceLinkErrors::Code(reason) < CLinkProtocol::OldFirmware)
            return failed;
        // Both failures go into one text, the time's first and then the date's, joined by a
        // newline.
        return failed + SendDate(link, port, now, "\n");
    }
    return SendDate(link, port, now, "");
}

std::string CDateTimeCommands::SendDate(CDeviceLink& link, int port, const QDateTime& now,
                                        const std::string& separator) {
    std::string answer;
    if (link.Vorn_SendCommand(DateCommand(now), answer, port))
        return {};
    // The separator comes first only when text follows it, so a date the remote took adds nothing.
    return separator + CCommunicator::WithReason(DateErrorText, link.Vorn_GetLastError());
}
