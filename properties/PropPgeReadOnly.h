#pragma once

#include "PropertyPage.h"
#include "PropertySheetPlan.h"

class QFormLayout;
class QLabel;

// A page that shows what the selected object is without editing it: the placeholder shown
// while nothing is selected, and the appearance and settings pages until their editors exist.
class CPropPgeReadOnly : public CPropertyPage {
    Q_OBJECT

public:
    explicit CPropPgeReadOnly(CPropertySheetPlan::Page page, QWidget* parent = nullptr);

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

private:
    void AddRow(const QString& name, const QString& value, const char* objectName);

    CPropertySheetPlan::Page m_page;
    CPropertyTarget m_target;
    QFormLayout* m_form = nullptr;
    QLabel* m_note = nullptr;
};
