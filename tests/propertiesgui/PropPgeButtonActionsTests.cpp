/*
 * Drives the button actions page through its real widgets, over a document and an action list
 * scene built by the fixture. SetOwner binds the page to the document and one button, after which
 * clicks and keys edit that button's action list. The tests check the visible rows, the current
 * row and how often the changed signal fires. Dialog answers are queued beforehand in the scripted
 * dialogs, which record what each dialog was shown. An undo goes through the document, and the
 * list only reflects it after UpdatePage.
 */
#include "../properties/ActionListScriptedDialogs.h"
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionIcons.h"
#include "ActionListScene.h"
#include "AppContext.h"
#include "DocVorn.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "PropPgeButtonActions.h"
#include "ScriptedPrompt.h"
#include "TestActions.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The page on a button of the action list scene, with System first.
class PageActions : public testing::Test {
protected:
    // The page is shown at a fixed size so that its rows get real geometry, which DoubleClickRow
    // needs to find the point it clicks.
    PageActions() {
        page.resize(520, 300);
        page.show();
    }
    // Clear runs in the destructor body, before any member is destroyed; members are destroyed in
    // reverse order of declaration, so the page goes first.
    ~PageActions() override { page.Clear(); }

    // Finds a widget by object name anywhere under the page; a missing name fails the test with
    // that name in the message.
    template <typename T> T* Child(const char* name) {
        T* child = page.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QListWidget* List() { return Child<QListWidget>("listActions"); }
    void Click(const char* name) {
        QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (int row = 0; row < List()->count(); ++row)
            texts.push_back(List()->item(row)->text().toStdString());
        return texts;
    }
    // A plain click first makes the row current, then a double click on the same point opens the
    // dialog for that line's action.
    void DoubleClickRow(int row) {
        QListWidget* list = List();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Declaration order is construction order: the prompt and io exist before the app context that
    // takes them, the app before the document, the document before the scene, and the dialogs and
    // prompt before the page.
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CActionListScene s{doc, true};
    CActionListScriptedDialogs dialogs;
    CPropPgeButtonActions page{dialogs, prompt, nullptr};
};

} // namespace

TEST_F(PageActions, TheButtonsAddMoveAndDelete) {
    page.SetOwner(&doc, s.play);
    QSignalSpy changed(&page, &CPropPgeButtonActions::changed);
    // Each queued answer is used by the next dialog of its kind; the beep's 1.5 seconds show up as
    // "Beep: 1.5 sec".
    dialogs.beeps.push_back(CActionDialogs::Beep{500, 84, 1.5});
    dialogs.delays.push_back(2.0);
    dialogs.jumps.push_back(CActionDialogs::JumpChoice{s.tv, s.extra});
    Click("buttonAddBeep");
    Click("buttonAddDelay");
    Click("buttonCreateJump");
    // Every add appends a row and makes it current, so after three adds row 2 is current and
    // changed has fired three times.
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Beep: 1.5 sec", "Delay 2.0 sec", "Jump to TV - Extra"}));
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_FALSE(List()->item(0)->icon().isNull());
    EXPECT_EQ(changed.count(), 3);

    // Moving the current line up also moves the selection with it, from row 2 to row 1.
    Click("buttonMoveUp");
    EXPECT_EQ(Texts()[1], "Jump to TV - Extra");
    EXPECT_EQ(List()->currentRow(), 1);
    Click("buttonMoveDown");
    Click("buttonMoveDown"); // the last line: nothing
    EXPECT_EQ(Texts()[2], "Jump to TV - Extra");
    // The changed count is 3 adds plus one move up plus one move down, which is 5; the move down
    // on the last line adds nothing.
    EXPECT_EQ(changed.count(), 5);

    List()->setCurrentRow(0);
    Click("buttonDelete");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Delay 2.0 sec", "Jump to TV - Extra"}));
    EXPECT_EQ(s.play->GetNrOfActions(), 2);
    EXPECT_EQ(changed.count(), 6);

    // Undo restores the deleted beep in the model, but the page is only refreshed by the explicit
    // UpdatePage.
    doc.OnEditUndo();
    page.UpdatePage();
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(PageActions, AFullListShowsTheMessageInsteadOfTheDialog) {
    // The list is filled to MaxActions before the page is bound, so the very next add hits the
    // limit and only the prompt's message appears.
    for (int i = 0; i < CButtonActionsLogic::MaxActions; ++i)
        s.menu->AddAction(CTestActions::Delay(1.0f));
    page.SetOwner(&doc, s.menu);
    Click("buttonAddIRCode");
    EXPECT_EQ(dialogs.Opened(), 0);
    EXPECT_EQ(prompt.LastText(), "Number of Actions exceeds 250");
}

TEST_F(PageActions, ADoubleClickEditsTheLinesAction) {
    // CTestActions::Beep takes tenths of a second while Delay takes seconds: 15 tenths is shown to
    // the dialog as 1.5, and the delay as 0.5.
    s.play->AddAction(CTestActions::Beep(15.0f));
    s.play->AddAction(CTestActions::Delay(0.5f));
    page.SetOwner(&doc, s.play);
    dialogs.delays.push_back(3.5);
    DoubleClickRow(1);
    ASSERT_EQ(dialogs.shownDelays.size(), 1u);
    EXPECT_DOUBLE_EQ(dialogs.shownDelays[0], 0.5);
    EXPECT_EQ(Texts()[1], "Delay 3.5 sec");
    dialogs.beeps.push_back(CActionDialogs::Beep{3000, 126, 0.3});
    DoubleClickRow(0);
    ASSERT_EQ(dialogs.shownBeeps.size(), 1u);
    EXPECT_DOUBLE_EQ(dialogs.shownBeeps[0].seconds, 1.5);
    EXPECT_EQ(Texts()[0], "Beep: 0.3 sec");
}

TEST_F(PageActions, KeysWrapRoundAndDeleteDeletes) {
    for (float tenths : {10.0f, 20.0f, 30.0f})
        s.play->AddAction(CTestActions::Beep(tenths));
    page.SetOwner(&doc, s.play);
    QListWidget* list = List();
    list->setFocus();
    list->setCurrentRow(0);
    // Up on the first row wraps to the last row (2), and Down on the last row wraps back to row 0.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    // Delete removes the current row 1, the 2.0 second beep, from both the list and the button.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Beep: 1.0 sec", "Beep: 3.0 sec"}));
    EXPECT_EQ(s.play->GetNrOfActions(), 2);
}

TEST_F(PageActions, TheSpecialActionModeChoosesAGID) {
    page.SetOwner(&doc, s.play);
    auto* combo = Child<QComboBox>("comboGids");
    EXPECT_TRUE(Child<QRadioButton>("radioActions")->isChecked());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->currentText(), "(NONE)");
    // Choosing GID mode only changes which controls are enabled; the document stays unmodified
    // until a GID is picked.
    Click("radioGids");
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_FALSE(List()->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("buttonAddBeep")->isEnabled());
    EXPECT_FALSE(doc.GetModified());

    QSignalSpy changed(&page, &CPropPgeButtonActions::changed);
    combo->setFocus();
    // Down moves the combo from "(NONE)" to the next entry, which is the document's first GID;
    // this marks the document modified and emits changed once.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(s.play->GetGID(), doc.GetGID(0).GetGID());
    EXPECT_TRUE(doc.GetModified());
    EXPECT_EQ(changed.count(), 1);

    // Going back to actions mode sets the button's GID back to -1.
    Click("radioActions");
    EXPECT_EQ(s.play->GetGID(), -1);
    EXPECT_TRUE(Child<QPushButton>("buttonAddBeep")->isEnabled());
}

// A line names its target with the remote's characters, as the tree and the canvas do.
TEST_F(PageActions, ALinesNamesShowTheRemotesCharacters) {
    s.link->SetLabel("On \xE9\x80");
    s.play->AddAction(CModelBuilder::ButtonLink(s.radio, s.tuner, s.link));
    page.SetOwner(&doc, s.play);
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->item(0)->text(),
              QString::fromUtf8("Link to Radio - Tuner - On \u00E9\u20AC"));
}

TEST_F(PageActions, ControlsAreNamedAndTheMoveButtonsExplained) {
    for (const char* name : {"buttonAddBeep", "buttonAddDelay", "buttonAddIRCode",
                             "buttonCreateJump", "buttonCreateLink", "buttonDelete"})
        EXPECT_NE(page.findChild<QPushButton*>(name), nullptr) << name;
    EXPECT_EQ(Child<QToolButton>("buttonMoveUp")->toolTip(), "Move action up");
    EXPECT_EQ(Child<QToolButton>("buttonMoveDown")->toolTip(), "Move action down");
    EXPECT_FALSE(Child<QToolButton>("buttonMoveUp")->icon().isNull());
    // Without an owner nothing can be pressed.
    page.Clear();
    EXPECT_FALSE(Child<QPushButton>("buttonAddBeep")->isEnabled());
    EXPECT_FALSE(Child<QRadioButton>("radioGids")->isEnabled());
}

TEST_F(PageActions, Screenshot) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    s.play->AddAction(CTestActions::Beep(5.0f));
    s.play->AddAction(CTestActions::Delay(1.5f));
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRDatabase, ""));
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, "Power"));
    s.play->AddAction(CTestActions::IRCode(CActionIRCode::IRSpecificDatabase, ""));
    s.play->AddAction(CModelBuilder::Jump(s.tv, s.extra));
    s.play->AddAction(CModelBuilder::ButtonLink(s.radio, s.tuner, s.link));
    s.play->AddAction(CModelBuilder::KeyLink(s.radio, s.volume));
    page.SetOwner(&doc, s.play);
    List()->setCurrentRow(3);
    QDir().mkpath(folder);
    EXPECT_TRUE(page.grab().save(QDir(folder).filePath("PropPgeButtonActions.png")));
    // The seven icons, enlarged, to judge the pictures.
    QPixmap strip(7 * 36, 36);
    strip.fill(Qt::white);
    {
        // The painter is kept in its own block so that it is destroyed, ending the painting,
        // before the strip is saved.
        QPainter p(&strip);
        for (int i = 0; i < 7; ++i)
            p.drawPixmap(QRect(i * 36 + 2, 2, 32, 32), CActionIcons::Action(i));
    }
    EXPECT_TRUE(strip.save(QDir(folder).filePath("ActionIcons.png")));
}
