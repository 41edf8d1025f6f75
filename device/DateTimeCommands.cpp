#include "DateTimeCommands.h"

#include "DeviceLink.h"
#include "Prompt.h"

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
    char text[64];
    // The remote counts years of this century only: "20" and two digits.
    std::snprintf(text, sizeof text, "SDAT %02d %02d 20%02d", date.day(), date.month(),
                  date.year() % 100);
    return text;
}

bool CDateTimeCommands::Send(CDeviceLink& link, int port, CPrompt& prompt, const Clock& clock) {
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    std::string answer;
    const bool timeSet = link.Vorn_SendCommand(TimeCommand(now), answer, port);
    if (!timeSet)
        prompt.Tell(TimeErrorText, "", CPrompt::Icon::Warning);
    answer.clear();
    const bool dateSet = link.Vorn_SendCommand(DateCommand(now), answer, port);
    if (!dateSet)
        prompt.Tell(DateErrorText, "", CPrompt::Icon::Warning);
    return timeSet && dateSet;
}
