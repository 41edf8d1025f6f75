/*
 * Drives the real Qt action dialogs with QTest mouse and key events, finding their widgets by
 * object name. The beep and delay tests cover the starting values, slider steps, and checks that
 * keep a dialog open with the field's earlier value restored. The jump and link tests cover tree
 * preselection, refusal and acceptance, and how stored name bytes appear as text. Every message
 * goes to the fixture's m_prompt, which records what was shown.
 */
#include "ActionDialogScene.h"
#include "DlgAddBeep.h"
#include "DlgAddDelay.h"
#include "DlgCreateJump.h"
#include "DlgCreateLink.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "WidgetButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const std::string FrequencyMessage =
    "The given frequency is not correct.\nPlease Enter between 200 and 8000";
const std::string DurationMessage =
    "The given duration is Invalid!\nPlease Enter a value Between 0.1 and 32.0";

// Reports a missing child as a non-fatal failure and still returns null, because gtest's ASSERT
// macros can only return from void functions.
template <typename T> T* Child(QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(name);
    EXPECT_TRUE(child) << name;
    return child;
}

// Replaces a field's text as a user does: select all, type.
void Type(QLineEdit* edit, const QString& text) {
    // Focus first so the key events reach the field; Backspace deletes the selection so the typed
    // text replaces the old value instead of being inserted.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void ClickOk(QWidget& dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "buttonOk"), Qt::LeftButton);
}

// The first position picks a top-level item and each further one a child; an empty path gives
// null.
QTreeWidgetItem* ItemAt(QTreeWidget* tree, const CTargetTree::Path& path) {
    QTreeWidgetItem* item = nullptr;
    for (const int position : path)
        item = item ? item->child(position) : tree->topLevelItem(position);
    return item;
}

// Shows the line (its parents open) and clicks it; a double click when asked.
void ClickLine(QTreeWidget* tree, const CTargetTree::Path& path, bool twice = false) {
    QTreeWidgetItem* item = ItemAt(tree, path);
    ASSERT_TRUE(item);
    // Collapsed parents hide the item, and a hidden item has no visual rectangle to click, so
    // every parent is expanded first.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    // Scrolling brings the item into the viewport so its centre lies on a visible point.
    tree->scrollToItem(item);
    const QPoint centre = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    // The double click follows a single click, as a real user's second press does.
    if (twice)
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class ActionDialogWindowTest : public CActionDialogScene {
protected:
    // Waits until the window is exposed so that later events land on a shown widget.
    void Show(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
};

TEST_F(ActionDialogWindowTest, BeepTakesATypedFrequencyAndDuration) {
    // The default beep opens at 500 Hz and 0.2 seconds.
    CDlgAddBeep dialog({}, m_prompt);
    Show(dialog);
    auto* slider = Child<QSlider>(dialog, "sliderFrequency");
    EXPECT_EQ(slider->orientation(), Qt::Vertical);
    EXPECT_FALSE(slider->invertedAppearance());
    EXPECT_EQ(Child<QLineEdit>(dialog, "editFrequency")->text(), "500");
    EXPECT_EQ(Child<QLineEdit>(dialog, "editDuration")->text(), "0.2");
    Type(Child<QLineEdit>(dialog, "editFrequency"), "250");
    // Typing in the frequency field moves the slider with it.
    EXPECT_EQ(slider->value(), 250);
    Type(Child<QLineEdit>(dialog, "editDuration"), "1.5");
    // Return in a field acts as OK and closes the dialog.
    QTest::keyClick(Child<QLineEdit>(dialog, "editDuration"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetBeep().frequency, 250);
    // Volume was not touched, so the default 84 is kept.
    EXPECT_EQ(dialog.GetBeep().volume, 84);
    EXPECT_DOUBLE_EQ(dialog.GetBeep().seconds, 1.5);
    EXPECT_TRUE(m_prompt.GetShown().empty());
}

// The sliders move in their steps and give only round values.
TEST_F(ActionDialogWindowTest, BeepSlidersSnap) {
    CDlgAddBeep dialog({}, m_prompt);
    Show(dialog);
    auto* frequency = Child<QSlider>(dialog, "sliderFrequency");
    auto* volume = Child<QSlider>(dialog, "sliderVolume");
    frequency->setFocus();
    // One Up step moves the frequency from 500 to 1500.
    QTest::keyClick(frequency, Qt::Key_Up);
    EXPECT_EQ(Child<QLineEdit>(dialog, "editFrequency")->text(), "1500");
    // A set value snaps down to the hundred below: 2345 becomes 2300, and the field follows.
    frequency->setValue(2345);
    EXPECT_EQ(frequency->value(), 2300);
    EXPECT_EQ(Child<QLineEdit>(dialog, "editFrequency")->text(), "2300");
    volume->setFocus();
    // One Down step takes the volume from 84 to 42, and End gives the maximum, 126, three steps of
    // 42.
    QTest::keyClick(volume, Qt::Key_Down);
    EXPECT_EQ(Child<QLabel>(dialog, "labelVolume")->text(), "42");
    QTest::keyClick(volume, Qt::Key_End);
    EXPECT_EQ(volume->value(), 126);
    ClickOk(dialog);
    EXPECT_EQ(dialog.GetBeep().frequency, 2300);
    EXPECT_EQ(dialog.GetBeep().volume, 126);
}

// A bad value keeps the dialog open with the message and the value the field had before; a
// field that is no number gets its value back as well, and OK then takes that value.
TEST_F(ActionDialogWindowTest, BeepStaysOnABadValue) {
    CDlgAddBeep dialog({}, m_prompt);
    Show(dialog);
    auto* frequency = Child<QLineEdit>(dialog, "editFrequency");
    auto* duration = Child<QLineEdit>(dialog, "editDuration");
    // 9000 is above the 8000 limit in the message.
    Type(frequency, "9000");
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_prompt.LastText(), FrequencyMessage);
    // The field gets back its last good value and the focus, ready for a new entry.
    EXPECT_EQ(frequency->text(), "500");
    EXPECT_TRUE(frequency->hasFocus());
    Type(duration, "40");
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_prompt.LastText(), DurationMessage);
    EXPECT_EQ(duration->text(), "0.2");
    EXPECT_TRUE(duration->hasFocus());
    // Text that does not parse, including a decimal comma, is put back without any prompt.
    for (const char* typed : {"long", "0,5"}) {
        Type(duration, typed);
        m_prompt.Clear();
        ClickOk(dialog);
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_TRUE(m_prompt.GetShown().empty());
        EXPECT_EQ(duration->text(), "0.2");
    }
    // OK with the restored values is accepted.
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.GetBeep().seconds, 0.2);
    EXPECT_EQ(dialog.GetBeep().frequency, 500);
}

TEST_F(ActionDialogWindowTest, DelayFallsBackOnTheRememberedValue) {
    // The remembered text "1.5 sec" with a given value of 0 opens the field at 1.5.
    CDlgAddDelay dialog("1.5 sec", 0, m_prompt);
    Show(dialog);
    auto* edit = Child<QLineEdit>(dialog, "editDelay");
    EXPECT_EQ(edit->text(), "1.5");
    const struct {
        const char* typed;
        std::string message;
    } refused[] = {{"40", DurationMessage}, {"0", DurationMessage}, {"abc", ""}};
    for (const auto& r : refused) {
        m_prompt.Clear();
        Type(edit, r.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << r.typed;
        EXPECT_EQ(m_prompt.LastText(), r.message);
        EXPECT_EQ(edit->text(), "1.5");
    }
    Type(edit, "2.5");
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.GetSeconds(), 2.5);
}

// The last jump target is selected with its device open; a device line is refused, a page
// line taken.
TEST_F(ActionDialogWindowTest, JumpTakesAChosenPage) {
    // The remembered page Tuner is the current line, and only its device, [Radio], is opened; TV
    // stays closed although it holds the current page Main.
    m_document->SetLastJumpFolder(m_tuner);
    CDlgCreateJump dialog({m_document.get(), false, m_main, nullptr}, m_prompt);
    Show(dialog);
    auto* tree = Child<QTreeWidget>(dialog, "treeTargets");
    ASSERT_TRUE(tree->currentItem());
    EXPECT_EQ(tree->currentItem()->text(0), "Tuner");
    EXPECT_TRUE(ItemAt(tree, {2})->isExpanded());
    EXPECT_FALSE(ItemAt(tree, {1})->isExpanded());
    EXPECT_EQ(ItemAt(tree, {1, 0})->text(0), "Main (Currently selected)");
    EXPECT_FALSE(ItemAt(tree, {1, 0})->icon(0).isNull());

    // A device line is refused with the page warning, and the dialog stays.
    ClickLine(tree, {1});
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_prompt.LastText(), "Please select a page. Do not select a disabled page.");

    ClickLine(tree, {1, 1});
    ASSERT_EQ(tree->currentItem(), ItemAt(tree, {1, 1}));
    // Return on the tree accepts and stores the page as the last jump folder.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChoice().device, m_tv);
    EXPECT_EQ(dialog.GetChoice().page, m_hidden);
    EXPECT_EQ(m_document->GetLastJumpFolder(), m_hidden);
}

// A double click on a line without children is OK; on a device it only opens the device.
TEST_F(ActionDialogWindowTest, JumpDoubleClickOnAPageIsOk) {
    CDlgCreateJump dialog({m_document.get(), false, nullptr, nullptr}, m_prompt);
    Show(dialog);
    auto* tree = Child<QTreeWidget>(dialog, "treeTargets");
    // A double click on the device Blank only opens it: no prompt and no accept.
    ClickLine(tree, {3}, true);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(m_prompt.GetShown().empty());
    ClickLine(tree, {0, 1}, true);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChoice().device, m_home);
    EXPECT_EQ(dialog.GetChoice().page, m_secret);
}

TEST_F(ActionDialogWindowTest, LinkChoosesAButtonAndRefusesTheEditedOne) {
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    request.editedDevice = m_tv;
    CDlgCreateLink dialog(request, m_prompt);
    Show(dialog);
    auto* tree = Child<QTreeWidget>(dialog, "treeTargets");
    // One top-level line for each device, four in all.
    EXPECT_EQ(tree->topLevelItemCount(), 4);
    // {1, 0, 0} is Play, the edited button itself, so OK refuses it.
    ClickLine(tree, {1, 0, 0});
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_prompt.LastText(), "Please select a valid button or hard button or device.");
    EXPECT_EQ(m_prompt.GetShown().back().icon, CPrompt::Icon::Warning);

    ClickLine(tree, {1, 0, 1}, true);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChoice().linkType, 0);
    EXPECT_EQ(dialog.GetChoice().page, m_main);
    EXPECT_EQ(dialog.GetChoice().button, m_stop);
    EXPECT_EQ(m_document->GetLastLinkTarget().button, m_stop);
}

// The next link opens at the last link target; a hard key is taken with its device.
TEST_F(ActionDialogWindowTest, LinkReopensAtTheLastTarget) {
    // Key index 4 is Firm2; OK accepts it without a click because the preselected key is not the
    // edited object.
    m_document->SetLastLinkTarget({m_tv, nullptr, nullptr, 4});
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_tv;
    CDlgCreateLink dialog(request, m_prompt);
    Show(dialog);
    auto* tree = Child<QTreeWidget>(dialog, "treeTargets");
    ASSERT_TRUE(tree->currentItem());
    EXPECT_EQ(tree->currentItem()->text(0), "Firm2");
    EXPECT_EQ(ItemAt(tree, {1})->text(0), "TV (Currently selected)");
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChoice().linkType, 1);
    EXPECT_EQ(dialog.GetChoice().device, m_tv);
    EXPECT_EQ(dialog.GetChoice().hardkey, m_tv->GetHardkey(4));
}

// Names and labels are the remote's bytes: the trees show them as the remote and every other
// view does.
TEST_F(ActionDialogWindowTest, TargetTreesShowTheRemotesCharacters) {
    // The label and name hold single bytes above 127; the expected texts give the characters the
    // trees must show for them.
    m_stop->SetLabel("Stop \xE9\x80");
    m_main->SetFolderName("M\xE9nu");
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    request.editedDevice = m_tv;
    CDlgCreateLink link(request, m_prompt);
    auto* tree = Child<QTreeWidget>(link, "treeTargets");
    EXPECT_TRUE(ItemAt(tree, {1, 0})->text(0).startsWith(QString::fromUtf8("M\u00E9nu")));
    EXPECT_EQ(ItemAt(tree, {1, 0, 1})->text(0), QString::fromUtf8("Stop \u00E9\u20AC"));

    // This request sets only the document, so Main carries no suffix and the whole text can be
    // compared.
    CActionDialogs::JumpRequest jumpRequest;
    jumpRequest.document = m_document.get();
    CDlgCreateJump jump(jumpRequest, m_prompt);
    EXPECT_EQ(ItemAt(Child<QTreeWidget>(jump, "treeTargets"), {1, 0})->text(0),
              QString::fromUtf8("M\u00E9nu"));
}
