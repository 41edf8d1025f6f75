#pragma once

#include "AppearanceTarget.h"
#include "ColourLogic.h"
#include "PropertyPage.h"

class CGreySwatchGrid;
class QLabel;
class QRadioButton;

// The colour page of a button or a panel (tab "Colour"): the label and background colour,
// each chosen among the remote's greys, for a button per state (released or pressed), with
// a preview of the label on its background. Each change is CColourLogic's; after it
// refreshRequested asks the sheet to refresh the colour pages.
class CPropPgeColour : public CPropertyPage {
    Q_OBJECT
public:
    using Kind = CAppearanceTarget::Kind;

    CPropPgeColour(Kind kind, QWidget* parent = nullptr);

    // The target's button (or panel, by the page's kind); anything else empties the page.
    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CColourLogic& Logic() { return m_logic; }

private:
    using Part = CColourLogic::Part;

    CGreySwatchGrid* AddGrid(const char* prefix);
    void Choose(Part part, int index);
    void ShowPreview();

    Kind m_kind;
    CColourLogic m_logic;
    QRadioButton* m_released = nullptr;
    QRadioButton* m_pressed = nullptr;
    CGreySwatchGrid* m_label = nullptr;
    CGreySwatchGrid* m_background = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_other = nullptr;
};
