#pragma once

#include "DefineRc56Form.h"

#include <QDialog>
#include <map>

class CPrompt;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// "Define RC5/6 Code": the RC5/6 page (a mode and its fields) and the RC-MM page. Leaving a
// page checks its fields (CDefineRc56Form); a fault keeps the page, with the focus on the
// field at fault where the check says so. OK checks the active page, whose kind of code it
// builds; GetGenerated then answers the name and words.
class CDlgDefineRc56 : public QDialog {
    Q_OBJECT

public:
    explicit CDlgDefineRc56(CPrompt& prompt, QWidget* parent = nullptr);

    const CDefineRc56Form& Form() const { return m_form; }
    const CIrCodeGenerator::Generated& GetGenerated() const { return m_generated; }

public slots:
    void accept() override;

private:
    using Page = CDefineRc56Form::Page;
    using Field = CDefineRc56Form::Field;
    using Mode = CDefineRc56Form::Mode;

    QWidget* MakeRc56Page();
    QWidget* MakeRcmmPage();
    QLineEdit* AddField(Page page, Field field, const char* objectName);
    QRadioButton* AddMode(Mode mode, const QString& text, const char* objectName);
    void OnModeChosen(Mode mode);
    void OnPageChanged(int index);
    // Puts the focus on the field at fault with its text selected, where the check says so.
    void ShowFault(Page page, const CDefineRc56Form::Fault& fault);

    CPrompt& m_prompt;
    CDefineRc56Form m_form;
    CIrCodeGenerator::Generated m_generated;
    QTabWidget* m_tabs;
    std::map<std::pair<Page, Field>, QLineEdit*> m_fields;
    int m_page = 0;
};
