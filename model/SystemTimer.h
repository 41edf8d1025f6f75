#pragma once

#include "ActionSet.h"
#include "ExtendedData.h"
#include "FunctionID.h"

#include <array>
#include <cstdint>
#include <string>

// A timer of the home folder: two timed events, each with its own action list. The integer
// settings are kept and copied unchanged; only the Timers page gives them meaning.
class CSystemTimer {
public:
    // One timed event: four settings (initially 1, 1, 0, 0), the actions it runs, and the
    // IR database context of those actions.
    struct CTimedEvent {
        std::array<std::int32_t, 4> settings{1, 1, 0, 0};
        CActionSet actions;
        CExtendedData extendedData;
        CFunctionID functionId;
    };

    CSystemTimer() = default;
    CSystemTimer(const CSystemTimer&) = delete;
    CSystemTimer& operator=(const CSystemTimer&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    // Event 0 or 1; null otherwise.
    CTimedEvent* GetEvent(int index);
    // Four further settings, initially 0, 1, 1, 0.
    std::array<std::int32_t, 4>& GetSettings() { return m_settings; }

private:
    std::string m_name;
    bool m_bEnabled = false;
    std::array<CTimedEvent, 2> m_events;
    std::array<std::int32_t, 4> m_settings{0, 1, 1, 0};
};
