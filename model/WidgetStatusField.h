#pragma once

#include "Widget.h"

#include <array>
#include <string>

// A field the remote fills at run time: time, date, battery level and so on. Besides the
// base bitmap (state 0) it keeps a bitmap for each of the states 1 to 7, such as the battery
// levels.
class CWidgetStatusField : public CWidget {
    DECLARE_MODEL_CLASS(CWidgetStatusField)
public:
    static constexpr int NrOfStates = 8;
    enum StatusFieldType : std::int32_t {
        CursorNavigationIcon = 9,
        Time = 10,
        Date = 11,
        PageNumber = 12,
        ModuleName = 13,
        BatteryLevel = 14,
        ActionPlay = 15
    };

    CWidgetStatusField() = default;
    ~CWidgetStatusField() override = default;

    std::int32_t GetBitmap(int state) const override;
    bool SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) override;

    std::int32_t GetStatusFieldType() const { return m_nStatusFieldType; }
    // Refuses only -1.
    bool SetStatusFieldType(std::int32_t type);
    // The sample text drawn on the canvas ("12:00pm" for a time field).
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

private:
    static bool IsExtraState(int state) { return state >= 1 && state < NrOfStates; }

    std::int32_t m_nStatusFieldType = -1;
    std::string m_label;
    // States 1 to 7 at indices 0 to 6.
    std::array<std::int32_t, NrOfStates - 1> m_bitmaps{-1, -1, -1, -1, -1, -1, -1};
};
