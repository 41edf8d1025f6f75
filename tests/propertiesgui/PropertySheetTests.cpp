/*
 * Checks the properties sheet: its title and tabs for each kind of selection, which tab comes to
 * the front, and that only viewing leaves the document unmodified. It also checks that a selection
 * from another document gives an empty target and that closing stores the window position. SetUp
 * sets up a temporary configuration home, installs the registry, builds the model and shows a
 * sheet without a page factory. UseRealPages replaces that sheet with one made by the editor's
 * page factory. Select sets the application's selection and hands the sheet the target that
 * CPropertyTarget::FromSelection makes of it.
 */
#include "../properties/ActionListScriptedDialogs.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "DocVorn.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "PropShtProperties.h"
#include "PropertyPageFactory.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "Selection.h"
#include "TemporaryConfigHome.h"
#include "TestActions.h"
#include "UndoRedo.h"
#include "WidgetPanel.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A sheet over a small configuration: the System and Home devices, a TV with a page holding
// two buttons and a panel.
class PropertySheetTest : public testing::Test {
protected:
    void SetUp() override {
        CTemporaryConfigHome::Use();
        registry.Install();
        CModelBuilder build(*document);
        system = build.AddDevice("System", CFolder::TypeSystemDevice);
        systemPage = build.AddPage(system, "Setup");
        // AddPage makes an ordinary page, so the System device's page is given TypeSystemPage
        // afterwards.
        systemPage->SetFolderType(CFolder::TypeSystemPage);
        build.AddDevice("Home", CFolder::TypeHomeDevice);
        tv = build.AddDevice("TV");
        page = build.AddPage(tv, "Main");
        play = build.AddButton(page, "Play");
        stop = build.AddButton(page, "Stop");
        // The panel is created with new and added to the page; the fixture never deletes it.
        panel = new CWidgetPanel;
        page->AddWidget(panel);
        // Without a page factory the sheet still lists its tabs and sets its titles, as the first
        // test checks.
        sheet = std::make_unique<CPropShtProperties>(&registry, nullptr);
        sheet->show();
    }
    // The sheet with the editor's pages, as the main window makes it.
    void UseRealPages() {
        sheet = std::make_unique<CPropShtProperties>(
            &registry, CPropertyPageFactory::Make(dialogs, prompt, &registry));
        sheet->show();
    }
    // The sheet is destroyed before the document's window is marked as closing.
    void TearDown() override {
        sheet.reset();
        document->SetWindowClosing(true);
    }

    QStringList Tabs() const {
        auto* tabs = sheet->findChild<QTabWidget*>("tabsProperties");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        return titles;
    }
    QString Front() const {
        auto* tabs = sheet->findChild<QTabWidget*>("tabsProperties");
        return tabs->tabText(tabs->currentIndex());
    }
    // The folder defaults to null; only device and system selections pass one.
    void Select(int kind, CWidget* widget, CFolderPage* onPage, CFolder* folder = nullptr) {
        app.GetSelection().Set(kind, document.get(), onPage, widget, folder);
        sheet->SetSelection(CPropertyTarget::FromSelection(app.GetSelection(), document.get()));
    }

    // The prompt, dialogs and io are declared before the app context that uses them. The document
    // is held in a unique_ptr so that tests can pass its raw pointer to the selection.
    CScriptedPrompt prompt;
    CActionListScriptedDialogs dialogs;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    std::unique_ptr<CDocVorn> document = std::make_unique<CDocVorn>(app);
    CRegistry registry{"properties-sheet"};
    CFolderDevice* system = nullptr;
    CFolderPage* systemPage = nullptr;
    CFolderDevice* tv = nullptr;
    CFolderPage* page = nullptr;
    CWidgetButton* play = nullptr;
    CWidgetButton* stop = nullptr;
    CWidgetPanel* panel = nullptr;
    std::unique_ptr<CPropShtProperties> sheet;
};

} // namespace

TEST_F(PropertySheetTest, FollowsTheSelectionKindWithTitleAndTabs) {
    EXPECT_EQ(sheet->windowTitle(), "Properties");
    EXPECT_EQ(sheet->GetSelection(), 0);

    Select(CCeSelection::Button, play, page);
    EXPECT_EQ(sheet->windowTitle(), "Button Properties");
    EXPECT_EQ(Tabs(), QStringList({"Actions", "Label", "Bitmap", "Colour", "Dimension"}));

    Select(CCeSelection::Panel, panel, page);
    EXPECT_EQ(sheet->windowTitle(), "Panel Properties");
    EXPECT_EQ(Tabs(), QStringList({"Label", "Bitmap", "Colour", "Dimension"}));

    Select(CCeSelection::Page, nullptr, page);
    EXPECT_EQ(sheet->windowTitle(), "Page Properties");
    EXPECT_EQ(Tabs(), QStringList({"Label"}));

    Select(103, nullptr, nullptr, tv);
    EXPECT_EQ(sheet->windowTitle(), "Device Properties");
    EXPECT_EQ(Tabs(), QStringList({"Actions", "Label", "Settings", "Hard Buttons", "RF"}));
    // A device opens on its Actions tab, while a system page opens on Hard Buttons.
    EXPECT_EQ(Front(), "Actions");

    Select(CCeSelection::SystemPage, nullptr, systemPage);
    EXPECT_EQ(sheet->windowTitle(), "System Properties");
    EXPECT_EQ(Tabs(), QStringList({"General", "Hard Buttons"}));
    EXPECT_EQ(Front(), "Hard Buttons");

    // The tree's own system device item opens on the general page.
    Select(104, nullptr, nullptr, system);
    EXPECT_EQ(Front(), "General");

    // Several objects or a status field: nothing the sheet edits.
    Select(CCeSelection::Several, nullptr, page);
    EXPECT_EQ(sheet->windowTitle(), "Properties");
    EXPECT_EQ(sheet->GetSelection(), 0);
}

// Looking changes nothing: every kind of selection, every tab in front, leaves the document
// unmodified and its history empty, also for a button whose learned code has no name.
TEST_F(PropertySheetTest, ViewingEveryTabLeavesTheDocumentUnmodified) {
    // Both the button and the device get an IR code with an empty name. The modified flag is then
    // cleared, so only viewing the tabs can set it again.
    play->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, ""));
    tv->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, ""));
    document->SetModified(false);
    UseRealPages();
    auto* tabs = sheet->findChild<QTabWidget*>("tabsProperties");
    const std::vector<std::function<void()>> selections = {
        [&] { Select(CCeSelection::Button, play, page); },
        [&] { Select(CCeSelection::Panel, panel, page); },
        [&] { Select(CCeSelection::Page, nullptr, page); },
        [&] { Select(103, nullptr, nullptr, tv); },
        [&] { Select(CCeSelection::SystemPage, nullptr, systemPage); },
    };
    for (const auto& select : selections) {
        select();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Each tab is brought to the front by a real mouse click at the centre of its tab
            // rectangle, as a user would do.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tab).center());
            EXPECT_FALSE(document->GetModified())
                << sheet->windowTitle().toStdString() << ", " << tabs->tabText(tab).toStdString();
        }
    }
    // No undo step may be recorded either, even when nothing looks modified.
    EXPECT_EQ(document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 0);
}

TEST_F(PropertySheetTest, AnotherButtonKeepsTheTabInFront) {
    Select(CCeSelection::Button, play, page);
    auto* tabs = sheet->findChild<QTabWidget*>("tabsProperties");
    // Index 3 of a button's tabs (Actions, Label, Bitmap, Colour, Dimension) is Colour, and it
    // stays in front when another button is selected.
    tabs->setCurrentIndex(3);
    Select(CCeSelection::Button, stop, page);
    EXPECT_EQ(Front(), "Colour");
    EXPECT_EQ(sheet->GetTarget().widget, stop);

    // SetActiveTab takes an id rather than an index: 8 brings Dimension, which sits at index 4.
    sheet->SetActiveTab(8);
    EXPECT_EQ(Front(), "Dimension");
    sheet->SetActiveTab(9); // RF: not a page of a button
    EXPECT_EQ(Front(), "Dimension");
}

TEST_F(PropertySheetTest, SelectionOfAnotherDocumentShowsNothing) {
    CAppContext otherApp{prompt, nullptr, io};
    CDocVorn other(otherApp);
    // The selection names a different document than the one the sheet edits, so FromSelection
    // gives an empty target.
    app.GetSelection().Set(CCeSelection::Button, &other, page, play);
    EXPECT_TRUE(CPropertyTarget::FromSelection(app.GetSelection(), document.get()).IsEmpty());
    // The other document gets the same closing mark that TearDown gives the fixture's document.
    other.SetWindowClosing(true);
}

TEST_F(PropertySheetTest, ClosingKeepsThePositionAndTellsTheOwner) {
    bool closed = false;
    QObject::connect(sheet.get(), &CPropShtProperties::Closed, [&] { closed = true; });
    sheet->move(120, 90);
    // The handler returns 1, emits Closed and writes the sheet's position to the registry under
    // Properties_X and Properties_Y.
    EXPECT_EQ(sheet->OwnMessageHandler(1), 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(registry.GetRegistryValue("Properties_X"), sheet->pos().x());
    EXPECT_EQ(registry.GetRegistryValue("Properties_Y"), sheet->pos().y());
}

// Pictures of the sheet for a person to look at, written when TESSARO_SCREENSHOT_DIR names a
// folder.
TEST_F(PropertySheetTest, ScreenshotOfTheSheetForEachKind) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    struct Shot {
        const char* name;
        std::function<void()> select;
    };
    const std::vector<Shot> shots = {
        {"sheet-nothing", [&] { sheet->ClearSelection(); }},
        {"sheet-button", [&] { Select(CCeSelection::Button, play, page); }},
        {"sheet-page", [&] { Select(CCeSelection::Page, nullptr, page); }},
        {"sheet-device", [&] { Select(103, nullptr, nullptr, tv); }},
    };
    for (const Shot& shot : shots) {
        shot.select();
        // A short wait lets pending events be processed before the sheet is grabbed into a picture
        // named after its shot.
        QTest::qWait(20);
        EXPECT_TRUE(sheet->grab().save(folder + "/" + shot.name + ".png"));
    }
}
