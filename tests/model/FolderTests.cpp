/*
 * Tests folders (plain, device, page and home folders), hardkeys, timers and the stacking of
 * widgets on a page. They cover folder type and name rules, the hidden-name marker, dimensions
 * under the document's zoom, the standard keys a device gets, and how subfolders, timers and
 * widget frames are added and removed. Most objects are made with new and handed to a document,
 * set or page that deletes them. Where a test makes two owners share one list, it detaches one
 * side before the end so each object is destroyed once.
 */
#include "ActionDelay.h"
#include "FolderDevice.h"
#include "FolderHome.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "SystemTimer.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(Folder, TypeAcceptsZeroToThirteenExceptEight) {
    CFolder folder;
    // Running from -1 to 14 tries both values just outside the range as well as 8.
    for (int type = -1; type <= 14; ++type) {
        const bool accepted = type >= 0 && type <= 13 && type != 8;
        EXPECT_EQ(folder.SetFolderType(type), accepted) << type;
    }
    // The last accepted value was 13; the refused 14 after it left the type unchanged.
    EXPECT_EQ(folder.GetFolderType(), 13);
}

TEST(Folder, HiddenNameMarker) {
    CFolder folder;
    folder.SetFolderName("TV");
    // The returned string is the name wrapped in one pair of brackets.
    EXPECT_EQ(folder.SetHiddenFolderName(), "[TV]");
    folder.SetFolderName("[TV]");
    EXPECT_EQ(folder.RemoveHiddenFolderName(), "TV");
    folder.SetFolderName("X"); // too short to carry a marker
    EXPECT_EQ(folder.RemoveHiddenFolderName(), "");
    EXPECT_EQ(folder.GetFolderName(), "X"); // neither form stores anything
}

TEST(Folder, TheHiddenMarkerIsTakenOffOnlyWhereItStands) {
    struct Case {
        std::string name;
        bool marked;
        std::string without;
    };
    const Case cases[] = {
        {"[TV]", true, "TV"}, {"TV", false, "TV"}, {"[TV", false, "[TV"}, {"TV]", false, "TV]"},
        {"[]", true, ""},     {"[", false, "["},   {"", false, ""},       {"[[TV]]", true, "[TV]"},
    };
    // The marker counts only as a leading '[' together with a trailing ']': "[]" is marked and
    // leaves "", a lone "[" is not, and only the outer pair goes, so "[[TV]]" leaves "[TV]".
    for (const Case& c : cases) {
        EXPECT_EQ(CFolder::HasHiddenMarker(c.name), c.marked) << c.name;
        EXPECT_EQ(CFolder::WithoutHiddenMarker(c.name), c.without) << c.name;
    }
}

// A user reads a hidden device's or page's name without the marker; brackets around a shown
// folder's name are the user's own and stay.
TEST(Folder, TheShownNameDropsTheMarkerOnlyOfAHiddenFolder) {
    // Only device and page folders get a hidden flag here; the home folder keeps its default of
    // not hidden, so "[Home]" shows unchanged.
    CFolderDevice device;
    CFolderPage page;
    CFolderHome home;
    struct Case {
        CFolder& folder;
        std::string name;
        bool hidden;
        std::string shown;
    };
    const Case cases[] = {
        {device, "[TV]", true, "TV"},      {device, "[TV]", false, "[TV]"},
        {device, "TV", true, "TV"},        {page, "[Main]", true, "Main"},
        {page, "[Main]", false, "[Main]"}, {page, "Main", true, "Main"},
        {home, "[Home]", false, "[Home]"},
    };
    for (const Case& c : cases) {
        c.folder.SetFolderName(c.name);
        // IsHidden is read through CFolder, but the setter is reached through the concrete
        // subtype, so each case uses the cast that matches its folder.
        if (auto* d = dynamic_cast<CFolderDevice*>(&c.folder))
            d->SetHidden(c.hidden);
        if (auto* p = dynamic_cast<CFolderPage*>(&c.folder))
            p->SetHidden(c.hidden);
        EXPECT_EQ(c.folder.IsHidden(), c.hidden) << c.name;
        EXPECT_EQ(c.folder.GetShownFolderName(), c.shown) << c.name << " hidden " << c.hidden;
        EXPECT_EQ(c.folder.GetFolderName(), c.name) << "showing stores nothing";
    }
}

TEST(Folder, DimensionFormsAndZoom) {
    CModelDocument document;
    document.SetZoomFactor(0.5f);
    CFolderPage page;
    page.SetDocument(&document);
    page.SetDimension(240, 320); // width, height
    // The two-int setter and CDimension list the values in opposite orders: 240, 320 reads back as
    // CDimension(320, 240).
    EXPECT_EQ(page.GetDimension(), CDimension(320, 240));
    // With the zoom flag the stored size is scaled by the document's factor 0.5: 320 by 240 reads
    // as 160 by 120.
    EXPECT_EQ(page.GetDimension(true), CDimension(160, 120));
    // With the flag set the given size is taken as already zoomed, so 33 by 21 is stored as 33 /
    // 0.5 = 66 by 21 / 0.5 = 42.
    page.SetDimension(CDimension(33, 21), true);
    EXPECT_EQ(page.GetDimension(), CDimension(66, 42));
}

// One hardkey flattened into a comparable row, so the whole key list can be checked with a single
// EXPECT_EQ; the stream operator below lets gtest print rows on a mismatch.
struct KeyRow {
    std::string name;
    int type;
    int id;
    bool programmable;
    bool operator==(const KeyRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const KeyRow& row) {
    return out << row.name << "/" << row.type << "/" << row.id << "/" << row.programmable;
}

TEST(Folder, DevicesGetTheEighteenStandardKeysInOrder) {
    CModelDocument document;
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    // Adding the device to the document is what gives it its keys; nothing else in this test
    // creates them.
    document.AddFolder(device);

    // The ids are not consecutive (6, 7, 16 and 18 to 21 are skipped) and Enter, id 24, comes
    // before Mute, id 17, so the order is checked, not just the set. Only the two firm keys have
    // type 1, and only Contrast, Page Up and Page Down are not programmable.
    const std::vector<KeyRow> expected = {
        {"Contrast", 0, 1, false}, {"Page Up", 0, 2, false},   {"Page Down", 0, 3, false},
        {"Firm1", 1, 4, true},     {"Firm2", 1, 5, true},      {"Volume +", 0, 8, true},
        {"Volume -", 0, 9, true},  {"Channel +", 0, 10, true}, {"Channel -", 0, 11, true},
        {"Up", 0, 12, true},       {"Down", 0, 13, true},      {"Left", 0, 14, true},
        {"Right", 0, 15, true},    {"Enter", 0, 24, true},     {"Mute", 0, 17, true},
        {"Menu", 0, 22, true},     {"Exit", 0, 23, true},      {"Home", 0, 25, true},
    };
    std::vector<KeyRow> actual;
    for (int i = 0; i < device->GetNrOfHardkeys(); ++i) {
        const CHardkey* key = device->GetHardkey(i);
        actual.push_back({key->GetHardkeyName(), key->GetHardkeyType(), key->GetHardkeyID(),
                          key->IsProgrammable()});
        // Each key gets the device's document and starts with an empty label.
        EXPECT_EQ(key->GetDocument(), &document);
        EXPECT_TRUE(key->GetHardkeyLabel().empty());
    }
    EXPECT_EQ(actual, expected);
}

// One row of the key rule: the folder type, whether the folder has a document before it is added,
// the flag passed when adding it, and the number of keys expected after.
struct KeyRuleCase {
    int type;
    bool withDocument;
    bool withoutKeysFlag;
    int keys;
};

class StandardKeyRule : public testing::TestWithParam<KeyRuleCase> {};

// Going by the rows below, types 2, 0 and 10 with a document and no flag get 18 keys, while the
// flag, a missing document or type 5 each leave none.
TEST_P(StandardKeyRule, OnlyDevicesWithADocumentAndNoFlagGetKeys) {
    const KeyRuleCase& c = GetParam();
    CModelDocument document;
    CFolderSet set;
    auto* folder = new CFolderDevice;
    folder->SetFolderType(c.type);
    if (c.withDocument)
        folder->SetDocument(&document);
    // The first folder added to an empty set goes at index 0.
    EXPECT_EQ(set.AddFolder(folder, c.withoutKeysFlag), 0);
    EXPECT_EQ(folder->GetNrOfHardkeys(), c.keys);

    auto* inserted = new CFolderDevice;
    inserted->SetFolderType(c.type);
    if (c.withDocument)
        inserted->SetDocument(&document);
    // Insertion at index 0 must apply the same key rule as AddFolder and put the new folder ahead
    // of the first one.
    EXPECT_TRUE(set.InserFolderAt(0, inserted, c.withoutKeysFlag));
    EXPECT_EQ(inserted->GetNrOfHardkeys(), c.keys);
    EXPECT_EQ(set.GetFolder(0), inserted);
}

INSTANTIATE_TEST_SUITE_P(
    Types, StandardKeyRule,
    testing::Values(KeyRuleCase{2, true, false, 18}, KeyRuleCase{0, true, false, 18},
                    KeyRuleCase{10, true, false, 18}, KeyRuleCase{2, true, true, 0},
                    KeyRuleCase{2, false, false, 0}, KeyRuleCase{5, true, false, 0}),
    [](const testing::TestParamInfo<KeyRuleCase>& info) {
        // Builds a readable test name from the row, for example {2, true, true, 0} becomes
        // "type2_document_withoutKeys".
        return "type" + std::to_string(info.param.type) +
               (info.param.withDocument ? "_document" : "_noDocument") +
               (info.param.withoutKeysFlag ? "_withoutKeys" : "");
    });

TEST(Folder, SubFoldersTakeDocumentAndParentAndDetachOnRemove) {
    CModelDocument document;
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    document.AddFolder(device, true);
    auto* page = new CFolderPage;
    // A null folder is refused with -1 and changes nothing.
    EXPECT_EQ(device->AddFolder(nullptr), -1);
    // Adding the page hands it the device's document and makes the device its parent.
    EXPECT_EQ(device->AddFolder(page), 0);
    EXPECT_EQ(page->GetDocument(), &document);
    EXPECT_EQ(page->GetParentFolder(), device);
    EXPECT_EQ(page->GetNrOfHardkeys(), 0); // pages get no keys

    EXPECT_EQ(device->GetFolderIndex(page), 0);
    EXPECT_EQ(device->GetFolderIndex(nullptr), -1);
    CFolderPage stranger;
    EXPECT_EQ(device->GetFolderIndex(&stranger), 1); // the number of pages when absent

    // Pages are removed by index; the page object outlives the call.
    EXPECT_TRUE(device->RemoveFolder(0)); // detaches
    EXPECT_EQ(device->GetNrOfFolders(), 0);
    // Removal only detached the page, so the test deletes it itself.
    delete page;
}

TEST(Folder, SetGIDFromAnotherDeviceSharesItsActionList) {
    CFolderDevice source;
    source.SetGID(0x301);
    source.SetFunctionID(CFunctionID(5));
    source.AddAction(new CActionDelay);
    CFolderDevice target;
    // Taking the GID from another device also copies its function ID and shares its action list:
    // both devices then point at the same delay object.
    target.SetGID(&source);
    EXPECT_EQ(target.GetGID(), 0x301);
    EXPECT_EQ(target.GetFunctionID().GetFunctionId(), 5);
    ASSERT_EQ(target.GetNrOfActions(), 1);
    EXPECT_EQ(target.GetAction(0), source.GetAction(0));
    target.RemoveAllActions(RemoveMode::Detach); // one owner only
}

TEST(FolderHome, HoldsAtMostTenTimers) {
    CFolderHome home;
    for (int i = 0; i < CFolderHome::MaxNrOfTimers; ++i)
        EXPECT_EQ(home.AddSystemTimer(new CSystemTimer), i);
    auto* eleventh = new CSystemTimer;
    // The eleventh is refused and not taken, so the test deletes it.
    EXPECT_EQ(home.AddSystemTimer(eleventh), -1);
    delete eleventh;
    EXPECT_EQ(home.AddSystemTimer(nullptr), -1);

    CSystemTimer* second = home.GetSystemTimer(1);
    EXPECT_TRUE(home.RemoveSystemTimer(0));
    // Removing index 0 shifts the rest down by one, so the old second timer is now first.
    EXPECT_EQ(home.GetSystemTimer(0), second);
    // Nine timers remain, so index 9 is past the end: the getter gives null and removing it fails.
    EXPECT_EQ(home.GetSystemTimer(9), nullptr);
    EXPECT_FALSE(home.RemoveSystemTimer(9));
}

TEST(FolderHome, TimerStartsWithItsFixedSettings) {
    CSystemTimer timer;
    // A new timer has exactly two events, indices 0 and 1; index 2 is past the end.
    EXPECT_EQ(timer.GetSettings(), (std::array<std::int32_t, 4>{0, 1, 1, 0}));
    ASSERT_NE(timer.GetEvent(1), nullptr);
    EXPECT_EQ(timer.GetEvent(0)->settings, (std::array<std::int32_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(timer.GetEvent(2), nullptr);
    timer.GetEvent(1)->actions.AddAction(new CActionDelay); // owned by the timer
}

TEST(Hardkey, TypeAcceptsHardAndFirmKeysOnly) {
    CHardkey key;
    // A new key has type -1 and GID -1 until set.
    EXPECT_EQ(key.GetHardkeyType(), -1);
    // Type 2 is refused; only the hard and firm key types are accepted.
    EXPECT_FALSE(key.SetHardkeyType(2));
    EXPECT_TRUE(key.SetHardkeyType(CHardkey::TypeFirmkey));
    EXPECT_EQ(key.GetHardkeyType(), 1);
    EXPECT_EQ(key.GetGID(), -1);
}

// Stacking: a page of named panels, some of them grouped.
class Stacking : public testing::Test {
protected:
    // Five panels labelled a to e are added in order, so Order() starts as "abcde"; the page owns
    // them.
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            auto* panel = new CWidgetPanel;
            panel->SetLabel(name);
            m_page.AddWidget(panel);
        }
    }

    // Finds a widget by its label, or null. The cast holds because this fixture puts only panels
    // on the page.
    CWidget* W(const std::string& name) const {
        for (int i = 0; i < m_page.GetNrOfWidgets(); ++i) {
            if (static_cast<CWidgetPanel*>(m_page.GetWidget(i))->GetLabel() == name)
                return m_page.GetWidget(i);
        }
        return nullptr;
    }
    // Each character of names is one widget's label; the new frame holding those widgets is handed
    // to the page.
    void Group(const std::string& names) {
        auto* frame = new CWidgetFrame;
        for (char name : names)
            frame->AddWidget(W(std::string(1, name)));
        m_page.AddWidgetFrame(frame);
    }
    std::string Order() const {
        std::string order;
        for (int i = 0; i < m_page.GetNrOfWidgets(); ++i)
            order += static_cast<CWidgetPanel*>(m_page.GetWidget(i))->GetLabel();
        return order;
    }

    CFolderPage m_page;
};

TEST_F(Stacking, FirstAndLast) {
    // The chosen widget moves to the front and the others keep their order.
    EXPECT_TRUE(m_page.SetFirstWidget(W("d")));
    EXPECT_EQ(Order(), "dabce");
    EXPECT_TRUE(m_page.SetLastWidget(W("a")));
    EXPECT_EQ(Order(), "dbcea");
    CWidgetPanel stranger;
    // A widget not on the page is refused and the order is untouched.
    EXPECT_FALSE(m_page.SetLastWidget(&stranger));
    EXPECT_EQ(Order(), "dbcea");
}

TEST_F(Stacking, UngroupedWidgetSwapsWithItsNeighbour) {
    // With neither widget grouped, b trades places with the widget after it, c: "abcde" becomes
    // "acbde".
    EXPECT_TRUE(m_page.MoveWidgetBehind(W("b"), W("c")));
    EXPECT_EQ(Order(), "acbde");
    // e is last, so there is nothing after it to trade with and the call is refused.
    EXPECT_FALSE(m_page.MoveWidgetBehind(W("e"), W("a"))); // already on top
    EXPECT_EQ(Order(), "acbde");
}

TEST_F(Stacking, BothGroupedMovesBlockAfterBlock) {
    Group("ab");
    Group("cd");
    // Both in groups: block ab moves to just after block cd, giving "cdabe".
    EXPECT_TRUE(m_page.MoveWidgetBehind(W("a"), W("c")));
    EXPECT_EQ(Order(), "cdabe");
}

TEST_F(Stacking, OnlyAGroupedMovesBlockRightAfterB) {
    Group("bc");
    // Only b grouped: its whole block bc moves to just after d, giving "adbce".
    EXPECT_TRUE(m_page.MoveWidgetBehind(W("b"), W("d")));
    EXPECT_EQ(Order(), "adbce");
}

TEST_F(Stacking, OnlyBGroupedMovesAAfterTheBlock) {
    Group("cd");
    // Only c grouped: a alone moves to just after block cd, giving "bcdae".
    EXPECT_TRUE(m_page.MoveWidgetBehind(W("a"), W("c")));
    EXPECT_EQ(Order(), "bcdae");
}

TEST_F(Stacking, SameGroupDoesNothing) {
    Group("bc");
    // Two widgets of one frame have no stacking between them to change, so the call is refused.
    EXPECT_FALSE(m_page.MoveWidgetBehind(W("b"), W("c")));
    EXPECT_EQ(Order(), "abcde");
}

TEST_F(Stacking, FramesOperations) {
    Group("ab");
    Group("de");
    CWidgetFrame* first = m_page.GetWidgetFrame(0);
    // FindIndex gives the frame that holds a widget, or null for an ungrouped one such as c.
    EXPECT_EQ(m_page.FindIndex(W("b")), first);
    EXPECT_EQ(m_page.FindIndex(W("c")), nullptr);

    // Taking the frame out of the page leaves its members as single widgets and one frame on the
    // page; a second call fails because the frame is no longer there.
    EXPECT_TRUE(m_page.DeleteFromGroup(first));
    EXPECT_EQ(W("a")->IsGrouped(), CWidget::GroupSingle);
    EXPECT_EQ(m_page.GetNrOfWidgetFrames(), 1);
    EXPECT_FALSE(m_page.DeleteFromGroup(first));
    // The page did not delete the frame, so the test empties it and deletes it itself.
    first->ClearMemberEntries();
    delete first;

    // With one frame left, index 1 is past the end, as is -1.
    EXPECT_FALSE(m_page.DeleteWidgetFrame(1)); // refused, nothing past the end is touched
    EXPECT_FALSE(m_page.RemoveWidgetFrame(-1));
    CWidgetFrame* second = m_page.GetWidgetFrame(0);
    EXPECT_TRUE(m_page.DeleteWidgetFrame(0));
    EXPECT_EQ(m_page.GetNrOfWidgetFrames(), 0);
    // The same frame object is added back after DeleteWidgetFrame(0), which this test relies on
    // leaving it alive.
    m_page.AddWidgetFrame(second);
    second->ClearMemberEntries();
    EXPECT_TRUE(m_page.RemoveWidgetFrame(0));
    // No frame operation here reorders the widgets.
    EXPECT_EQ(Order(), "abcde");
}

TEST_F(Stacking, ResetKeepsGroupMembership) {
    W("a")->SetGrouped(CWidget::GroupMember);
    W("a")->SetSelection(true);
    W("b")->SetGrouped(CWidget::GroupSingle);
    W("b")->SetSelection(true);
    // Reset clears every selection; a group member stays a member, while a single widget becomes
    // free.
    m_page.ResetAllWidgetsToUnSelectedState();
    EXPECT_EQ(W("a")->IsGrouped(), CWidget::GroupMember);
    EXPECT_EQ(W("b")->IsGrouped(), CWidget::GroupFree);
    EXPECT_FALSE(W("a")->IsSelected());
    EXPECT_FALSE(W("b")->IsSelected());
}

TEST_F(Stacking, SetWidgetSetTakesOverAnotherList) {
    CFolderPage other;
    other.SetWidgetSet(m_page.GetWidgetSet());
    EXPECT_EQ(other.GetNrOfWidgets(), 5);
    // Taking over the list also makes the new page the parent of each widget.
    EXPECT_EQ(W("c")->GetParentFolder(), &other);
    m_page.RemoveAllWidgets(RemoveMode::Detach); // one owner only
    EXPECT_EQ(m_page.GetNrOfWidgets(), 0);
}
