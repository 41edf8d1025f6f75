#pragma once

#include "WelcomeChoice.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QRadioButton;

// The welcome dialog: a thin view over CWelcomeChoice. Each radio button enables its list;
// a double click on a list entry is OK; file lists show names with the folder as tooltip.
// After exec() GetResult() tells what the user chose (Cancelled when closed otherwise).
class CDlgWelcome : public QDialog {
    Q_OBJECT

public:
    explicit CDlgWelcome(CWelcomeChoice& choice, QWidget* parent = nullptr);

    const CWelcomeChoice::Result& GetResult() const { return m_result; }

    // Shows the dialog over the stored lists and answers the user's choice.
    static CWelcomeChoice::Result Run(const CRegistry& registry, const CRecentFileList& recent,
                                      const CImportedFileList& imported, CPrompt& prompt,
                                      QWidget* parent);

    void accept() override;
    void reject() override;

private:
    QRadioButton* AddChoice(CWelcomeChoice::Choice choice, const char* text, const char* name);
    QListWidget* MakeKindList();
    QListWidget* MakeFileList(CWelcomeChoice::Choice choice, const char* name);
    QListWidget* ListOf(CWelcomeChoice::Choice choice) const;
    void OnChoice(CWelcomeChoice::Choice choice);
    void OnDoubleClick(CWelcomeChoice::Choice choice, int row);

    CWelcomeChoice& m_choice;
    CWelcomeChoice::Result m_result;
    QListWidget* m_kindList = nullptr;
    QListWidget* m_openList = nullptr;
    QListWidget* m_importList = nullptr;
};
