#pragma once

#include "AppearanceTarget.h"
#include "DimensionLogic.h"
#include "PropertyPage.h"

#include <array>

class CPrompt;
class QLabel;
class QLineEdit;

// The dimension page of a button or a panel (tab "Dimension"): X, Y, height and width in
// page coordinates. A field is applied when the user leaves it after changing it; the rules
// are CDimensionLogic's. A refusal brings the page to the front of its sheet before the
// message. After each applied change refreshRequested asks the sheet to refresh the
// dimension pages.
class CPropPgeDimension : public CPropertyPage {
    Q_OBJECT
public:
    using Kind = CAppearanceTarget::Kind;

    CPropPgeDimension(Kind kind, CPrompt& prompt, QWidget* parent = nullptr);

    // The target's button (or panel, by the page's kind); anything else empties the page.
    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CDimensionLogic& Logic() { return m_logic; }

private:
    using Field = CDimensionLogic::Field;

    QLineEdit* AddField(const char* name);
    void Leave(Field field);
    // Makes this page the current tab of the sheet holding it.
    void BringToFront();

    Kind m_kind;
    CDimensionLogic m_logic;
    std::array<QLineEdit*, 4> m_edits{};
    QLabel* m_sizeNote = nullptr;
    bool m_leaving = false;
};
