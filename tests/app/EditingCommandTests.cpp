#include "Compression.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"
#include "TreeViewVorn.h"
#include "UndoRedo.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "Widget.h"
#include "ZcfDocumentIO.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

// The editing commands as a user gives them: clicks on the canvas and the tree, then the
// main window's command. Each recorded edit undoes to the saved file of before, byte for
// byte, and redoes to the saved file of after.
class EditingCommands : public CSampleEditorFixture {};

struct EditCase {
    const char* name;
    std::function<void(EditingCommands&)> select;
    const char* action; // empty: the selection step is the edit itself
};

class EditingCommandCases : public EditingCommands, public testing::WithParamInterface<EditCase> {};

TEST_P(EditingCommandCases, UndoAndRedoGiveTheSavedFilesBack) {
    const EditCase& c = GetParam();
    const std::string before = Saved();
    const int steps = document->GetUndoRedo().GetNrOfElements(0);
    c.select(*this);
    if (*c.action) {
        ASSERT_TRUE(Action(c.action)->isEnabled()) << c.action;
        Action(c.action)->trigger();
    }
    ASSERT_GT(document->GetUndoRedo().GetNrOfElements(0), steps) << "nothing was recorded";
    const std::string after = Saved();
    ASSERT_NE(after, before);
    while (document->GetUndoRedo().GetNrOfElements(0) > steps) {
        ASSERT_TRUE(Action("undo")->isEnabled());
        Action("undo")->trigger();
    }
    EXPECT_EQ(Saved(), before);
    while (Action("redo")->isEnabled())
        Action("redo")->trigger();
    EXPECT_EQ(Saved(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EditingCommandCases,
    testing::Values(
        EditCase{"InsertButton", [](EditingCommands& t) { t.ClickPageBackground(); },
                 "insertButton"},
        EditCase{"InsertPanel", [](EditingCommands& t) { t.ClickPageBackground(); }, "insertPanel"},
        EditCase{"DeleteButton", [](EditingCommands& t) { t.ClickWidget(1); }, "delete"},
        EditCase{"CutButton", [](EditingCommands& t) { t.ClickWidget(2); }, "cut"},
        EditCase{"PasteCopy",
                 [](EditingCommands& t) {
                     t.ClickWidget(0);
                     t.Action("copy")->trigger();
                     t.ClickPageBackground();
                 },
                 "paste"},
        EditCase{"BringToFront", [](EditingCommands& t) { t.ClickWidget(0); }, "bringToFront"},
        EditCase{"CenterVertically", [](EditingCommands& t) { t.ClickWidget(3); },
                 "centerVertically"},
        EditCase{"Group",
                 [](EditingCommands& t) {
                     t.ClickWidget(0);
                     t.ClickWidget(1, Qt::ControlModifier);
                 },
                 "group"},
        EditCase{"DeleteSeveral",
                 [](EditingCommands& t) {
                     t.ClickWidget(4);
                     t.ClickWidget(5, Qt::ShiftModifier);
                 },
                 "delete"},
        EditCase{"ArrowKey",
                 [](EditingCommands& t) {
                     t.ClickWidget(2);
                     QTest::keyClick(&t.Canvas(), Qt::Key_Right);
                 },
                 ""},
        EditCase{"InsertDevice", [](EditingCommands& t) { t.ClickTreeItem("TV"); }, "insertDevice"},
        EditCase{"InsertPage", [](EditingCommands& t) { t.ClickTreeItem("TV"); }, "insertPage"},
        EditCase{"HideDevice", [](EditingCommands& t) { t.ClickTreeItem("TV"); }, "hideShowDevice"},
        EditCase{"DeleteDevice", [](EditingCommands& t) { t.ClickTreeItem("TV"); }, "delete"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Looking around changes nothing the file keeps: the configuration stays unmodified.
TEST_F(EditingCommands, LookingAroundLeavesTheConfigurationUnmodified) {
    ASSERT_FALSE(document->GetModified());
    ClickWidget(0);
    ClickWidget(1, Qt::ControlModifier);
    QTest::keyClick(&Canvas(), Qt::Key_Tab);
    ClickPageBackground();
    ClickTreeItem("TV");
    for (const char* name : {"zoom200", "zoom100", "expandAll", "openAllPages", "closeAllPages"}) {
        if (Action(name)->isEnabled())
            Action(name)->trigger();
    }
    EXPECT_FALSE(document->GetModified());
    EXPECT_EQ(document->GetTitle().find('*'), std::string::npos);
}

// Shift+Up and Shift+Down are the stacking commands Bring Forward and Send Backward, and
// Ctrl+Up and Ctrl+Down the tree's Move Up and Move Down in List: where the command has
// nothing to do (the front-most or back-most widget), the key does nothing and never moves
// the widget a grid step or a pixel.
TEST_F(EditingCommands, StackingKeysNeverMoveTheWidget) {
    const int last = tv->GetNrOfWidgets() - 1;
    const struct {
        const char* name;
        int widget;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Shift+Up on the front-most", last, Qt::Key_Up, Qt::ShiftModifier},
        {"Shift+Down on the back-most", 0, Qt::Key_Down, Qt::ShiftModifier},
        {"Ctrl+Up", last, Qt::Key_Up, Qt::ControlModifier},
        {"Ctrl+Down", 0, Qt::Key_Down, Qt::ControlModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickWidget(c.widget);
        CWidget* widget = tv->GetWidget(c.widget);
        const CPoint at = widget->GetPosition();
        const int steps = document->GetUndoRedo().GetNrOfElements(0);
        QTest::keyClick(&Canvas(), c.key, c.modifiers);
        EXPECT_EQ(widget->GetPosition(), at);
        EXPECT_EQ(tv->GetWidget(widget), c.widget);
        EXPECT_EQ(document->GetUndoRedo().GetNrOfElements(0), steps);
    }
    // Where there is a step to take, the key takes it in the stacking order only.
    ClickWidget(0);
    CWidget* back = tv->GetWidget(0);
    const CPoint at = back->GetPosition();
    QTest::keyClick(&Canvas(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(tv->GetWidget(back), 1);
    EXPECT_EQ(back->GetPosition(), at);
}

// The pop-up menu's entries run the main window's commands.
TEST_F(EditingCommands, APopUpEntryRunsTheCommand) {
    ClickWidget(0);
    const int widgets = tv->GetNrOfWidgets();
    QMenu* popup = nullptr;
    const QPoint at = CentreOfWidget(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Canvas().viewport()->mapToGlobal(at));
    QApplication::sendEvent(Canvas().viewport(), &event);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
            popup = menu;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "ContextmenuObject");
    QAction* remove = popup->findChild<QAction*>("popupDelete");
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(remove->isEnabled());
    remove->trigger();
    popup->close();
    EXPECT_EQ(tv->GetNrOfWidgets(), widgets - 1);
}

// In advanced mode, with the system page selected, a missing system item can be put back.
TEST_F(EditingCommands, AMissingSystemItemIsOfferedAndPutBack) {
    Frame().SetAdvancedMode(true);
    CFolderPage* system = document->GetSystemPage();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(document->IsSystemItemPresent(14)); // the battery level
    ASSERT_TRUE(document->RemoveSystemItem(14, false));
    CViewPage* page = Canvas().OpenPage(system);
    const CRect r = Canvas().RecalculateRect(page->GetScreenRect());
    QTest::mouseClick(Canvas().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ASSERT_EQ(document->GetApp().GetSelection().GetKind(), CCeSelection::SystemPage);
    QAction* battery = Frame().findChild<QAction*>("actionSystemBatteryLevel");
    QAction* tools = Frame().findChild<QAction*>("actionSystemTools");
    ASSERT_NE(battery, nullptr);
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(battery->isEnabled());
    EXPECT_FALSE(tools->isEnabled()); // already there
    battery->trigger();
    EXPECT_TRUE(document->IsSystemItemPresent(14));
    EXPECT_FALSE(battery->isEnabled());
    Frame().SetAdvancedMode(false);
    EXPECT_FALSE(Frame().findChild<QMenu*>("menuSystemItem")->isEnabled());
}

// Insert Button fills the page up to its 255 widgets; the next one is refused with the message.
TEST_F(EditingCommands, InsertingStopsAtTheLimitOfThePage) {
    ClickPageBackground();
    while (tv->GetNrOfWidgets() < 255) {
        ASSERT_TRUE(Action("insertButton")->isEnabled());
        Action("insertButton")->trigger();
    }
    prompt.Clear();
    Action("insertButton")->trigger();
    EXPECT_EQ(tv->GetNrOfWidgets(), 255);
    EXPECT_EQ(prompt.LastText(), "Maximum Number of Widgets in a Page can only be 255");
}

// Copy in one configuration's window, paste in another's: the button arrives without the
// links of the first configuration, and the first stays as it was.
TEST_F(EditingCommands, CopyAndPasteBetweenTwoWindows) {
    ClickWidget(0);
    Action("copy")->trigger();
    const std::string second = Path("second.zcf");
    ASSERT_TRUE(QFile::copy(TESSARO_SAMPLE_CONFIGURATION, QString::fromStdString(second)));
    QFile::setPermissions(QString::fromStdString(second),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Frame().OnFileRequested(QString::fromStdString(second));
    CDocVorn* other = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(other, document);
    CScrollViewVorn& otherCanvas = Frame().GetDocuments().FindFrame(other)->GetCanvas();
    auto* page = dynamic_cast<CFolderPage*>(other->GetFolder(2)->GetFolder(0));
    CViewPage* view = otherCanvas.OpenPage(page);
    QTest::qWait(20);
    const CRect r = otherCanvas.RecalculateRect(view->GetScreenRect());
    QTest::mouseClick(otherCanvas.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(r.left + 5, r.bottom - 5));
    const int widgets = page->GetNrOfWidgets();
    ASSERT_TRUE(Action("paste")->isEnabled());
    Action("paste")->trigger();
    EXPECT_EQ(page->GetNrOfWidgets(), widgets + 1);
    EXPECT_EQ(other->GetApp().GetSelection().GetKind(), CCeSelection::Button);
    Action("undo")->trigger();
    EXPECT_EQ(page->GetNrOfWidgets(), widgets);
    EXPECT_FALSE(document->CanUndo()); // the copy recorded nothing in the first
}

} // namespace
