/*
 * Tests the add-IR-code dialog on a link to the fixture's virtual remote. It covers the hex
 * field's grouping and filtering, the static Run and MakeRunner entry points, generating through
 * the RC5/6 dialog, learning, sending once or while the button is held, and a database chooser.
 * Modal child windows are answered by WhenModal callbacks, which must be registered before the
 * click that opens them. The remote's behaviour is set through StartRemote options and checked in
 * its log.
 */
#include "DlgDefineRc56.h"
#include "IrCodeDialogFixture.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

using IrCodeDialog = IrCodeDialogFixture;

// The next "Advanced" dialog generates RC5 system 5 command 12.
void AnswerAdvancedWithRc5() {
    WhenModal(
        [](QWidget& window) {
            irgui::ClickRadio(window.findChild<QRadioButton*>("radioRc5"));
            irgui::Retype(window.findChild<QLineEdit*>("editSystem"), "5");
            irgui::Retype(window.findChild<QLineEdit*>("editCommand"), "12");
            // Clicking OK accepts the generated code, and the caller's modal loop returns.
            QTest::mouseClick(window.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        },
        "DlgDefineRc56");
}

TEST_F(IrCodeDialog, TheFieldKeepsGroupsOfFourCapitalDigits) {
    OpenDialog();
    CIrCodeEdit* field = CodeField();
    QTest::keyClicks(field, "12g4");
    EXPECT_EQ(Code(), "124"); // the g is refused, the caret stays after the 2
    // The caret stands after the three accepted digits.
    EXPECT_EQ(field->SelectionEnd(), 3);

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, "00000073");
    // Eight digits form two groups of four joined by one blank; the caret at 9 is the end of the
    // text.
    EXPECT_EQ(Code(), "0000 0073");
    EXPECT_EQ(field->SelectionEnd(), 9);

    // A digit typed before a blank steps over the blank the regrouping puts after it.
    field->ShowText(Code(), 4, 4);
    QTest::keyClicks(field, "f");
    EXPECT_EQ(Code(), "0000 F007 3");
    EXPECT_EQ(field->SelectionStart(), 6);
    EXPECT_EQ(field->SelectionEnd(), 6);

    // A pasted text with a letter that is no hex digit leaves the previous text.
    QApplication::clipboard()->setText("12g4");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Code(), "0000 F007 3");
    // Return is no part of a code: it goes to the dialog, whose OK refuses the code.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(Code(), "0000 F007 3");
    // The trailing group of one digit makes the code invalid.
    EXPECT_EQ(Result(), "Invalid IR Code.");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(IrCodeDialog, OkWithoutAnyChangeIsCancel) {
    link = MakeLink();
    // Sif turns the grouped hex text into the bytes stored in the code.
    std::vector<std::uint8_t> sif = Sif("6000 0000 0000 0001 000c 0022");
    CActionIRCode action;
    CCode code;
    for (std::uint8_t byte : sif)
        code.AddCodeElement(byte);
    action.SetCode(code);
    action.SetLabel("Volume");
    action.SetIRCodeType(0);
    bool shown = false;
    WhenModal(
        [&shown](QWidget& window) {
            // The dialog shows the stored code in capitals and groups of four, with the action's
            // label as the name; OK is clicked with nothing changed.
            shown = window.findChild<CIrCodeEdit*>("editIRCode")->Text() ==
                        "6000 0000 0000 0001 000C 0022" &&
                    window.findChild<QLineEdit*>("editName")->text() == "Volume";
            QTest::mouseClick(window.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        },
        "DlgAddIRCodeVorn");
    std::string name = "unchanged";
    // OK with no change counts as cancel, so Run returns false.
    EXPECT_FALSE(CDlgAddIRCodeVorn::Run(
        nullptr, *link, [] { return Port; }, prompt, action, name));
    EXPECT_TRUE(shown);
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(action.GetIRCodeType(), 0);
    // The name, the code type and the code bytes all stay as they were.
    EXPECT_EQ(action.GetCode().GetElements(), sif);
}

TEST_F(IrCodeDialog, TheRunnerHandsBackTheCodeAndTheName) {
    link = MakeLink();
    int portAsked = 0;
    // The counter records every time the runner asks the provider for a port.
    const auto run = CDlgAddIRCodeVorn::MakeRunner(
        nullptr, *link,
        [&portAsked] {
            ++portAsked;
            return Port;
        },
        prompt);
    WhenModal(
        [](QWidget& window) {
            QTest::keyClicks(window.findChild<QLineEdit*>("editName"), "Power");
            // The 24 digits are typed as one run; the field groups them itself.
            QTest::keyClicks(window.findChild<CIrCodeEdit*>("editIRCode"),
                             "600000000000000100010002");
            QTest::mouseClick(window.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        },
        "DlgAddIRCodeVorn");
    CActionIRCode action;
    std::string name;
    ASSERT_TRUE(run(action, name));
    EXPECT_EQ(name, "Power");
    EXPECT_EQ(action.GetIRCodeType(), CActionIRCode::IRBasic);
    EXPECT_EQ(action.GetCode().GetElements(), Sif("6000 0000 0000 0001 0001 0002"));
    EXPECT_EQ(portAsked, 0); // the remote was not used
}

TEST_F(IrCodeDialog, AdvancedGeneratesTheCodeAndItsName) {
    OpenDialog();
    AnswerAdvancedWithRc5();
    Click("buttonAdvanced");
    EXPECT_EQ(Name(), "RC5 5 12");
    // RC5 system 5, command 12 gives the last two words 0005 and 000C.
    EXPECT_EQ(Code(), "5000 0000 0000 0001 0005 000C");
    EXPECT_EQ(Result(), "");
    // A generated code shows no message at all.
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();

    Click("buttonOk");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    CActionIRCode action;
    dialog->GetIRInfo(action);
    EXPECT_EQ(action.GetIRCodeType(), CActionIRCode::IRBasic);
    // Sif is given lowercase here; the comparison is on bytes, so case does not matter.
    EXPECT_EQ(action.GetCode().GetElements(), Sif("5000 0000 0000 0001 0005 000c"));
    EXPECT_EQ(dialog->GetName(), "RC5 5 12");
}

// The name the user typed stays through a generated code; it reaches the action as the
// remote's Latin-1 bytes.
TEST_F(IrCodeDialog, AdvancedKeepsATypedName) {
    OpenDialog();
    auto* name = dialog->findChild<QLineEdit*>("editName");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "Vol ");
    // QTest types ASCII keys only: the umlaut comes as a key carrying its text.
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                     QString::fromUtf8("\u00FC"));
    QApplication::sendEvent(name, &umlaut);
    QTest::keyClicks(name, "p");
    AnswerAdvancedWithRc5();
    Click("buttonAdvanced");
    EXPECT_EQ(name->text(), QString::fromUtf8("Vol \u00FCp"));
    EXPECT_EQ(Code(), "5000 0000 0000 0001 0005 000C");
    Click("buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // ü reaches the action as the single Latin-1 byte 0xFC, so "Vol üp" gives "Vol \xFCp".
    EXPECT_EQ(dialog->GetName(), "Vol \xFCp");
}

TEST_F(IrCodeDialog, CancelledGenerationChangesNothing) {
    OpenDialog();
    QTest::keyClicks(CodeField(), "0000");
    WhenModal(
        [](QWidget& window) {
            irgui::ClickRadio(window.findChild<QRadioButton*>("radioRc5"));
            // Escape cancels the RC5/6 dialog even after a mode was chosen.
            QTest::keyClick(&window, Qt::Key_Escape);
        },
        "DlgDefineRc56");
    Click("buttonAdvanced");
    // The typed code stays and no name is filled in.
    EXPECT_EQ(Code(), "0000");
    EXPECT_EQ(Name(), "");
}

TEST_F(IrCodeDialog, LearnFillsTheCodeAndTheName) {
    StartRemote({"--learn-code", "0000 0073 0000 0001 001a 002b"});
    OpenDialog();
    Click("buttonLearnIR");
    // The learned code is shown in capitals, while the remote logs it in lowercase.
    EXPECT_EQ(Code(), "0000 0073 0000 0001 001A 002B");
    EXPECT_EQ(Name(), "Learned IR Code");
    EXPECT_EQ(Result(), "Learning successful");
    EXPECT_TRUE(Logged("IR LEARNED 0000 0073 0000 0001 001a 002b"));

    Click("buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    CActionIRCode action;
    dialog->GetIRInfo(action);
    EXPECT_EQ(action.GetCode().GetElements(), Sif("0000 0073 0000 0001 001a 002b"));
}

TEST_F(IrCodeDialog, AFailedLearnShowsTheErrorAndKeepsTheCode) {
    CVirtualRemote::Options options;
    options.learnCode = "0000"; // the remote learns nothing
    StartRemoteWith(options);
    OpenDialog();
    QTest::keyClicks(CodeField(), "1234");
    Click("buttonLearnIR");
    // The error text from the remote follows the fixed prefix "Operation Failed." in parentheses.
    EXPECT_EQ(Result(), "Operation Failed. (IR code could not be learned. Please try again.)");
    // A failed learn keeps the typed code and leaves the name empty.
    EXPECT_EQ(Code(), "1234");
    EXPECT_EQ(Name(), "");
}

TEST_F(IrCodeDialog, CancelledLearnLeavesTheDialogAsItWas) {
    StartRemote({"--drop-every", "1"}); // a silent line
    link = MakeLink(60000, 4);
    OpenDialog();
    QTest::keyClicks(CodeField(), "1234");
    bool waiting = false;
    WhenModal(
        [&waiting](QWidget& window) {
            // The wait lets the learn dialog show its waiting text before it is cancelled.
            QTest::qWait(150);
            waiting = window.findChild<QLabel*>("labelWaiting")->text() ==
                      "Waiting for RC device to learn IR Code.....";
            QTest::mouseClick(window.findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
        },
        "DlgLearnIRCode");
    Click("buttonLearnIR");
    EXPECT_TRUE(waiting);
    EXPECT_EQ(Code(), "1234");
    EXPECT_EQ(Result(), "");
    // Every worker thread must finish within 200 ms of the cancel.
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(std::chrono::milliseconds(200)));
}

TEST_F(IrCodeDialog, TestIRSendsTheCodeOnce) {
    StartRemote();
    OpenDialog();
    // 23 digits leave a final group of three, 002, which is refused.
    QTest::keyClicks(CodeField(), "00000073000000010010002");
    Click("buttonTestIR");
    EXPECT_EQ(Result(), "Invalid IR Code.");
    // One more digit completes the last group as 002a, and the code is sent once.
    QTest::keyClicks(CodeField(), "a");
    Click("buttonTestIR");
    EXPECT_EQ(Result(), "IR Code sent.");
    EXPECT_EQ(Log(), std::vector<std::string>{"IR SEND ONCE 0000 0073 0000 0001 0010 002a"});
}

TEST_F(IrCodeDialog, HoldingTestIRSendsUntilReleased) {
    StartRemote();
    OpenDialog();
    QTest::keyClicks(CodeField(), "6000000000000001000C0022");
    auto* test = Child<QPushButton>("buttonTestIR");
    QTest::mousePress(test, Qt::LeftButton);
    // A held button shows the sending text within 3000 ms and logs a repeating send.
    ASSERT_TRUE(WaitFor([this] { return Result() == "Sending IR Code..."; }, 3000));
    EXPECT_EQ(Log(), std::vector<std::string>{"IR SEND REPEAT 6000 0000 0000 0001 000c 0022"});
    QTest::qWait(100);
    // While the button is held no stop is logged, even after 100 ms.
    EXPECT_FALSE(Logged("IR STOP"));
    QTest::mouseRelease(test, Qt::LeftButton);
    EXPECT_EQ(Result(), "IR Code sent.");
    EXPECT_TRUE(Logged("IR STOP"));
    // Releasing stops the repeat without an extra single send.
    EXPECT_FALSE(Logged("IR SEND ONCE 6000 0000 0000 0001 000c 0022"));
}

TEST_F(IrCodeDialog, ClosingWhileSendingStopsTheRemote) {
    StartRemote();
    OpenDialog();
    QTest::keyClicks(CodeField(), "6000000000000001000C0022");
    QTest::mousePress(Child<QPushButton>("buttonTestIR"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([this] { return Result() == "Sending IR Code..."; }, 3000));
    // Escape closes the dialog while the code is still being sent.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(Logged("IR STOP"));
}

TEST_F(IrCodeDialog, TestIRWithoutARemoteShowsTheErrorText) {
    // The device path names a file that does not exist, so the send fails with the connection
    // error.
    m_device = Path("no-such-tty");
    OpenDialog();
    QTest::keyClicks(CodeField(), "50000000000000010005000C");
    Click("buttonTestIR");
    EXPECT_EQ(Result(),
              "Operation Failed. (Device not properly connected. Please check your connection.)");
}

} // namespace

// "From database..." shows only with a database to choose from; the chosen function fills the
// name and the code, which Test IR then sends through the remote; a function without a code
// says so and keeps the code; a cancelled choice changes nothing.
TEST_F(IrCodeDialog, FromDatabaseFillsNameAndCodeThatTestIRSends) {
    StartRemote();
    OpenDialog();
    // The button stays hidden until a code chooser is set.
    EXPECT_FALSE(Child<QPushButton>("buttonFromDatabase")->isVisible());
    std::optional<CAddIRCodeLogic::ChosenCode> answer =
        CAddIRCodeLogic::ChosenCode{"Power", "0000 0073 0000 0001 0010 002a"};
    // The lambda captures answer by reference, so each later assignment changes what the chooser
    // returns.
    dialog->SetCodeChooser([&answer](QWidget* parent) {
        EXPECT_NE(parent, nullptr);
        return answer;
    });
    ASSERT_TRUE(Child<QPushButton>("buttonFromDatabase")->isVisible());
    Click("buttonFromDatabase");
    EXPECT_EQ(Name(), "Power");
    // The chosen code is shown in capitals and groups of four.
    EXPECT_EQ(Code(), "0000 0073 0000 0001 0010 002A");
    Click("buttonTestIR");
    EXPECT_EQ(Result(), "IR Code sent.");
    EXPECT_EQ(Log(), std::vector<std::string>{"IR SEND ONCE 0000 0073 0000 0001 0010 002a"});

    // In both cases the name and code from the first choice must stay; only the messages differ.
    const struct {
        const char* what;
        std::optional<CAddIRCodeLogic::ChosenCode> answer;
        std::vector<std::string> messages;
    } cases[] = {
        {"no code for the function",
         CAddIRCodeLogic::ChosenCode{"Mute", ""},
         {CIrCodeEntry::NoDatabaseCode}},
        {"cancelled", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompt is cleared before each case, so the messages compared belong to that case
        // alone.
        prompt.Clear();
        answer = c.answer;
        Click("buttonFromDatabase");
        EXPECT_EQ(Name(), "Power");
        EXPECT_EQ(Code(), "0000 0073 0000 0001 0010 002A");
        std::vector<std::string> shown;
        for (const auto& message : prompt.GetShown())
            shown.push_back(message.text);
        EXPECT_EQ(shown, c.messages);
    }
}
