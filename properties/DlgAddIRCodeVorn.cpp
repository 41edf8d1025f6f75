/*
 * Runs the IR code window: name, code text and a read-only result line around a CIrCodeEntry that
 * holds the state. Each button passes its outcome to the entry, and the widgets are then shown
 * again from it. Advanced, From database and Learn run their own dialogs and apply what they
 * return. Test IR sends through the device link, once on a click or on and on while held. OK lets
 * the entry choose between accept, reject and stay. Run and MakeRunner wrap a whole round of set,
 * exec and read back.
 */
#include "DlgAddIRCodeVorn.h"

#include "ActionIRCode.h"
#include "DeviceLink.h"
#include "DlgDefineRc56.h"
#include "DlgLearnIRCode.h"
#include "IrCodeEdit.h"
#include "Latin1Text.h"
#include "TestIRButton.h"
#include "TypingNotice.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Send modes of the device link: once for a test, continuously until stopped.
constexpr int SendOnce = 5;
constexpr int SendUntilStopped = 0;

// The wait cursor while the window waits for the remote.
class WaitCursor {
public:
    // The override cursor is pushed here and popped in the destructor, so each send below shows
    // the wait cursor while it blocks, whichever way the scope is left.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QPushButton* MakeButton(const QString& text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

CDlgAddIRCodeVorn::CDlgAddIRCodeVorn(CDeviceLink& link, PortProvider port, CPrompt& prompt,
                                     QWidget* parent)
    : QDialog(parent), m_link(link), m_port(std::move(port)), m_prompt(prompt),
      m_name(new QLineEdit(this)), m_code(new CIrCodeEdit(this)), m_result(new QLineEdit(this)),
      m_advanced(MakeButton(tr("Advanced"), "buttonAdvanced", this)),
      m_fromDatabase(MakeButton(tr("From database..."), "buttonFromDatabase", this)),
      m_learn(MakeButton(tr("Learn IR"), "buttonLearnIR", this)),
      m_test(new CTestIRButton(tr("Test IR"), this)), m_ok(MakeButton(tr("OK"), "buttonOk", this)),
      m_cancel(MakeButton(tr("Cancel"), "buttonCancel", this)) {
    setObjectName("DlgAddIRCodeVorn");
    setWindowTitle(tr("Add IR Code"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_name->setObjectName("editName");
    m_code->setObjectName("editIRCode");
    m_result->setObjectName("editResult");
    // The result line takes focus only by mouse, so Tab skips it, yet its text can still be
    // selected and copied.
    m_result->setReadOnly(true);
    m_result->setFocusPolicy(Qt::ClickFocus);
    m_test->setObjectName("buttonTestIR");
    m_test->setToolTip(tr("Click to send the code once; hold to send it until released"));
    // As the default button, OK is pressed by Enter in the name field.
    m_ok->setDefault(true);

    auto* fields = new QGridLayout;
    auto* nameLabel = new QLabel(tr("Name:"), this);
    nameLabel->setBuddy(m_name);
    auto* codeLabel = new QLabel(tr("IR Code"), this);
    codeLabel->setBuddy(m_code);
    auto* resultLabel = new QLabel(tr("Result:"), this);
    resultLabel->setBuddy(m_result);
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(codeLabel, 1, 0, Qt::AlignTop);
    fields->addWidget(m_code, 1, 1);
    fields->addWidget(resultLabel, 2, 0);
    fields->addWidget(m_result, 2, 1);
    // The typing notice sits under the result in the field column; OnNameEdited passes the name
    // through it.
    m_notice = new CTypingNotice(this);
    fields->addWidget(m_notice, 3, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addSpacing(12);
    buttons->addWidget(m_advanced);
    buttons->addWidget(m_fromDatabase);
    buttons->addWidget(m_learn);
    buttons->addWidget(m_test);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    setTabOrder(m_name, m_code);
    setTabOrder(m_code, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_advanced);
    setTabOrder(m_advanced, m_fromDatabase);
    setTabOrder(m_fromDatabase, m_learn);
    setTabOrder(m_learn, m_test);

    connect(m_name, &QLineEdit::textEdited, this, &CDlgAddIRCodeVorn::OnNameEdited);
    connect(m_code, &CIrCodeEdit::UserEdited, this, &CDlgAddIRCodeVorn::OnCodeEdited);
    connect(m_ok, &QPushButton::clicked, this, &CDlgAddIRCodeVorn::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CDlgAddIRCodeVorn::reject);
    connect(m_advanced, &QPushButton::clicked, this, &CDlgAddIRCodeVorn::OnAdvanced);
    connect(m_fromDatabase, &QPushButton::clicked, this, &CDlgAddIRCodeVorn::OnFromDatabase);
    m_fromDatabase->setToolTip(tr("Choose a device type, brand, code set and function of the IR "
                                  "code database"));
    // The button stays hidden until SetCodeChooser gets a non-empty chooser.
    m_fromDatabase->hide();
    connect(m_learn, &QPushButton::clicked, this, &CDlgAddIRCodeVorn::OnLearn);
    connect(m_test, &CTestIRButton::SingleTest, this, &CDlgAddIRCodeVorn::OnSingleTest);
    connect(m_test, &CTestIRButton::StartSending, this, &CDlgAddIRCodeVorn::OnStartSending);
    connect(m_test, &CTestIRButton::StopSending, this, &CDlgAddIRCodeVorn::OnStopSending);
}

CDlgAddIRCodeVorn::~CDlgAddIRCodeVorn() = default;

void CDlgAddIRCodeVorn::SetIRInfo(const CActionIRCode& action) {
    m_entry.SetIRInfo(action);
    ShowEntry();
}

void CDlgAddIRCodeVorn::GetIRInfo(CActionIRCode& action) const {
    m_entry.GetIRInfo(action);
}

void CDlgAddIRCodeVorn::SetCodeChooser(CodeChooser chooser) {
    m_chooser = std::move(chooser);
    // An empty chooser hides the button again; OnFromDatabase checks it as well.
    m_fromDatabase->setVisible(bool(m_chooser));
}

bool CDlgAddIRCodeVorn::Run(QWidget* parent, CDeviceLink& link, PortProvider port, CPrompt& prompt,
                            CActionIRCode& action, std::string& name, CodeChooser chooser) {
    // The dialog is local to Run, and action and name are written only when it was accepted.
    CDlgAddIRCodeVorn dialog(link, std::move(port), prompt, parent);
    dialog.SetIRInfo(action);
    dialog.SetCodeChooser(std::move(chooser));
    if (dialog.exec() != Accepted)
        return false;
    dialog.GetIRInfo(action);
    name = dialog.GetName();
    return true;
}

std::function<bool(CActionIRCode&, std::string&)>
CDlgAddIRCodeVorn::MakeRunner(QWidget* parent, CDeviceLink& link, PortProvider port,
                              CPrompt& prompt, CodeChooser chooser) {
    // parent is held as a QPointer, so a runner that outlives its window passes null rather than a
    // dangling pointer. link and prompt are captured by reference and must outlive the runner.
    return [parent = QPointer<QWidget>(parent), &link, port = std::move(port), &prompt,
            chooser = std::move(chooser)](CActionIRCode& action, std::string& name) {
        // Run takes port and chooser by value, so each call copies them and the runner can be
        // called again.
        return Run(parent.data(), link, port, prompt, action, name, chooser);
    };
}

int CDlgAddIRCodeVorn::Port() const {
    // With no provider the port is 0.
    return m_port ? m_port() : 0;
}

void CDlgAddIRCodeVorn::ShowEntry() {
    m_name->setText(CLatin1Text::ToString(m_entry.GetName()));
    // A code the dialog wrote is shown from its beginning, the preamble.
    m_code->ShowText(QString::fromStdString(m_entry.GetText()), 0, 0);
    m_result->setText(QString::fromStdString(m_entry.GetResult()));
}

void CDlgAddIRCodeVorn::OnNameEdited() {
    m_entry.SetName(m_notice->Take(*m_name));
}

void CDlgAddIRCodeVorn::OnCodeEdited() {
    // The entry may rewrite the text and move the selection. The text is shown back with the
    // selection the entry returns, so the cursor lands where the rule put it.
    const CIrCodeTextRule::Edit edit = m_entry.OnTextChanged(
        m_code->Text().toStdString(), m_code->SelectionStart(), m_code->SelectionEnd());
    m_code->ShowText(QString::fromStdString(edit.text), edit.selectionStart, edit.selectionEnd);
}

void CDlgAddIRCodeVorn::accept() {
    // Cancel closes as rejected; Stay keeps the window open and only shows the entry's result.
    switch (m_entry.Ok()) {
    case CIrCodeEntry::OkResult::Cancel:
        QDialog::reject();
        break;
    case CIrCodeEntry::OkResult::Ok:
        QDialog::accept();
        break;
    case CIrCodeEntry::OkResult::Stay:
        m_result->setText(QString::fromStdString(m_entry.GetResult()));
        break;
    }
}

void CDlgAddIRCodeVorn::done(int result) {
    // The remote must not go on sending once the window is gone.
    if (m_entry.CanStopSending())
        OnStopSending();
    QDialog::done(result);
}

void CDlgAddIRCodeVorn::OnAdvanced() {
    CDlgDefineRc56 define(m_prompt, this);
    if (define.exec() != Accepted)
        return;
    m_entry.ApplyGenerated(define.GetGenerated(), m_prompt);
    ShowEntry();
}

void CDlgAddIRCodeVorn::OnFromDatabase() {
    if (!m_chooser)
        return;
    const std::optional<CAddIRCodeLogic::ChosenCode> chosen = m_chooser(this);
    if (!chosen)
        return;
    m_entry.ApplyChosen(chosen->name, chosen->text, m_prompt);
    ShowEntry();
}

void CDlgAddIRCodeVorn::OnLearn() {
    // The old result is cleared first, so a cancelled learn leaves an empty result line.
    m_entry.ClearResult();
    m_result->clear();
    CDlgLearnIRCode learn(m_link, Port(), this);
    if (learn.exec() != Accepted)
        return;
    m_entry.ApplyLearned(learn.IsLearned(), learn.GetCode(), learn.GetLibraryError());
    ShowEntry();
}

void CDlgAddIRCodeVorn::OnSingleTest() {
    // When BeginSingleTest gives nothing, nothing is sent; the result line is refreshed from the
    // entry either way.
    const auto sif = m_entry.BeginSingleTest();
    if (sif) {
        const WaitCursor wait;
        const bool sent = m_link.ZT4700_SendIRCode(SendOnce, *sif, Port());
        // The link's last error is read only on failure; on success an empty string is passed.
        m_entry.EndSingleTest(sent, sent ? std::string() : m_link.ZT4700_GetLastError());
    }
    m_result->setText(QString::fromStdString(m_entry.GetResult()));
}

void CDlgAddIRCodeVorn::OnStartSending() {
    const auto sif = m_entry.BeginSending();
    if (sif) {
        const WaitCursor wait;
        const bool started = m_link.ZT4700_SendIRCode(SendUntilStopped, *sif, Port());
        m_entry.SendingStarted(started, started ? std::string() : m_link.ZT4700_GetLastError());
    }
    m_result->setText(QString::fromStdString(m_entry.GetResult()));
}

void CDlgAddIRCodeVorn::OnStopSending() {
    // This only stops when the entry says sending is on, so both releasing the test button and
    // done may call it.
    if (m_entry.CanStopSending()) {
        const WaitCursor wait;
        const bool stopped = m_link.Vorn_StopIRCode(Port());
        m_entry.SendingStopped(stopped, stopped ? std::string() : m_link.ZT4700_GetLastError());
    }
    m_result->setText(QString::fromStdString(m_entry.GetResult()));
}
