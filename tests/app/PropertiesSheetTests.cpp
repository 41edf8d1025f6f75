/*
 * Drives the properties sheet of the sample editor through real clicks and dialogs, checking the
 * button action list, the sheet's title as the selection moves, and a shown button being deleted.
 * The PropertiesSheet fixture finds the sheet through the main frame and its actions page by
 * object name. Add hands a lambda to WhenModal before clicking a page button, because that click
 * opens the dialog the lambda is given. Lines joins the list's rows so a whole list is compared in
 * one expectation. Screenshots are written only when TESSARO_SCREENSHOT_DIR is set.
 */
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "MainFrame.h"
#include "ModalDialogDriver.h"
#include "PropPgeButtonActions.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"
#include "Selection.h"
#include "UndoRedo.h"
#include "WidgetButton.h"
#include "ZcfDocumentIO.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Finds the push button by object name anywhere below parent. An ASSERT in a void helper returns
// only from the helper, so the calling test goes on after a missing button.
void Click(QWidget& parent, const char* name) {
    auto* button = parent.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses the tree line of a jump or link dialog with the given text and presses OK.
void ChooseTarget(QWidget& dialog, const QString& text) {
    auto* tree = dialog.findChild<QTreeWidget*>("treeTargets");
    // MatchRecursive also searches nested lines; the first exact match is the one chosen.
    const QList<QTreeWidgetItem*> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    tree->setCurrentItem(found.front());
    Click(dialog, "buttonOk");
}

// The action list of a button through the properties sheet, as a user fills it: one action
// of each kind through its dialog.
class PropertiesSheet : public CSampleEditorFixture {
protected:
    // Null while no sheet is open, which the tests check for after opening and closing it.
    CPropShtProperties* Sheet() const { return Frame().GetProperties().GetSheet(); }
    CPropPgeButtonActions* ActionsPage() const {
        return Sheet()->findChild<CPropPgeButtonActions*>("PropPgeButtonActions");
    }
    // The list's lines, joined for readable test messages.
    QString Lines() const {
        // Rows in list order; an empty list gives an empty string.
        auto* list = ActionsPage()->findChild<QListWidget*>("listActions");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines.join(" | ");
    }
    // The lambda must be registered before the click, since the click is what brings up the dialog
    // it fills.
    void Add(const char* button, const std::function<void(QWidget&)>& drive) {
        WhenModal(drive);
        Click(*ActionsPage(), button);
    }
};

} // namespace

TEST_F(PropertiesSheet, AButtonGetsOneActionOfEachKindThatUndoTakesBackOneByOne) {
    // Selects the first button of the TV page, so the sheet opened next shows button properties.
    ClickWidget(0);
    Action("properties")->trigger();
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_TRUE(Action("properties")->isChecked());
    EXPECT_EQ(Sheet()->windowTitle(), "Button Properties");
    ASSERT_NE(ActionsPage(), nullptr);
    auto* power = dynamic_cast<CWidgetButton*>(tv->GetWidget(0));
    ASSERT_NE(power, nullptr);
    const QString before = Lines();
    // Undo steps in list 0 before anything is added; each accepted dialog should add exactly one.
    const int steps = document->GetUndoRedo().GetNrOfElements(0);

    Add("buttonAddBeep", [](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("editDuration")->setText("1.5");
        Click(dialog, "buttonOk");
    });
    Add("buttonAddDelay", [](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("editDelay")->setText("2.5");
        Click(dialog, "buttonOk");
    });
    Add("buttonAddIRCode", [](QWidget& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("editName"), "Power toggle");
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("editIRCode"),
                         "50000000000000010005000C");
        Click(dialog, "buttonOk");
    });
    Add("buttonCreateJump",
        [](QWidget& dialog) { ChooseTarget(dialog, "TV (Currently selected)"); });
    Add("buttonCreateLink", [](QWidget& dialog) { ChooseTarget(dialog, "Vol +"); });

    const QStringList added = {"Beep: 1.5 sec", "Delay 2.5 sec", "Power toggle", "Jump to TV - TV",
                               "Link to TV - TV - Vol +"};
    // before is a single line here: the button already has one action, so five added make the six
    // counted below, and the expected text is that line followed by the five new ones.
    const QString expected = QStringList(QStringList{before} + added).join(" | ");
    ASSERT_EQ(Lines(), expected);
    EXPECT_EQ(document->GetUndoRedo().GetNrOfElements(0), steps + 5);
    EXPECT_EQ(power->GetNrOfActions(), 6);

    // Saved and opened again, the button has the same list.
    const std::string path = Path("with-actions.zcf");
    CZcfDocumentIO io;
    ASSERT_TRUE(io.Save(*document, path));
    Frame().OnFileRequested(QString::fromStdString(path));
    // Polls until the reopened file counts as a second document, for up to 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().GetDocuments().GetCount() == 2; }, 5000));
    CDocVorn* reopened = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(reopened, document);
    // Folder 2, page 0: the same path the fixture uses for the TV page, now in the reopened
    // document.
    auto* page = dynamic_cast<CFolderPage*>(reopened->GetFolder(2)->GetFolder(0));
    Frame().GetDocuments().FindFrame(reopened)->GetCanvas().OpenPage(page);
    // The selection is set directly on the reopened document; Follow then makes the sheet show
    // that button.
    reopened->GetApp().GetSelection().Set(CCeSelection::Button, reopened, page, page->GetWidget(0));
    Frame().GetProperties().Follow();
    EXPECT_EQ(Lines(), expected);

    // Back in the first window, undo takes the actions back one at a time.
    Frame().GetDocuments().Activate(document);
    ClickWidget(0);
    // Each undo removes the newest action: with left 5 the list holds before plus the first four
    // added, and with left 1 only before remains.
    for (int left = 5; left > 0; --left) {
        Action("undo")->trigger();
        EXPECT_EQ(Lines(), QStringList(QStringList{before} + added.mid(0, left - 1)).join(" | "))
            << left;
    }
    EXPECT_EQ(Lines(), before);
}

// The command only opens the sheet (given again it stays open); the sheet's own close
// button closes it.
TEST_F(PropertiesSheet, TheCommandOpensTheSheetAndItFollowsTheSelection) {
    Action("properties")->trigger();
    ASSERT_NE(Sheet(), nullptr);
    ClickPageBackground();
    EXPECT_EQ(Sheet()->windowTitle(), "Page Properties");
    ClickTreeItem("TV");
    EXPECT_EQ(Sheet()->windowTitle(), "Device Properties");
    // The sheet goes away only after the close is handled, hence the wait of up to 2000 ms below.
    Sheet()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Sheet() == nullptr; }, 2000));
}

TEST_F(PropertiesSheet, AShownButtonThatIsDeletedLeavesTheSheet) {
    ClickWidget(1);
    Action("properties")->trigger();
    ASSERT_EQ(Sheet()->windowTitle(), "Button Properties");
    Action("delete")->trigger();
    // After the delete the sheet points at no widget and leaves the button title.
    EXPECT_EQ(Sheet()->GetTarget().widget, nullptr);
    EXPECT_NE(Sheet()->windowTitle(), "Button Properties");
    // Undo brings the button back, but it must be clicked again to be shown; its single action
    // line is then "Vol +".
    Action("undo")->trigger();
    ClickWidget(1);
    EXPECT_EQ(Sheet()->windowTitle(), "Button Properties");
    EXPECT_EQ(Lines(), "Vol +");
}

// Pictures of the sheet in the editor for a person to look at, written when
// TESSARO_SCREENSHOT_DIR names a folder.
TEST_F(PropertiesSheet, ScreenshotsOfTheSheetForAButtonAPageAndADevice) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    ClickWidget(0);
    Action("properties")->trigger();
    ASSERT_NE(Sheet(), nullptr);
    // Each entry pairs a file name with the step that changes the selection; the button is already
    // selected, so its step does nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> shots = {
        {"editor-sheet-button", [] {}},
        {"editor-sheet-page", [this] { ClickPageBackground(); }},
        {"editor-sheet-device", [this] { ClickTreeItem("TV"); }},
    };
    for (const auto& [name, select] : shots) {
        select();
        // Gives the sheet time to follow the new selection before it is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(Sheet()->grab().save(folder + "/" + name + ".png"));
    }
    EXPECT_TRUE(Frame().grab().save(folder + "/editor-with-sheet.png"));
}
