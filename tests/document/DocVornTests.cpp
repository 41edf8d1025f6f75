/*
 * Exercises the remote-specific side of CDocVorn: its fixed tables, the channel id shared by
 * devices, folder lookup, which system item commands are enabled, merging a loaded configuration
 * into this one, and editing the System page of a configuration built the way the welcome dialog
 * does. Models are put together with CModelBuilder rather than loaded from files. NewConfiguration
 * sets a template document and a clipboard on the app and requests a new configuration before
 * calling OnNewDocument; that request is what makes OnNewDocument fill in the System and Home
 * devices, and the tests derived from it insert, remove and group items on the resulting System
 * page.
 */
#include "AppContext.h"
#include "BmpWriter.h"
#include "CeBitmap.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"
#include "SystemPageTemplate.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Same fixture as the base tests: prompt and io are declared before app so they are built before
// it uses them.
class DocVorn : public testing::Test {
protected:
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
};

} // namespace

// Worked values: nominal colour 7 is the grey 0x77,0x77,0x77, 15 is white, and the palette holds
// the same 16 entries as Qt RGB values. Font size 0 at index 0 is a real entry, unlike the 0
// returned out of range.
TEST_F(DocVorn, TablesOfTheRemote) {
    CDocVorn document(app);
    ASSERT_EQ(document.GetNrOfColors(), 16);
    EXPECT_EQ(document.GetNomColor(MakeColor(0x77, 0x77, 0x77)), 7);
    EXPECT_EQ(document.GetColor(15), MakeColor(0xFF, 0xFF, 0xFF));
    ASSERT_EQ(document.GetPalette().size(), 16u);
    EXPECT_EQ(document.GetPalette()[3], qRgb(0x33, 0x33, 0x33));
    EXPECT_EQ(document.GetNrOfFonts(), 6);
    EXPECT_EQ(document.GetFontSize(0), 0);
    EXPECT_EQ(document.GetFontSize(5), 16);
    EXPECT_EQ(document.GetNrOfGIDs(), 16);
    EXPECT_EQ(document.GetGIDName(0x502), "Setup Page");
    EXPECT_EQ(document.GetGIDName(0x6286), "No IR");
    EXPECT_EQ(document.GetGID(2).GetName(), "Device Left");
    EXPECT_EQ(document.GetGID(2).GetGID(), 0x416);
}

// Without the app's new configuration request the document starts empty, yet its settings already
// carry the timeouts 10 and 4.
TEST_F(DocVorn, NewDocumentWithoutTheWelcomeRequestHoldsNoFolders) {
    CDocVorn document(app);
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(document.GetNrOfFolders(), 0);
    EXPECT_FALSE(document.GetModified());
    const CCFSettings settings = document.GetSystemProperties().GetCCFSettings();
    EXPECT_EQ(settings.GetLCDTimeOut(), 10);
    EXPECT_EQ(settings.GetBackLightTimeOut(), 4);
}

// With no argument the call reads the shared id and returns -1 when none is set; with an argument
// it writes the id to every device except the System one.
TEST_F(DocVorn, PropagateChannelIdSkipsTheSystemDevice) {
    CDocVorn document(app);
    CModelBuilder build(document);
    CFolderDevice* system = build.AddDevice("System", CFolder::TypeSystemDevice);
    EXPECT_EQ(document.PropagateChannelId(), -1); // fewer than two folders
    CFolderDevice* tv = build.AddDevice("TV");
    CFolderDevice* amp = build.AddDevice("Amp");
    EXPECT_EQ(document.PropagateChannelId(), -1);

    document.PropagateChannelId(5);
    EXPECT_EQ(system->GetExtendedData().GetChannelId().GetChannelID(), -1);
    EXPECT_EQ(tv->GetExtendedData().GetChannelId().GetChannelID(), 5);
    EXPECT_EQ(amp->GetExtendedData().GetChannelId().GetChannelID(), 5);

    // Clearing TV's id leaves both System's and TV's -1 to be skipped, so the read returns Amp's
    // 5.
    CExtendedData data = tv->GetExtendedData();
    data.SetChannelId(CChannelID(-1));
    tv->SetExtendedData(data);
    EXPECT_EQ(document.PropagateChannelId(), 5); // the first one that is set
}

// A null folder gives -1, while a folder that belongs to no document gives 2, here the count of
// top-level folders, rather than -1.
TEST_F(DocVorn, FolderIndexOfTopLevelFolders) {
    CDocVorn document(app);
    CModelBuilder build(document);
    build.AddDevice("System", CFolder::TypeSystemDevice);
    CFolderDevice* tv = build.AddDevice("TV");
    CFolderDevice stranger;
    EXPECT_EQ(document.GetFolderIndex(tv), 1);
    EXPECT_EQ(document.GetFolderIndex(nullptr), -1);
    EXPECT_EQ(document.GetFolderIndex(&stranger), 2);
}

// kind and pageType are raw numbers handed straight to the selection and the page's folder type;
// enabled is the expected answer.
struct EnablingCase {
    const char* name;
    bool advanced;
    int kind;
    int pageType;
    bool enabled;
};

class SystemItemCommands : public DocVorn, public testing::WithParamInterface<EnablingCase> {};

// page is a local, so the selection is cleared before it goes out of scope and no pointer to it is
// left behind.
TEST_P(SystemItemCommands, FollowSelectionPageAndMode) {
    const EnablingCase& c = GetParam();
    CDocVorn document(app);
    CFolderPage page;
    page.SetFolderType(c.pageType);
    app.SetAdvancedMode(c.advanced);
    app.GetSelection().Set(c.kind, &document, &page);
    EXPECT_EQ(document.IsSystemItemCommandEnabled(), c.enabled);
    app.GetSelection().Clear();
}

// In advanced mode kinds 6 and 102 enable the commands on page type 5, and kinds 2 and 11 on page
// type 6; kind 2 on type 5 and kind 5 on type 6 do not, nor does the standard-mode case.
INSTANTIATE_TEST_SUITE_P(Table, SystemItemCommands,
                         testing::Values(EnablingCase{"systemPageOnCanvas", true, 6, 5, true},
                                         EnablingCase{"systemPageInTree", true, 102, 5, true},
                                         EnablingCase{"standardMode", false, 6, 6, false},
                                         EnablingCase{"buttonOnSystemPage", true, 2, 6, true},
                                         EnablingCase{"severalOnSystemPage", true, 11, 6, true},
                                         EnablingCase{"buttonOnOrdinaryPage", true, 2, 5, false},
                                         EnablingCase{"pageKindNotListed", true, 5, 6, false}),
                         [](const testing::TestParamInfo<EnablingCase>& info) {
                             // Test names come from the name field, so each must be unique and a
                             // valid identifier.
                             return info.param.name;
                         });

// Merging: a loaded configuration's devices move in with their bitmaps.
class Merging : public DocVorn {
protected:
    // Writes two pictures with different contents into the temporary folder; a failed write stops
    // the test before any model uses the path.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        picture = dir.filePath("shared.bmp").toStdString();
        ASSERT_TRUE(CBmpWriter::WriteFile(picture, {{{0x11, 0x11, 0x11}, {0xEE, 0xEE, 0xEE}}}, 8));
        other = dir.filePath("other.bmp").toStdString();
        ASSERT_TRUE(CBmpWriter::WriteFile(other, {{{0x44, 0x44, 0x44}}}, 24));
    }

    // A configuration of System, Home and one device, whose button shows a picture.
    void Fill(CDocVorn& document, const std::string& deviceName, const std::string& path) {
        CModelBuilder build(document);
        CFolderDevice* system = build.AddDevice("System", CFolder::TypeSystemDevice);
        build.AddPage(system, "System page");
        CFolderDevice* home = build.AddDevice("Home", CFolder::TypeHomeDevice);
        CFolderPage* homePage = build.AddPage(home, "Home page");
        // Marked as the Home page type so the merge has a Home page to turn into an ordinary one.
        homePage->SetFolderType(CFolder::TypeHomePage);
        CFolderDevice* device = build.AddDevice(deviceName);
        CFolderPage* page = build.AddPage(device, "Main");
        CWidgetButton* button = build.AddButton(page, "Power");
        // SetBitmap returns the picture's index in the document's pool; the button stores that
        // index together with the picture's size.
        const int index = document.SetBitmap(path);
        button->SetBitmap(0, index, document.GetBitmapDimension(index));
        // A jump into its own System device: it must not survive as a dangling alias.
        button->AddAction(
            CModelBuilder::Jump(system, static_cast<CFolderPage*>(system->GetFolder(0))));
        // A jump to the device's own page, which has to keep working inside the merged copy.
        button->AddAction(CModelBuilder::Jump(device, page));
    }

    // QTemporaryDir removes itself and the pictures when the fixture is destroyed.
    QTemporaryDir dir;
    std::string picture;
    std::string other;
};

TEST_F(Merging, MovesDevicesAndBitmapsIn) {
    CDocVorn target(app);
    Fill(target, "TV", picture);
    // Cleared so the modified flag checked at the end can only come from the merge.
    target.SetModified(false);
    {
        // loaded lives in its own scope and is destroyed before the checks, so everything checked
        // below must have moved into target rather than pointing back into it.
        CDocVorn loaded(app);
        // The loaded configuration uses an unrelated picture first, so indices differ.
        loaded.SetBitmap(other);
        Fill(loaded, "Amp", picture);
        target.MergeLoadedDocument(loaded);
        EXPECT_EQ(loaded.GetNrOfFolders(), 0);
    }
    // Five folders: target's System, Home and TV, then the loaded Home and Amp; the loaded System
    // device is dropped.
    ASSERT_EQ(target.GetNrOfFolders(), 5);
    // The loaded Home device and its page arrive as an ordinary device and page, owned by target.
    CFolder* mergedHome = target.GetFolder(3);
    EXPECT_EQ(mergedHome->GetFolderName(), "Home");
    EXPECT_EQ(mergedHome->GetFolderType(), CFolder::TypeDevice);
    EXPECT_EQ(mergedHome->GetFolder(0)->GetFolderType(), CFolder::TypePage);
    EXPECT_EQ(mergedHome->GetDocument(), &target);
    EXPECT_EQ(mergedHome->GetNrOfHardkeys(), 18); // no second set of keys

    auto* amp = static_cast<CFolderDevice*>(target.GetFolder(4));
    auto* page = static_cast<CFolderPage*>(amp->GetFolder(0));
    auto* button = static_cast<CWidgetButton*>(page->GetWidget(0));
    EXPECT_EQ(button->GetDocument(), &target);
    EXPECT_EQ(button->GetAction(0)->GetDocument(), &target);
    // The shared picture is pooled once, used by both buttons.
    const int index = button->GetBitmap(0);
    auto* tvButton = static_cast<CWidgetButton*>(
        static_cast<CFolderPage*>(target.GetFolder(2)->GetFolder(0))->GetWidget(0));
    EXPECT_EQ(index, tvButton->GetBitmap(0));
    EXPECT_EQ(target.GetBitmap(index)->GetRef(), 2);
    // The jump into the dropped System device went with it; the own-page jump stays.
    EXPECT_EQ(button->GetNrOfActions(), 1);
    // One link remains on the Amp page: the jump kept from its own button.
    EXPECT_EQ(page->IsLinked(), 1);
    EXPECT_TRUE(target.GetModified());
}

// A new configuration as the welcome dialog makes it: the System device from the template,
// then the Home device.
class NewConfiguration : public DocVorn {
protected:
    // Order matters: the template is built and labelled, the app gets the clipboard and template,
    // and the request is made before OnNewDocument, which consumes it.
    void SetUp() override {
        CSystemPageTemplate::Build(templateDocument);
        templateDocument.LabelSystemPage();
        app.SetClipboard(&clipboard);
        app.SetTemplateDocument(&templateDocument);
        app.RequestNewConfiguration(true);
        ASSERT_TRUE(document.OnNewDocument());
    }
    // app is a base-class member and outlives these members, so its pointers to them are reset
    // here before they are destroyed.
    void TearDown() override {
        app.SetTemplateDocument(nullptr);
        app.SetClipboard(nullptr);
    }

    CClipboard clipboard;
    CDocVorn templateDocument{app};
    CDocVorn document{app};
};

TEST_F(NewConfiguration, HoldsTheSystemAndHomeDevices) {
    ASSERT_EQ(document.GetNrOfFolders(), 2);
    CFolder* system = document.GetFolder(0);
    EXPECT_EQ(system->GetFolderType(), CFolder::TypeSystemDevice);
    EXPECT_EQ(system->GetFolderName(), "System");
    // Three pages in a fixed order: the two other System page types, then the System page itself.
    ASSERT_EQ(system->GetNrOfFolders(), 3);
    EXPECT_EQ(system->GetFolder(0)->GetFolderType(), CFolder::TypeSystemPage2);
    EXPECT_EQ(system->GetFolder(1)->GetFolderType(), CFolder::TypeSystemPage3);
    EXPECT_EQ(system->GetFolder(2)->GetFolderType(), CFolder::TypeSystemPage);
    EXPECT_EQ(system->GetNrOfHardkeys(), 18);
    // The System page copies the template's widgets and keeps one group of them.
    EXPECT_EQ(document.GetSystemPage()->GetNrOfWidgets(),
              templateDocument.GetSystemPage()->GetNrOfWidgets());
    EXPECT_EQ(document.GetSystemPage()->GetNrOfWidgetFrames(), 1);

    CFolder* home = document.GetFolder(1);
    EXPECT_EQ(home->GetFolderType(), CFolder::TypeHomeDevice);
    EXPECT_EQ(home->GetFolderName(), "Home");
    EXPECT_EQ(home->GetDimension(), CDimension(320, 240));
    // Hardkey 17, the last of the 18, is the one named Home.
    ASSERT_EQ(home->GetNrOfHardkeys(), 18);
    EXPECT_EQ(home->GetHardkey(17)->GetHardkeyName(), "Home");

    const CCFSettings settings = document.GetSystemProperties().GetCCFSettings();
    EXPECT_EQ(settings.GetLCDTimeOut(), 10);
    EXPECT_EQ(settings.GetBackLightTimeOut(), 4);
    // Untouched, it differs from nothing the user made: closing it asks nothing.
    EXPECT_FALSE(document.GetModified());
    EXPECT_EQ(document.GetFileName(), "Untitled0");
    EXPECT_EQ(document.GetTitle(), "ZT4700 - [Untitled0]");
    EXPECT_FALSE(app.IsNewConfigurationRequested()); // a one-shot request
    EXPECT_FALSE(app.IsSystemSetUp());
}

TEST_F(NewConfiguration, InteractiveInsertSelectsTheNewItem) {
    // Removing Time first gives the insert something to add back.
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetStatusField::Time, true));
    EXPECT_FALSE(document.IsSystemItemPresent(CWidgetStatusField::Time));
    CFolderPage* page = document.GetSystemPage();
    // A selected widget beforehand shows that an interactive insert deselects the rest.
    page->GetWidget(0)->SetSelection(true);
    ASSERT_TRUE(document.InsertSystemItems(CWidgetStatusField::Time, true));
    CWidget* inserted = page->GetWidget(page->GetNrOfWidgets() - 1);
    EXPECT_TRUE(inserted->IsSelected());
    EXPECT_EQ(inserted->IsGrouped(), CWidget::GroupSingle);
    EXPECT_FALSE(page->GetWidget(0)->IsSelected());
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::StatusField);
    EXPECT_EQ(app.GetSelection().GetWidget(), inserted);

    // A system button goes through the same path and leaves a Button selection.
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetButton::Settings, true));
    ASSERT_TRUE(document.InsertSystemButtons(CWidgetButton::Settings, true));
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Button);
}

TEST_F(NewConfiguration, FullSystemPageTakesNoMoreItems) {
    CFolderPage* page = document.GetSystemPage();
    // Capping at the current count, then again after the removal, leaves the page full with Date
    // absent, so the insert has no room and fails.
    page->SetMaxNrOfWidgets(page->GetNrOfWidgets());
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetStatusField::Date, false));
    page->SetMaxNrOfWidgets(page->GetNrOfWidgets());
    EXPECT_FALSE(document.InsertSystemItems(CWidgetStatusField::Date, false));
    EXPECT_FALSE(document.IsSystemItemPresent(CWidgetStatusField::Date));
}

TEST_F(NewConfiguration, RemovingTheActionPlayIndicatorTakesItOutOfItsGroup) {
    CFolderPage* page = document.GetSystemPage();
    ASSERT_EQ(page->GetNrOfWidgetFrames(), 1);
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetStatusField::ActionPlay, false));
    CWidgetFrame* frame = page->GetWidgetFrame(0);
    // Each member the frame still lists must be on the page, so the removed indicator left no
    // entry pointing off it.
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        if (CWidget* member = frame->GetWidget(m)) {
            EXPECT_GE(page->GetWidget(member), 0); // every remaining member is on the page
        }
    }
    // Putting it back and grouping again makes one group of the three.
    ASSERT_TRUE(document.InsertSystemItems(CWidgetStatusField::ActionPlay, false));
    // Dropping every group first lets GroupActivityIcons build its group from scratch.
    page->RemoveAllWidgetSets();
    ASSERT_TRUE(document.GroupActivityIcons());
    ASSERT_EQ(page->GetNrOfWidgetFrames(), 1);
    frame = page->GetWidgetFrame(0);
    ASSERT_EQ(frame->GetNrOfWidgets(), 3);
    // The three grouped icons sit on consecutive page positions.
    const int first = page->GetWidget(frame->GetWidget(0));
    EXPECT_EQ(page->GetWidget(frame->GetWidget(1)), first + 1);
    EXPECT_EQ(page->GetWidget(frame->GetWidget(2)), first + 2);
}

// A user's button on the Home page links to a system button. Removing the system item removes
// the link; with the question asked, No keeps both.
struct LinkedItemCase {
    // interactive asks the question, answer is the queued reply, removed is the expected result.
    const char* name;
    bool interactive;
    CPrompt::Answer answer;
    bool removed;
};

class LinkedSystemItem : public NewConfiguration,
                         public testing::WithParamInterface<LinkedItemCase> {};

TEST_P(LinkedSystemItem, RemovingItRemovesTheLinksToIt) {
    const LinkedItemCase& c = GetParam();
    auto* system = static_cast<CFolderDevice*>(document.GetFolder(0));
    CFolderPage* page = document.GetSystemPage();
    CWidgetButton* settings = nullptr;
    // Finds the Settings button among the System page widgets; the loop stops at the first match.
    for (int i = 0; i < page->GetNrOfWidgets() && !settings; ++i) {
        auto* button = dynamic_cast<CWidgetButton*>(page->GetWidget(i));
        if (button && button->GetButtonType() == CWidgetButton::Settings)
            settings = button;
    }
    ASSERT_NE(settings, nullptr);
    auto* home = static_cast<CFolderDevice*>(document.GetFolder(1));
    CFolderPage* homePage = CModelBuilder(document).AddPage(home, "Home page");
    CWidgetButton* user = CModelBuilder(document).AddButton(homePage, "Setup");
    // The user's button links to Settings, and the last link target is set to it so the test can
    // see whether removal clears it.
    user->AddAction(CModelBuilder::ButtonLink(system, page, settings));
    document.SetLastLinkTarget({system, page, settings, -1});
    document.SetModified(false);
    // Earlier prompts are cleared so the count below reflects only the removal.
    prompt.Clear();
    prompt.Reply(c.answer);

    // Without the question the item and its links go; with it, Yes removes both and No leaves
    // everything, the modified flag included, untouched.
    EXPECT_EQ(document.RemoveSystemItem(CWidgetButton::Settings, c.interactive), c.removed);
    EXPECT_EQ(prompt.GetShown().size(), c.interactive ? 1u : 0u);
    if (c.interactive) {
        EXPECT_EQ(prompt.LastText(), "There are one or more buttons linked to this button!\nThese "
                                     "links will be removed if you remove this button!\nDo you "
                                     "want to continue?");
    }
    EXPECT_EQ(document.IsSystemItemPresent(CWidgetButton::Settings), !c.removed);
    EXPECT_EQ(user->GetNrOfActions(), c.removed ? 0 : 1);
    EXPECT_EQ(document.GetModified(), c.removed);
    EXPECT_EQ(document.GetLastLinkTarget().button == nullptr, c.removed);
    // The user's button goes without touching the removed item.
    homePage->RemoveWidget(0);
    if (!c.removed) {
        // Removing the linking button has dropped the Settings button's link count to 0.
        EXPECT_EQ(settings->IsLinked(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkedSystemItem,
    testing::Values(LinkedItemCase{"withoutQuestion", false, CPrompt::Answer::No, true},
                    LinkedItemCase{"answeredYes", true, CPrompt::Answer::Yes, true},
                    LinkedItemCase{"answeredNo", true, CPrompt::Answer::No, false}),
    [](const testing::TestParamInfo<LinkedItemCase>& info) { return info.param.name; });

TEST_F(NewConfiguration, RemovingASystemItemSelectsTheSystemPageAndTellsTheViews) {
    CFolderPage* page = document.GetSystemPage();
    CWidget* date = nullptr;
    for (int i = 0; i < page->GetNrOfWidgets() && !date; ++i) {
        auto* field = dynamic_cast<CWidgetStatusField*>(page->GetWidget(i));
        if (field && field->GetStatusFieldType() == CWidgetStatusField::Date)
            date = field;
    }
    ASSERT_NE(date, nullptr);
    // The Date field is selected first so the test sees what removal does to a selection on the
    // removed widget.
    app.GetSelection().Set(CCeSelection::StatusField, &document, page, date);
    document.SetModified(false);
    std::vector<CViewHint> hints;
    std::vector<CFolderPage*> shown;
    QObject::connect(&document, &CDocBase::ViewsUpdate,
                     [&](const CViewHint& hint) { hints.push_back(hint); });
    QObject::connect(&document, &CDocBase::ShowPageRequested,
                     [&](CFolderPage* requested) { shown.push_back(requested); });

    // Removal moves the selection to the System page with no widget, asks once to show that page
    // and sends one Removed hint for a status field on it.
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetStatusField::Date, false));
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::SystemPage);
    EXPECT_EQ(app.GetSelection().GetPage(), page);
    EXPECT_EQ(app.GetSelection().GetWidget(), nullptr);
    EXPECT_TRUE(document.GetModified());
    EXPECT_EQ(shown, std::vector<CFolderPage*>{page});
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].GetChange(), CViewHint::Change::Removed);
    EXPECT_EQ(hints[0].GetSubject(), CViewHint::Subject::StatusField);
    EXPECT_EQ(hints[0].GetContainer(), page);
    // A second removal fails because Date is gone.
    EXPECT_FALSE(document.RemoveSystemItem(CWidgetStatusField::Date, false));
    app.GetSelection().Clear();
}

// The group of the activity icons stays whole when one of them goes: no empty member entry
// is left, so restacking next to the group lands right after its remaining members.
TEST_F(NewConfiguration, RemovingAnActivityIconKeepsTheRestOfItsGroupWhole) {
    CFolderPage* page = document.GetSystemPage();
    ASSERT_EQ(page->GetNrOfWidgetFrames(), 1);
    CWidgetFrame* frame = page->GetWidgetFrame(0);
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetStatusField::ActionPlay, false));
    // Two members are left and neither entry is empty.
    ASSERT_EQ(frame->GetNrOfWidgets(), 2);
    CWidget* first = frame->GetWidget(0);
    CWidget* second = frame->GetWidget(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(page->GetWidget(second), page->GetWidget(first) + 1);

    // The widget just before the group belongs to no frame, so moving it behind the group's first
    // member places it after the whole group.
    const int start = page->GetWidget(first);
    ASSERT_GT(start, 0);
    CWidget* before = page->GetWidget(start - 1);
    ASSERT_EQ(page->FindIndex(before), nullptr);
    ASSERT_TRUE(page->MoveWidgetBehind(before, first));
    EXPECT_EQ(page->GetWidget(before), page->GetWidget(second) + 1);

    // The last two members go as well: the empty group goes with them.
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetPanel::SystemSetUp, false));
    // With one member left the frame still stands.
    EXPECT_EQ(page->GetNrOfWidgetFrames(), 1);
    ASSERT_TRUE(document.RemoveSystemItem(CSystemPageTemplate::SetupPageButtonType, false));
    EXPECT_EQ(page->GetNrOfWidgetFrames(), 0);
}
