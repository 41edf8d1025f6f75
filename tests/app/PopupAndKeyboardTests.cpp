#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "GallerySheetModel.h"
#include "GalleryWindow.h"
#include "MainFrame.h"
#include "PropShtGallery.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"
#include "Selection.h"
#include "TreeItem.h"
#include "TreeViewVorn.h"
#include "UndoRedo.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "WidgetButton.h"
#include "WidgetInserter.h"
#include "ZazadaZudiApp.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

using Page = CPropertySheetPlan::Page;

// The commands of the pop-up menus and the keyboard as a user gives them: right clicks on the
// canvas and the tree, keys on the focused view, then the entry of the pop-up.
class PopupAndKeyboard : public CSampleEditorFixture {
public: // case tables reach the fixture through lambdas
    CPropShtProperties* Sheet() const { return Frame().GetProperties().GetSheet(); }

    // The pop-up a right click at the point of the view's viewport opens.
    QMenu* PopupAt(QAbstractScrollArea& view, const QPoint& at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        QMenu* popup = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
                popup = menu;
        }
        return popup;
    }
    QMenu* CanvasPopup(int widget) { return PopupAt(Canvas(), CentreOfWidget(widget)); }
    QMenu* PagePopup() {
        const CRect r = Canvas().RecalculateRect(Canvas().FindViewPage(tv)->GetScreenRect());
        return PopupAt(Canvas(), QPoint(r.left + 5, r.bottom - 5));
    }
    QMenu* TreePopup(const CFolder* folder) {
        CTreeItem* item = Tree().FindItem(folder);
        Tree().scrollToItem(item);
        return PopupAt(Tree(), Tree().visualItemRect(item).center());
    }
    // The entry's state; runs it when it is enabled. The pop-up closes either way.
    static bool Run(QMenu* popup, const char* entry) {
        if (!popup) {
            ADD_FAILURE() << "no pop-up for " << entry;
            return false;
        }
        QAction* action = popup->findChild<QAction*>(entry);
        const bool enabled = action && action->isEnabled();
        EXPECT_NE(action, nullptr) << entry;
        if (enabled)
            action->trigger();
        popup->close();
        return enabled;
    }
    void ClickItem(const CFolder* folder, bool twice = false) {
        CTreeItem* item = Tree().FindItem(folder);
        Tree().scrollToItem(item);
        const QPoint at = Tree().visualItemRect(item).center();
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    bool SheetIsOpen() const { return Sheet() != nullptr && Sheet()->isVisible(); }
    void CloseSheet() {
        if (Sheet())
            Sheet()->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sheet() == nullptr; }, 2000));
    }
    // The key goes to the main window's focused view, as the main window is active again
    // after the sheet took the focus.
    void Key(QWidget& view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Frame().activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&Frame()));
        view.setFocus();
        QTest::keyClick(&view, key, modifiers);
    }
    CFolder* Device() const { return document->GetFolder(2); }
    CFolder* HomeDevice() const { return document->GetFolder(1); }
    CFolderPage* HomePage() const {
        return dynamic_cast<CFolderPage*>(document->GetFolder(1)->GetFolder(0));
    }
    const CCeSelection& Selection() const { return document->GetApp().GetSelection(); }
};

// "Label ..." of both views and "Device Settings ..." of the tree open the properties sheet
// on the object with that tab in front, also when the sheet shows another tab.
TEST_F(PopupAndKeyboard, LabelAndDeviceSettingsOpenTheSheetOnTheirTab) {
    ClickWidget(0);
    Action("properties")->trigger();
    ASSERT_TRUE(SheetIsOpen());
    ASSERT_EQ(Sheet()->ActivePage(), Page::Actions);
    const struct {
        const char* name;
        std::function<QMenu*(PopupAndKeyboard&)> popup;
        const char* entry;
        const char* title;
        Page page;
    } cases[] = {
        {"a button on the canvas", [](PopupAndKeyboard& t) { return t.CanvasPopup(0); },
         "popupLabel", "Button Properties", Page::Label},
        {"a page on the canvas", [](PopupAndKeyboard& t) { return t.PagePopup(); }, "popupLabel",
         "Page Properties", Page::Label},
        {"the device's settings", [](PopupAndKeyboard& t) { return t.TreePopup(t.Device()); },
         "treeDeviceSettings", "Device Properties", Page::DeviceSettings},
        {"the device's label", [](PopupAndKeyboard& t) { return t.TreePopup(t.Device()); },
         "treeLabel", "Device Properties", Page::Label},
        {"a page in the tree", [](PopupAndKeyboard& t) { return t.TreePopup(t.HomePage()); },
         "treeLabel", "Home Page Properties", Page::Label},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseSheet();
        ASSERT_TRUE(Run(c.popup(*this), c.entry));
        ASSERT_TRUE(SheetIsOpen());
        EXPECT_EQ(Sheet()->windowTitle(), c.title);
        EXPECT_EQ(Sheet()->ActivePage(), c.page);
    }
    // The System settings of the Home device have neither page: both entries are greyed.
    EXPECT_FALSE(Run(TreePopup(HomeDevice()), "treeDeviceSettings"));
    EXPECT_FALSE(Run(TreePopup(HomeDevice()), "treeLabel"));
    // So is "Label ..." on the first two system pages, whose objects the remote labels.
    Frame().SetAdvancedMode(true);
    auto* overview = dynamic_cast<CFolderPage*>(document->GetFolder(0)->GetFolder(0));
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->GetFolderType(), CFolder::TypeSystemPage2);
    CViewPage* view = Canvas().OpenPage(overview);
    const CRect page = Canvas().RecalculateRect(view->GetScreenRect());
    QTest::mouseClick(Canvas().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(page.left + 5, page.bottom - 5));
    ASSERT_TRUE(Action("insertButton")->isEnabled());
    Action("insertButton")->trigger();
    ASSERT_EQ(overview->GetNrOfWidgets(), 1);
    const CRect button =
        Canvas().RecalculateRect(Canvas().FindViewPage(overview)->GetWidget(0)->GetScreenRect());
    const QPoint centre((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    EXPECT_FALSE(Run(PopupAt(Canvas(), centre), "popupLabel"));
    EXPECT_EQ(Selection().GetKind(), CCeSelection::Button);
    Frame().SetAdvancedMode(false);
}

// The Properties command, its pop-up entries and Alt+Enter open the sheet; given again they
// leave it open.
TEST_F(PopupAndKeyboard, PropertiesAndAltEnterOpenTheSheetAndNeverCloseIt) {
    const struct {
        const char* name;
        std::function<void(PopupAndKeyboard&)> give;
    } cases[] = {
        {"the command", [](PopupAndKeyboard& t) { t.Action("properties")->trigger(); }},
        {"Alt+Enter",
         [](PopupAndKeyboard& t) { t.Key(t.Canvas(), Qt::Key_Return, Qt::AltModifier); }},
        {"the canvas pop-up",
         [](PopupAndKeyboard& t) { ASSERT_TRUE(Run(t.CanvasPopup(0), "popupProperties")); }},
        {"the tree pop-up",
         [](PopupAndKeyboard& t) { ASSERT_TRUE(Run(t.TreePopup(t.Device()), "treeProperties")); }},
    };
    ClickWidget(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseSheet();
        c.give(*this);
        ASSERT_TRUE(SheetIsOpen());
        c.give(*this);
        QApplication::processEvents();
        EXPECT_TRUE(SheetIsOpen());
    }
}

// A click or an arrow key in the tree only selects a page; a double click or Enter opens it.
TEST_F(PopupAndKeyboard, AClickOrArrowKeySelectsAPageAndADoubleClickOrEnterOpensIt) {
    CFolderPage* home = HomePage();
    ClickItem(home);
    EXPECT_EQ(Selection().GetPage(), home);
    EXPECT_EQ(Canvas().IsPageOpen(home), nullptr) << "a click opened the page";

    // Up from the TV page: its " Properties" item, the TV device, then the Home page.
    ClickItem(tv);
    for (int i = 0; i < 3; ++i)
        Key(Tree(), Qt::Key_Up);
    EXPECT_EQ(Selection().GetPage(), home);
    EXPECT_EQ(Canvas().IsPageOpen(home), nullptr) << "an arrow key opened the page";

    Key(Tree(), Qt::Key_Return);
    EXPECT_NE(Canvas().IsPageOpen(home), nullptr) << "Enter did not open the page";
    EXPECT_EQ(Canvas().GetCurrentPage(), home);

    Action("closeAllPages")->trigger();
    ClickItem(home, true);
    EXPECT_NE(Canvas().IsPageOpen(home), nullptr) << "a double click did not open the page";
}

// Deleting or cutting a page or device in the tree closes the properties sheet before the
// object goes.
TEST_F(PopupAndKeyboard, DeletingOrCuttingInTheTreeClosesTheSheetFirst) {
    const struct {
        const char* name;
        std::function<void(PopupAndKeyboard&)> remove;
    } cases[] = {
        {"Edit > Delete", [](PopupAndKeyboard& t) { t.Action("delete")->trigger(); }},
        {"Edit > Cut", [](PopupAndKeyboard& t) { t.Action("cut")->trigger(); }},
        {"the pop-up's Delete",
         [](PopupAndKeyboard& t) { ASSERT_TRUE(Run(t.TreePopup(t.tv), "treeDelete")); }},
        {"the pop-up's Cut",
         [](PopupAndKeyboard& t) { ASSERT_TRUE(Run(t.TreePopup(t.Device()), "treeCut")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickItem(tv);
        Action("properties")->trigger();
        ASSERT_TRUE(SheetIsOpen());
        const int steps = document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
        c.remove(*this);
        ASSERT_GT(document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), steps);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Sheet() == nullptr; }, 2000));
        Action("undo")->trigger();
    }
}

// Add to Gallery in a button's pop-up puts the button into the gallery, whose window shows
// it on the Buttons tab; as the default button it is the model of the next new button.
TEST_F(PopupAndKeyboard, AddToGalleryMakesTheButtonsTabAndTheDefaultButtonUsable) {
    auto* button = dynamic_cast<CWidgetButton*>(tv->GetWidget(0));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Run(CanvasPopup(0), "popupAddtoGallery"));
    CPropShtGallery* gallery = Frame().GetGallery().GetSheet();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->findChild<QTabWidget*>("galleryTabs")->currentIndex(),
              CGallerySheetModel::ButtonTab);
    auto* list = gallery->findChild<QListView*>("buttonList");
    ASSERT_TRUE(list->currentIndex().isValid());
    EXPECT_TRUE(list->currentIndex().data().toString().startsWith(
        QString::fromLatin1(button->GetLabel().c_str())));
    EXPECT_FALSE(list->currentIndex().data(Qt::ToolTipRole).toString().isEmpty());

    QTest::mouseClick(gallery->findChild<QPushButton*>("setDefault"), Qt::LeftButton);
    ClickPageBackground();
    Action("insertButton")->trigger();
    auto* inserted = dynamic_cast<CWidgetButton*>(tv->GetWidget(tv->GetNrOfWidgets() - 1));
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->GetLabel(), button->GetLabel());
    EXPECT_EQ(inserted->GetDimension(), button->GetDimension());

    // A group is no button: its entry is greyed.
    ClickWidget(0);
    ClickWidget(1, Qt::ControlModifier);
    Action("group")->trigger();
    EXPECT_FALSE(Run(CanvasPopup(0), "popupAddtoGallery"));
}

// A start opens no gallery: the default button the last session chose is read when a new
// button first asks for it.
TEST_F(PopupAndKeyboard, AStartReadsTheDefaultButtonWhenANewButtonFirstAsks) {
    auto* button = dynamic_cast<CWidgetButton*>(tv->GetWidget(0));
    ASSERT_NE(button, nullptr);
    const std::string label = button->GetLabel();
    ASSERT_TRUE(Run(CanvasPopup(0), "popupAddtoGallery"));
    QTest::mouseClick(Frame().GetGallery().GetSheet()->findChild<QPushButton*>("setDefault"),
                      Qt::LeftButton);
    Frame().GetGallery().Close();
    Frame().close();
    app->ExitInstance();
    app.reset();

    ASSERT_EQ(StartEditor({QString::fromStdString(Path("sample.zcf"))}),
              CZazadaZudiApp::Start::Running);
    EXPECT_EQ(app->GetDatabaseGallery().GetDatabase(), nullptr);
    CDocVorn* reopened = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(reopened, nullptr);
    auto* page = dynamic_cast<CFolderPage*>(reopened->GetFolder(2)->GetFolder(0));
    ASSERT_NE(page, nullptr);
    CWidgetButton* inserted = CWidgetInserter(*reopened).InsertButton(*page);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->GetLabel(), label);
    EXPECT_NE(app->GetDatabaseGallery().GetDatabase(), nullptr);
}

// With nothing selected on the page, Tab selects its first widget and Shift+Tab its last.
TEST_F(PopupAndKeyboard, TabWithNothingSelectedSelectsTheFirstWidgetOfThePage) {
    const struct {
        const char* name;
        std::function<void(PopupAndKeyboard&)> deselect;
        Qt::KeyboardModifiers modifiers;
        int widget;
    } cases[] = {
        {"nothing", [](PopupAndKeyboard& t) { t.document->GetApp().GetSelection().Clear(); },
         Qt::NoModifier, 0},
        {"the page", [](PopupAndKeyboard& t) { t.ClickPageBackground(); }, Qt::NoModifier, 0},
        {"the page, backwards", [](PopupAndKeyboard& t) { t.ClickPageBackground(); },
         Qt::ShiftModifier, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.deselect(*this);
        Key(Canvas(), Qt::Key_Tab, c.modifiers);
        const int index = c.widget < 0 ? tv->GetNrOfWidgets() - 1 : c.widget;
        EXPECT_EQ(Selection().GetWidget(), tv->GetWidget(index));
        EXPECT_TRUE(tv->GetWidget(index)->IsSelected());
    }
}

// Undo and Redo name the step they take back or make again, in the menu and the tooltip.
TEST_F(PopupAndKeyboard, UndoAndRedoNameTheirStep) {
    EXPECT_EQ(Action("undo")->text(), "&Undo");
    ClickWidget(2);
    Key(Canvas(), Qt::Key_Right);
    EXPECT_EQ(Action("undo")->text(), "&Undo Move");
    EXPECT_EQ(Action("undo")->toolTip(), "Undo Move (Ctrl+Z)");
    Action("delete")->trigger();
    EXPECT_EQ(Action("undo")->text(), "&Undo Delete Button");
    EXPECT_EQ(Action("redo")->text(), "&Redo");
    Action("undo")->trigger();
    EXPECT_EQ(Action("undo")->text(), "&Undo Move");
    EXPECT_EQ(Action("redo")->text(), "&Redo Delete Button");
    EXPECT_EQ(Action("redo")->toolTip(), "Redo Delete Button (Ctrl+Y)");
    Action("undo")->trigger();
    EXPECT_EQ(Action("undo")->text(), "&Undo");
    EXPECT_EQ(Action("redo")->text(), "&Redo Move");
}

} // namespace
