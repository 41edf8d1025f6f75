#pragma once

#include "ActionBeep.h"

#include <array>
#include <cstdint>

// Remote-wide settings: the LCD and backlight time-outs and three system beeps. The flags,
// the four further values and the beeps are kept and copied unchanged.
class CCFSettings {
public:
    CCFSettings() = default;
    CCFSettings(const CCFSettings& other);
    CCFSettings& operator=(const CCFSettings& other);

    std::int32_t GetLCDTimeOut() const { return m_values[LcdTimeOut]; }
    void SetLCDTimeOut(std::int32_t timeOut) { m_values[LcdTimeOut] = timeOut; }
    std::int32_t GetBackLightTimeOut() const { return m_values[BackLightTimeOut]; }
    void SetBackLightTimeOut(std::int32_t timeOut) { m_values[BackLightTimeOut] = timeOut; }

    // The stored values as they are, for the file writer and reader.
    std::array<std::uint8_t, 5>& GetFlags() { return m_flags; }
    std::array<std::int32_t, 6>& GetValues() { return m_values; }
    CActionBeep& GetSystemBeep(int index) { return m_beeps[static_cast<std::size_t>(index)]; }

private:
    // The LCD time-out is the first of the six values and the backlight time-out the last.
    enum { LcdTimeOut = 0, BackLightTimeOut = 5 };

    std::array<std::uint8_t, 5> m_flags{};
    std::array<std::int32_t, 6> m_values{};
    std::array<CActionBeep, 3> m_beeps;
};
