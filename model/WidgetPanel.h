#pragma once

#include "Widget.h"

#include <string>

// A panel: shows a label or a bitmap and runs nothing. Its appearance is its own, apart from
// the base fields; files and views use the panel's fields.
class CWidgetPanel : public CWidget {
    DECLARE_MODEL_CLASS(CWidgetPanel)
public:
    enum PanelType : std::int32_t { Ordinary = -1, SystemSetUp = 8, Navigation = 9 };

    CWidgetPanel() = default;
    // Releases the panel bitmap (the base releases state 0).
    ~CWidgetPanel() override;

    // The state forms of the base stay reachable beside the panel's own.
    using CWidget::GetBitmap;
    using CWidget::GetColor;
    using CWidget::GetColorText;
    using CWidget::SetBitmap;
    using CWidget::SetColor;
    using CWidget::SetColorText;

    bool SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) override;

    std::int32_t GetPanelType() const { return m_nPanelType; }
    // Refuses only -1.
    bool SetPanelType(std::int32_t type);
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    ColorRef GetColorText() const { return m_colorText; }
    void SetColorText(ColorRef color) { m_colorText = color; }
    ColorRef GetColor() const { return m_color; }
    void SetColor(ColorRef color) { m_color = color; }
    std::int32_t GetBitmap() const { return m_nBitmap; }
    // Takes the bitmap's dimension as model dimension.
    void SetBitmap(std::int32_t bitmap, const CDimension& dimension);
    // Gives the panel bitmap back to the pool.
    void RemoveBitmaps() override;

private:
    std::int32_t m_nPanelType = Ordinary;
    std::string m_label;
    ColorRef m_colorText = 0;
    ColorRef m_color = 0;
    std::int32_t m_nBitmap = -1;
};
