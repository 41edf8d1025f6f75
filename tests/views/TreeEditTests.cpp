/*
 * Drives the tree view of a generated configuration the way the user and the main window do. Right
 * clicks are sent through the window to open pop-ups, menu actions are triggered by object name,
 * edit commands are called on the selected item, and drag events are sent to a viewport. The base
 * fixture supplies the document, the tree and item lookups. This fixture adds the application's
 * clipboard and closes pop-ups and the tree before the document. Most tests check the rows and the
 * selection after an edit, and that undo and redo restore each state exactly.
 */
#include "Clipboard.h"
#include "ConfigurationGenerator.h"
#include "CtrlTreeItem.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "TreeContextMenu.h"
#include "TreeDragData.h"
#include "TreeEditCommands.h"
#include "TreeFixture.h"
#include "TreeItem.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The generated configuration's tree with the application's clipboard, driven through the
// tree's commands, its pop-up menus and drops.
class TreeEditTest : public CTreeFixture {
protected:
    // The application is pointed at this fixture's clipboard before the base set-up runs, so the
    // commands copy into a clipboard the tests can inspect.
    void SetUp() override {
        m_app.SetClipboard(&m_clipboard);
        CTreeFixture::SetUp();
    }
    // Also run by hand, followed by SetUp, to start a case from a fresh configuration. Pop-ups are
    // closed first, and the tree is released before the document it shows.
    void TearDown() override {
        CloseMenus();
        m_tree.reset();
        if (m_document)
            m_document->SetWindowClosing(true);
        m_document.reset();
    }

    CTreeEditCommands& Commands() const { return m_tree->GetEditCommands(); }
    // A right click on the item, through the tree's window as a user's click arrives (the
    // window turns it into the context menu event); answers the pop-up it opened.
    QMenu* RightClick(QTreeWidgetItem* item) {
        // The item's centre is in viewport coordinates, but the click goes to the window's handle,
        // so the centre is first mapped into the window.
        const QPoint at = m_tree->viewport()->mapTo(m_tree->window(), CentreOf(item));
        QTest::mouseClick(m_tree->window()->windowHandle(), Qt::RightButton, {}, at);
        // Returns null when no pop-up is active or the active pop-up is not a QMenu.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Repeats until no pop-up is active, so pop-ups opened from other pop-ups are closed as well.
    static void CloseMenus() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Separators carry no text and are left out, so the expected lists name only real entries.
    static std::vector<std::string> Entries(const QMenu* menu) {
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts.push_back(action->text().toStdString());
        }
        return texts;
    }
    // Searches the menu's children by object name and returns null when no action has that name.
    static QAction* Entry(const QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(name);
    }
    // Drops what is dragged from a tree onto the item of this tree (null: below the items).
    bool Drop(CTreeViewVorn& onto, CTreeViewVorn& from, CFolder* dragged, QTreeWidgetItem* item,
              Qt::DropAction action) {
        CTreeDragData data(&from, dragged);
        const QPoint at =
            item ? onto.visualItemRect(item).center() : QPoint(10, onto.viewport()->height() - 2);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
        // A drop reaches only a widget that took the drag when it entered.
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(onto.viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(onto.viewport(), &move);
        // Continues only when the move's acceptance agrees with whether it proposed the wanted
        // action: either accepted with that action, or refused with another. In the second case
        // the drop is still sent, and the result rests on the drop alone.
        if (move.isAccepted() != (move.dropAction() == action))
            return false;
        QApplication::sendEvent(onto.viewport(), &drop);
        // A drop accepted with a different action, such as a copy where a move was asked for,
        // counts as failure.
        return drop.isAccepted() && drop.dropAction() == action;
    }
    std::string SelectedLabel() const {
        const CTreeItem* item = m_tree->GetSelectedItem();
        // Empty when nothing is selected, as after the selected page is deleted.
        return item ? item->text(0).toStdString() : "";
    }

    CClipboard m_clipboard;
};

// The System device offers three entries and a system page offers two. A hidden device or page
// differs from a plain one only in Show instead of Hide. Device menus start with Collapse because
// the devices are shown expanded.
TEST_F(TreeEditTest, RightClickSelectsTheItemAndShowsThePopUpOfItsKind) {
    struct Case {
        const char* name;
        std::function<QTreeWidgetItem*()> item;
        const char* objectName;
        const char* title;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"System device",
         [this] { return Item(SystemFolder); },
         "contextMenuConfiguration",
         "Contextmenu LumioEdit NG",
         {"Collapse", "Protected", "Properties"}},
        {"device",
         [this] { return Item(PlainDevice); },
         "contextMenuDevice",
         "Contextmenu Device",
         {"Collapse", "Insert New Device", "Insert New Page", "Cut", "Copy", "Paste", "Delete",
          "Move Up in List", "Move Down in List", "Template", "Hide Device", "Device Settings ...",
          "Label ...", "Properties"}},
        {"hidden device",
         [this] { return Item(HiddenDevice); },
         "contextMenuDevice",
         "Contextmenu Device",
         {"Collapse", "Insert New Device", "Insert New Page", "Cut", "Copy", "Paste", "Delete",
          "Move Up in List", "Move Down in List", "Template", "Show Device", "Device Settings ...",
          "Label ...", "Properties"}},
        {"page",
         [this] { return Item(PlainDevice, 0); },
         "contextMenuPage",
         "Contextmenu Page",
         {"Open Page", "Insert New Page", "Cut", "Copy", "Paste", "Delete", "Move Up in List",
          "Move Down in List", "Hide Page", "Label ...", "Properties"}},
        {"hidden page",
         [this] { return Item(PlainDevice, 1); },
         "contextMenuPage",
         "Contextmenu Page",
         {"Open Page", "Insert New Page", "Cut", "Copy", "Paste", "Delete", "Move Up in List",
          "Move Down in List", "Show Page", "Label ...", "Properties"}},
        {"system page",
         [this] { return Item(SystemFolder, 2); },
         "contextMenuSystemPage",
         "Contextmenu System Page",
         {"Open Page", "Properties"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* item = c.item();
        QMenu* menu = RightClick(item);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(m_tree->GetSelectedItem(), item);
        EXPECT_EQ(menu->objectName().toStdString(), c.objectName);
        EXPECT_EQ(menu->title().toStdString(), c.title);
        EXPECT_EQ(Entries(menu), c.entries);
        // Closed before the next case so the next right click reaches the tree and not the open
        // pop-up.
        CloseMenus();
    }
}

TEST_F(TreeEditTest, PopUpEntriesAreEnabledByWhatTheItemAllows) {
    QMenu* menu = RightClick(Item(PlainDevice));
    ASSERT_NE(menu, nullptr);
    // The first device cannot move up; nothing is on the clipboard; not in advanced mode.
    for (const char* off : {"treeMoveUp", "treePaste", "treeTemplate"})
        EXPECT_FALSE(Entry(menu, off)->isEnabled()) << off;
    for (const char* on : {"treeMoveDown", "treeCut", "treeCopy", "treeDelete", "treeInsertPage"})
        EXPECT_TRUE(Entry(menu, on)->isEnabled()) << on;
    EXPECT_TRUE(Entry(menu, "treeTemplate")->isCheckable());
    CloseMenus();

    // The copy takes the item selected by the previous right click, Device 0, so Paste is enabled.
    // Advanced mode enables Template.
    m_app.SetAdvancedMode(true);
    Commands().OnEditCopy();
    menu = RightClick(Item(TemplateDevice));
    EXPECT_FALSE(Entry(menu, "treeMoveDown")->isEnabled()); // the last device
    EXPECT_TRUE(Entry(menu, "treePaste")->isEnabled());
    EXPECT_TRUE(Entry(menu, "treeTemplate")->isEnabled());
    EXPECT_TRUE(Entry(menu, "treeTemplate")->isChecked());
    CloseMenus();

    // The Home device takes pages but is neither cut nor moved.
    menu = RightClick(Item(HomeFolder));
    EXPECT_TRUE(Entry(menu, "treeInsertPage")->isEnabled());
    for (const char* off : {"treeCut", "treeDelete", "treeMoveUp", "treeMoveDown", "treeHideShow"})
        EXPECT_FALSE(Entry(menu, off)->isEnabled()) << off;
}

TEST_F(TreeEditTest, PopUpEntriesCarryOutTheirCommands) {
    // "Insert New Page" on a device: the new page is appended and selected.
    QMenu* menu = RightClick(Item(PlainDevice));
    // The actions are triggered directly, without a click on the pop-up.
    Entry(menu, "treeInsertPage")->trigger();
    CloseMenus();
    const QTreeWidgetItem* device = Item(PlainDevice);
    EXPECT_EQ(device->child(device->childCount() - 1)->text(0), "New Page");
    EXPECT_EQ(SelectedLabel(), "New Page");

    // "Collapse" closes the device and the next pop-up offers "Expand".
    menu = RightClick(Item(PlainDevice));
    // treeExpand is the entry that read Collapse; its text follows the item's expanded state.
    Entry(menu, "treeExpand")->trigger();
    CloseMenus();
    EXPECT_FALSE(Item(PlainDevice)->isExpanded());
    menu = RightClick(Item(PlainDevice));
    EXPECT_EQ(Entry(menu, "treeExpand")->text(), "Expand");
    CloseMenus();

    // "Protected" on the System device: checked afterwards, and the padlock shows.
    menu = RightClick(Item(SystemFolder));
    EXPECT_FALSE(Entry(menu, "treeProtected")->isChecked());
    Entry(menu, "treeProtected")->trigger();
    CloseMenus();
    EXPECT_EQ(ImageOf(Item(SystemFolder)), CCtrlTreeItem::ImageProtectedSystem);
    menu = RightClick(Item(SystemFolder));
    EXPECT_TRUE(Entry(menu, "treeProtected")->isChecked());
    CloseMenus();
    // Undo reverses the protection, and the plain System image returns.
    m_document->OnEditUndo();
    EXPECT_EQ(ImageOf(Item(SystemFolder)), CCtrlTreeItem::ImageSystem);

    // The entries the main window answers are requests.
    QSignalSpy label(&m_tree->GetContextMenu(), &CTreeContextMenu::LabelRequested);
    QSignalSpy properties(m_tree.get(), &CTreeViewVorn::PropertiesRequested);
    menu = RightClick(Item(PlainDevice, 0));
    Entry(menu, "treeLabel")->trigger();
    Entry(menu, "treeProperties")->trigger();
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(properties.count(), 1);
}

// The commands the main window calls act on the selected item, and the tree follows.
TEST_F(TreeEditTest, CommandsChangeTheTreeAndUndoRestoresIt) {
    struct Case {
        const char* name;
        std::function<QTreeWidgetItem*()> select;
        std::function<void(CTreeEditCommands&)> command;
        std::vector<std::string> changed; // the rows that differ, in order; see below
        std::string selected;
    };
    // Taken once, since each case starts from a fresh configuration expected to give these same
    // rows.
    const std::vector<std::string> before = Rows();
    const std::vector<Case> cases = {
        {"insert device",
         [this] { return Item(PlainDevice); },
         [](CTreeEditCommands& c) { c.OnInsertDevice(); },
         {"New Device #1", "  New Device Properties #3"},
         "New Device"},
        {"insert page",
         [this] { return Item(HomeFolder); },
         [](CTreeEditCommands& c) { c.OnInsertPage(); },
         {"  Home Page #13"},
         "Home Page"},
        {"move device down",
         [this] { return Item(PlainDevice); },
         [](CTreeEditCommands& c) { c.OnEditMovedown(); },
         {},
         "Device 0"},
        {"move page up",
         [this] { return Item(PlainDevice, 1); },
         [](CTreeEditCommands& c) { c.OnEditMoveup(); },
         {},
         "[Page 1]"},
        {"hide device",
         [this] { return Item(PlainDevice); },
         [](CTreeEditCommands& c) { c.OnEditDeviceHideshow(); },
         {"Device 0 #5"},
         "Device 0"},
        {"show device",
         [this] { return Item(HiddenDevice); },
         [](CTreeEditCommands& c) { c.OnEditDeviceHideshow(); },
         {"Device 1 #1"},
         "Device 1"},
        {"hide page",
         [this] { return Item(PlainDevice, 0); },
         [](CTreeEditCommands& c) { c.OnEditDeviceHideshow(); },
         {"  [Page 0] #8"},
         "[Page 0]"},
        {"delete page",
         [this] { return Item(PlainDevice, 0); },
         [](CTreeEditCommands& c) { c.OnEditDelete(); },
         {},
         ""},
        {"copy and paste device",
         [this] { return Item(PlainDevice); },
         [](CTreeEditCommands& c) {
             c.OnEditCopy();
             c.OnEditPaste();
         },
         {"Device 0 #1", "  Device 0 Properties #3", "  Page 0 #2", "  [Page 1] #8"},
         "Device 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each from a fresh configuration: a new edit after an undo would leave the undone
        // step's objects to the redo list that it empties.
        TearDown();
        SetUp();
        Click(c.select());
        c.command(Commands());
        const std::vector<std::string> after = Rows();
        // Every command must change the rows, reorders included, so a command that does nothing
        // fails here.
        EXPECT_NE(after, before);
        // The rows after the command that were not there before.
        std::vector<std::string> added;
        // A row counts as added when it occurs more often after than before, so rows that only
        // change place do not count. The moves and the delete therefore expect no added rows, and
        // a pasted copy of Device 0 shows up as repeats of the original's rows.
        for (const std::string& row : after) {
            if (std::count(after.begin(), after.end(), row) >
                std::count(before.begin(), before.end(), row))
                added.push_back(row);
        }
        // Each occurrence of an added row was pushed, so repeats are dropped after sorting; order
        // in the expected list does not matter.
        std::sort(added.begin(), added.end());
        std::vector<std::string> expected = c.changed;
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> unique;
        std::unique_copy(added.begin(), added.end(), std::back_inserter(unique));
        EXPECT_EQ(unique, expected);
        EXPECT_EQ(SelectedLabel(), c.selected);
        // Undo must give exactly the rows from before, and redo exactly those after the command.
        m_document->OnEditUndo();
        EXPECT_EQ(Rows(), before);
        m_document->OnEditRedo();
        EXPECT_EQ(Rows(), after);
    }
}

// TemplateDevice is the last device, so it cannot move down. Two moves up bring it next to Home,
// after which it cannot move up and a third move changes nothing. GetFolder(PlainDevice) then
// answers Device 2, so the index constants name positions, not particular devices.
TEST_F(TreeEditTest, MovesFollowTheModelOrder) {
    Click(Item(TemplateDevice));
    EXPECT_FALSE(Commands().CanMoveDown());
    Commands().OnEditMoveup();
    Commands().OnEditMoveup();
    EXPECT_FALSE(Commands().CanMoveUp());
    Commands().OnEditMoveup();
    std::vector<std::string> tops;
    for (int t = 0; t < m_tree->topLevelItemCount(); ++t)
        tops.push_back(m_tree->topLevelItem(t)->text(0).toStdString());
    EXPECT_THAT(tops, ElementsAre("System", "Home", "Device 2", "Device 0", "Device 1"));
    EXPECT_EQ(SelectedLabel(), "Device 2");
    EXPECT_EQ(m_tree->FindItem(m_document->GetFolder(PlainDevice))->text(0), "Device 2");
}

// The text follows the kind and the hidden state of the selected item; a page of Home gives Hide
// Page like any visible page.
TEST_F(TreeEditTest, HideShowTextsFollowTheSelectedItem) {
    const std::vector<std::pair<QTreeWidgetItem*, QString>> cases = {
        {Item(PlainDevice), "Hide Device"},  {Item(HiddenDevice), "Show Device"},
        {Item(PlainDevice, 0), "Hide Page"}, {Item(PlainDevice, 1), "Show Page"},
        {Item(HomeFolder, 0), "Hide Page"},
    };
    for (const auto& [item, text] : cases) {
        Click(item);
        EXPECT_EQ(Commands().GetHideShowText(), text) << item->text(0).toStdString();
    }
}

TEST_F(TreeEditTest, ADropWithinTheTreeMovesAndIntoAnotherTreeCopies) {
    // Device 2 dropped on Device 0 takes its place.
    CFolder* dragged = m_document->GetFolder(TemplateDevice);
    ASSERT_TRUE(Drop(*m_tree, *m_tree, dragged, Item(PlainDevice), Qt::MoveAction));
    EXPECT_EQ(m_document->GetFolder(PlainDevice), dragged);
    EXPECT_EQ(m_tree->indexOfTopLevelItem(m_tree->FindItem(dragged)), PlainDevice);
    EXPECT_EQ(SelectedLabel(), "Device 2");
    // A page cannot go to the System device; nothing changes.
    const std::vector<std::string> rows = Rows();
    EXPECT_FALSE(Drop(*m_tree, *m_tree, Page(PlainDevice, 0), Item(SystemFolder), Qt::MoveAction));
    EXPECT_EQ(Rows(), rows);
    // A page dropped on a page of another device moves there.
    CFolderPage* page = Page(PlainDevice, 1);
    ASSERT_TRUE(Drop(*m_tree, *m_tree, page, Item(HiddenDevice, 0), Qt::MoveAction));
    EXPECT_EQ(page->GetParentFolder(), Device(HiddenDevice));
    EXPECT_EQ(m_tree->FindItem(page)->parent(), Item(HiddenDevice));

    // Into another document's tree, a copy.
    CDocVorn other(m_app);
    // A second document with one device holding one page, built from the same picture folder and
    // shown in its own tree.
    CConfigurationGenerator::Options options;
    options.devices = 1;
    options.pagesPerDevice = 1;
    options.bitmapFolder = m_pictures.path().toStdString();
    CConfigurationGenerator::Fill(other, options);
    CTreeViewVorn otherTree(other);
    otherTree.resize(260, 480);
    otherTree.PopulateTree();
    otherTree.show();
    // With no item under it, the copy lands after the existing entries, as the top-level item at
    // the old folder count.
    const int before = other.GetNrOfFolders();
    ASSERT_TRUE(
        Drop(otherTree, *m_tree, m_document->GetFolder(PlainDevice), nullptr, Qt::CopyAction));
    EXPECT_EQ(other.GetNrOfFolders(), before + 1);
    EXPECT_EQ(otherTree.topLevelItem(before)->text(0), "Device 2");
    EXPECT_EQ(m_document->GetFolder(PlainDevice), dragged); // the source stays
    // The copy between trees does not go through the clipboard, which stays empty.
    EXPECT_EQ(m_clipboard.GetClipboardType(), CClipboard::Empty);
    // Marked as closing before it goes out of scope, as TearDown does for the fixture's document.
    other.SetWindowClosing(true);
}

// A look at the tree with a device's pop-up open.
TEST_F(TreeEditTest, ScreenshotWithPopUp) {
    Click(Item(PlainDevice));
    // Copying first leaves Paste enabled in the pictured pop-up.
    Commands().OnEditCopy();
    QMenu* menu = RightClick(Item(PlainDevice));
    ASSERT_NE(menu, nullptr);
    // Gives the pop-up time to be shown and painted before it is grabbed.
    QTest::qWait(50);
    const QPixmap tree = m_tree->grab();
    const QPixmap popup = menu->grab();
    // The pop-up's position is global; mapped into the tree's coordinates, it gives where to paint
    // the pop-up's image.
    const QPoint at = m_tree->mapFromGlobal(menu->pos());
    // Large enough for both images, since the pop-up may reach past the tree's edges; any area
    // that neither image covers stays white.
    QPixmap shot(std::max(tree.width(), at.x() + popup.width()),
                 std::max(tree.height(), at.y() + popup.height()));
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, tree);
    painter.drawPixmap(at, popup);
    painter.end();
    EXPECT_TRUE(shot.save("/tmp/tree_popup.png"));
}

} // namespace
