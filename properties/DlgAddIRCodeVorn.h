#pragma once

#include "AddIRCodeLogic.h"
#include "IrCodeEntry.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class CActionIRCode;
class CDeviceLink;
class CIrCodeEdit;
class CPrompt;
class CTestIRButton;
class CTypingNotice;
class QLineEdit;
class QPushButton;

// "Add IR Code": the name and the hex text of an IR code, typed, generated ("Advanced"),
// chosen from the IR code database ("From database..."),
// learned through the connected remote ("Learn IR") or sent from it for a test ("Test IR";
// held down, it sends until released). The state and what each button does to it live in
// CIrCodeEntry; the window shows it and talks to the remote.
//
// The port is asked of the provider each time the remote is used, so a port chosen meanwhile
// counts. Test sends run on the window's thread under a wait cursor (they are one short
// request each); learning runs on a worker behind CDlgLearnIRCode.
class CDlgAddIRCodeVorn : public QDialog {
    Q_OBJECT

public:
    using PortProvider = std::function<int()>;
    // Runs the IR code database's dialog and answers the chosen function's name and code.
    using CodeChooser = std::function<std::optional<CAddIRCodeLogic::ChosenCode>(QWidget*)>;

    CDlgAddIRCodeVorn(CDeviceLink& link, PortProvider port, CPrompt& prompt,
                      QWidget* parent = nullptr);
    ~CDlgAddIRCodeVorn() override;

    // Before showing: the action's code, and its text and label when the code is valid.
    void SetIRInfo(const CActionIRCode& action);
    // After OK: action type 0, IR code type 2, duration type 0, duration 0 and the code
    // bytes. The label is the caller's to set.
    void GetIRInfo(CActionIRCode& action) const;
    // "From database..." runs the chooser; without one the button is hidden.
    void SetCodeChooser(CodeChooser chooser);
    std::string GetName() const { return m_entry.GetName(); }
    const CIrCodeEntry& Entry() const { return m_entry; }

    // Runs the dialog on the action (an empty action for a new code). On OK the action holds
    // the code and name the entered name; false for Cancel (and for OK without any change).
    static bool Run(QWidget* parent, CDeviceLink& link, PortProvider port, CPrompt& prompt,
                    CActionIRCode& action, std::string& name, CodeChooser chooser = {});
    // Run as a function of the action and the name, for the action list page's dialogs. The
    // link and prompt must outlive it; a parent destroyed meanwhile is not used.
    static std::function<bool(CActionIRCode&, std::string&)>
    MakeRunner(QWidget* parent, CDeviceLink& link, PortProvider port, CPrompt& prompt,
               CodeChooser chooser = {});

public slots:
    void accept() override;
    void done(int result) override;

private:
    void OnNameEdited();
    void OnCodeEdited();
    void OnAdvanced();
    void OnFromDatabase();
    void OnLearn();
    void OnSingleTest();
    void OnStartSending();
    void OnStopSending();
    // The provider's port; 0 (no port) without a provider.
    int Port() const;
    // Shows the entry's name, text and result.
    void ShowEntry();

    CDeviceLink& m_link;
    PortProvider m_port;
    CPrompt& m_prompt;
    CIrCodeEntry m_entry;
    QLineEdit* m_name;
    CTypingNotice* m_notice = nullptr;
    CIrCodeEdit* m_code;
    QLineEdit* m_result;
    QPushButton* m_advanced;
    QPushButton* m_fromDatabase;
    CodeChooser m_chooser;
    QPushButton* m_learn;
    CTestIRButton* m_test;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
