/*
 * Checks the jump and link target trees that the action dialogs show, built from the document of
 * the shared CActionDialogScene fixture. The tests cover each tree's item list, the preselected
 * path, lookup by path, and Accept. Outline flattens the items to indented "icon index text" lines
 * so that a whole tree is compared as one string. A Path is a list of child positions, starting
 * with the top-level position. Accept fills a choice, stores the document's last jump folder or
 * last link target, and on refusal shows a warning through m_prompt, so the loops reset that
 * remembered state before each case.
 */
#include "ActionDialogScene.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "JumpTargetTree.h"
#include "LinkTargetTree.h"
#include "WidgetButton.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Path = CTargetTree::Path;

// The tree as indented lines "icon index text".
std::string Outline(const std::vector<CTargetTreeItem>& items, int depth = 0) {
    // Recurses depth-first, writing each item before its children, two spaces per level: a child
    // at depth 1 with icon 4, index 0 and text Start gives "  4 0 Start".
    std::ostringstream out;
    for (const CTargetTreeItem& item : items) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << item.icon << ' '
            << item.index << ' ' << item.text << '\n';
        // Children follow their parent directly, so the string order is a preorder walk of the
        // tree.
        out << Outline(item.children, depth + 1);
    }
    return out.str();
}

// The programmable standard keys, as every device lists them after its pages.
std::string Keys(int depth, const std::string& current = {}, int icon = 8) {
    // Fifteen keys in the order the tree lists them after a device's pages; their index field
    // counts up from 3.
    const char* names[] = {"Firm1",     "Firm2", "Volume +", "Volume -", "Channel +",
                           "Channel -", "Up",    "Down",     "Left",     "Right",
                           "Enter",     "Mute",  "Menu",     "Exit",     "Home"};
    std::string text;
    // The first key is 3, so Volume + gets 5: GetHardkey(5) sits at tree position 4 under TV,
    // after Main, Hidden, Firm1 and Firm2.
    int index = 3;
    for (const char* name : names) {
        // The std::string operator== compares contents, so a name matches current by its text and
        // not by its pointer.
        const bool isCurrent = name == current;
        // The current key gets the icon one above the others and the suffix; icon 8 makes a marked
        // key 9, as in MarksTheEditedDeviceOrKey.
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                std::to_string(isCurrent ? icon + 1 : icon) + ' ' + std::to_string(index++) + ' ' +
                name + (isCurrent ? " (Currently selected)" : "") + '\n';
    }
    return text;
}

// Exact prompt texts shown on refusal; comparing the whole string catches any change of wording.
const std::string NoPage = "Please select a page. Do not select a disabled page.";
const std::string NoTarget = "Please select a valid button or hard button or device.";

} // namespace

using JumpTargetTreeTest = CActionDialogScene;

// Devices with their pages and the system folder with its home pages, in document order; the
// System device and pages of other kinds stay out.
TEST_F(JumpTargetTreeTest, ListsDevicesAndPages) {
    // The page m_main is passed as the current one and no page is preselected, so only Main
    // carries the suffix.
    CActionDialogs::JumpRequest request{m_document.get(), false, m_main, nullptr};
    const CJumpTargetTree tree(request);
    EXPECT_EQ(Outline(tree.GetItems()), "7 1 Home\n"
                                        "  4 0 Start\n"
                                        "  4 1 Secret\n"
                                        "  5 2 [Second]\n"
                                        "1 2 TV\n"
                                        "  4 0 Main (Currently selected)\n"
                                        "  5 1 [Hidden]\n"
                                        "2 3 [Radio]\n"
                                        "  4 0 Tuner\n"
                                        "3 4 Blank\n"
                                        "  4 0 Form\n");
    // A page line carries its folder as object, which Accept hands back as the chosen page.
    EXPECT_EQ(tree.GetItems()[1].children[0].object, m_main);
    // Only page lines are leaves; a device line has children, and a top index past the end, like
    // 9, gives false instead of failing.
    EXPECT_TRUE(tree.IsLeaf({1, 0}));
    EXPECT_FALSE(tree.IsLeaf({1}));
    EXPECT_FALSE(tree.IsLeaf({9}));
}

// A new jump starts at the last jump target; an edited one at the action's own page.
TEST_F(JumpTargetTreeTest, PreselectsTheLastOrTheOwnTarget) {
    // The remembered folder m_tuner lies at {2, 0}, under [Radio].
    m_document->SetLastJumpFolder(m_tuner);
    // A new jump uses the given page when there is one and the last jump folder otherwise; edit
    // mode uses only the given page, so nullptr gives an empty path.
    const struct {
        bool editMode;
        CFolder* preselected;
        Path path;
    } cases[] = {{false, nullptr, {2, 0}},
                 {false, m_secret, {0, 1}},
                 {true, m_form, {3, 0}},
                 {true, nullptr, {}}};
    for (const auto& c : cases) {
        const CJumpTargetTree tree({m_document.get(), c.editMode, nullptr, c.preselected});
        EXPECT_EQ(tree.GetPreselected(), c.path);
    }
    // With nothing remembered, a new jump without a page has no preselection.
    m_document->SetLastJumpFolder(nullptr);
    EXPECT_TRUE(
        CJumpTargetTree({m_document.get(), false, nullptr, nullptr}).GetPreselected().empty());
}

TEST_F(JumpTargetTreeTest, OkTakesOnlyAPage) {
    // The same tree serves every case, so Accept must not change the items.
    const CJumpTargetTree tree({m_document.get(), false, m_main, nullptr});
    const struct {
        Path selected;
        CFolder* device;
        CFolder* page;
    } cases[] = {{{1, 1}, m_tv, m_hidden},   {{1, 0}, m_tv, m_main},    {{0, 1}, m_home, m_secret},
                 {{0, 2}, m_home, m_second}, {{3, 0}, m_blank, m_form}, {{1}, nullptr, nullptr},
                 {{0}, nullptr, nullptr},    {{}, nullptr, nullptr},    {{7, 0}, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selected));
        m_prompt.Clear();
        // Reset each time, because an accepted page replaces the last jump folder.
        m_document->SetLastJumpFolder(m_start);
        CActionDialogs::JumpChoice choice;
        // Only page lines pass; device lines, the empty path and the out-of-range {7, 0} are
        // refused and leave device and page null.
        EXPECT_EQ(tree.Accept(c.selected, m_prompt, choice), c.page != nullptr);
        EXPECT_EQ(choice.device, c.device);
        EXPECT_EQ(choice.page, c.page);
        // A refusal leaves the remembered folder at m_start.
        EXPECT_EQ(m_document->GetLastJumpFolder(), c.page ? c.page : m_start);
        EXPECT_EQ(m_prompt.LastText(), c.page ? "" : NoPage);
        if (!c.page) {
            EXPECT_EQ(m_prompt.GetShown().back().icon, CPrompt::Icon::Warning);
        }
    }
}

TEST_F(JumpTargetTreeTest, NoDocumentGivesAnEmptyTree) {
    // A default request has no document, which gives no items; Accept on any path then fails.
    const CJumpTargetTree tree({});
    EXPECT_TRUE(tree.GetItems().empty());
    CActionDialogs::JumpChoice choice;
    EXPECT_FALSE(tree.Accept({0}, m_prompt, choice));
}

using LinkTargetTreeTest = CActionDialogScene;

// Pages with only their buttons, then the programmable hard keys by name; the edited button
// is marked.
TEST_F(LinkTargetTreeTest, ListsButtonsAndProgrammableKeys) {
    // m_play is the edited button and m_tv its device; Play gets the mark and cannot be picked.
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    request.editedDevice = m_tv;
    const CLinkTargetTree tree(request);
    // The TV page Main lists Play at 0 and Stop at 2, so an item's index is not renumbered when
    // other items are left out. The pages without buttons have no children.
    const std::string expected = "10 1 Home\n"
                                 "  4 0 Start\n"
                                 "    6 0 Go\n"
                                 "  4 1 Secret\n"
                                 "  5 2 [Second]\n" +
                                 Keys(1) +
                                 "1 2 TV\n"
                                 "  4 0 Main\n"
                                 "    7 0 Play (Currently selected)\n"
                                 "    6 2 Stop\n"
                                 "  5 1 [Hidden]\n" +
                                 Keys(1) +
                                 "2 3 [Radio]\n"
                                 "  4 0 Tuner\n"
                                 "    6 0 Tune\n" +
                                 Keys(1) + "3 4 Blank\n  4 0 Form\n" + Keys(1);
    EXPECT_EQ(Outline(tree.GetItems()), expected);
    // {1, 0, 1} is TV, then Main, then its second child, Stop; {1, 2} is the first key under TV,
    // Firm1, whose index is 3.
    EXPECT_EQ(tree.Find({1, 0, 1})->object, m_stop);
    EXPECT_EQ(tree.Find({1, 2})->object, m_tv->GetHardkey(3));
}

// The edited device or hard key is marked: the device with its own icons, the key with its
// icon.
TEST_F(LinkTargetTreeTest, MarksTheEditedDeviceOrKey) {
    // Each marked device gets its own icon, 11 to 14; a marked key gets 9, one above the plain key
    // icon 8.
    const struct {
        CModelObject* edited;
        Path path;
        int icon;
        const char* text;
    } cases[] = {{m_tv, {1}, 11, "TV (Currently selected)"},
                 {m_radio, {2}, 12, "[Radio] (Currently selected)"},
                 {m_blank, {3}, 13, "Blank (Currently selected)"},
                 {m_home, {0}, 14, "Home (Currently selected)"},
                 {m_tv->GetHardkey(5), {1, 4}, 9, "Volume + (Currently selected)"}};
    for (const auto& c : cases) {
        CActionDialogs::LinkRequest request;
        request.document = m_document.get();
        request.edited = c.edited;
        const CLinkTargetTree tree(request);
        const CTargetTreeItem* line = tree.Find(c.path);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->icon, c.icon);
        EXPECT_EQ(line->text, c.text);
    }
}

TEST_F(LinkTargetTreeTest, OkDecidesByTheLine) {
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    request.editedDevice = m_tv;
    CLinkTargetTree tree(request);
    CHardkey* firm1 = m_tv->GetHardkey(3);
    // The link type matches the kind of line: 0 for a button with its page, 1 for a hard key, 2
    // for a device alone, and -1 for a refused line with nothing filled in.
    const struct {
        Path selected;
        int linkType;
        CFolder* device;
        CFolderPage* page;
        CWidgetButton* button;
        CHardkey* key;
    } cases[] = {
        {{1}, 2, m_tv, nullptr, nullptr, nullptr},
        {{2}, 2, m_radio, nullptr, nullptr, nullptr},
        {{3}, 2, m_blank, nullptr, nullptr, nullptr},
        {{0}, 2, m_home, nullptr, nullptr, nullptr},
        {{1, 0, 1}, 0, m_tv, m_main, m_stop, nullptr},
        {{0, 0, 0}, 0, m_home, m_start, m_go, nullptr},
        {{1, 2}, 1, m_tv, nullptr, nullptr, firm1},
        {{1, 0, 0}, -1, nullptr, nullptr, nullptr, nullptr},
        {{1, 0}, -1, nullptr, nullptr, nullptr, nullptr},
        {{1, 1}, -1, nullptr, nullptr, nullptr, nullptr},
        {{}, -1, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selected));
        m_prompt.Clear();
        // Reset before each case so that a refused line can be seen to leave the remembered device
        // at m_blank.
        m_document->SetLastLinkTarget({m_blank, nullptr, nullptr, -1});
        CActionDialogs::LinkChoice choice;
        const bool accepted = c.linkType >= 0;
        EXPECT_EQ(tree.Accept(c.selected, m_prompt, choice), accepted);
        EXPECT_EQ(choice.linkType, c.linkType);
        EXPECT_EQ(choice.device, c.device);
        EXPECT_EQ(choice.page, c.page);
        EXPECT_EQ(choice.button, c.button);
        EXPECT_EQ(choice.hardkey, c.key);
        EXPECT_EQ(m_prompt.LastText(), accepted ? "" : NoTarget);
        // An accepted line stores its device, page, button and key index as the last link target.
        const CDocVorn::LinkTarget& last = m_document->GetLastLinkTarget();
        EXPECT_EQ(last.device, accepted ? c.device : m_blank);
        EXPECT_EQ(last.page, c.page);
        EXPECT_EQ(last.button, c.button);
        // Firm1 is stored by its key index, 3, which matches its index in the tree.
        EXPECT_EQ(last.keyIndex, c.key ? 3 : -1);
    }
}

// The edited device, the edited key and the system folder while it is edited cannot be
// linked to themselves.
TEST_F(LinkTargetTreeTest, RefusesTheEditedObject) {
    for (CModelObject* edited :
         {static_cast<CModelObject*>(m_tv), static_cast<CModelObject*>(m_home),
          static_cast<CModelObject*>(m_tv->GetHardkey(3))}) {
        CActionDialogs::LinkRequest request;
        request.document = m_document.get();
        request.edited = edited;
        const CLinkTargetTree tree(request);
        // Each object's own line: the system folder is {0}, TV is {1}, and key 3 (Firm1) is {1,
        // 2}.
        const Path path = edited == m_home ? Path{0} : edited == m_tv ? Path{1} : Path{1, 2};
        CActionDialogs::LinkChoice choice;
        // While the object is edited, its line gives a refusal, although with m_play edited, as in
        // OkDecidesByTheLine, {0} and {1} pass.
        EXPECT_FALSE(tree.Accept(path, m_prompt, choice));
        EXPECT_EQ(m_prompt.LastText(), NoTarget);
    }
}

// An edited link opens at its own target; a new one at the document's last link target.
TEST_F(LinkTargetTreeTest, PreselectsTheOwnOrTheLastTarget) {
    // The remembered target is Radio, Tuner, Tune, which is {2, 0, 0}; only a new link uses it.
    m_document->SetLastLinkTarget({m_radio, m_tuner, m_tune, -1});
    // In edit mode the preselected type picks the line: a button by device, page and button, a key
    // by its index, a device alone. Key index 0 is below the first listed key, 3, and Tune is not
    // on Main, so both give an empty path, as does type -1.
    const struct {
        bool editMode;
        int type;
        CDocVorn::LinkTarget target;
        Path path;
    } cases[] = {
        {false, -1, {}, {2, 0, 0}},
        {true, -1, {}, {}},
        {true, 0, {m_tv, m_main, m_stop, -1}, {1, 0, 1}},
        {true, 1, {m_tv, nullptr, nullptr, 5}, {1, 4}},
        {true, 2, {m_home, nullptr, nullptr, -1}, {0}},
        {true, 1, {m_tv, nullptr, nullptr, 0}, {}},
        {true, 0, {m_tv, m_main, m_tune, -1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        CActionDialogs::LinkRequest request;
        request.document = m_document.get();
        request.edited = m_play;
        request.editMode = c.editMode;
        request.preselectedType = c.type;
        request.preselected = c.target;
        EXPECT_EQ(CLinkTargetTree(request).GetPreselected(), c.path);
    }
    // A request with only the document is a new link, so the remembered target decides: key index
    // 4 is Firm2 at {1, 3}, and a bare device is its top line.
    const struct {
        CDocVorn::LinkTarget last;
        Path path;
    } remembered[] = {{{m_tv, nullptr, nullptr, 4}, {1, 3}},
                      {{m_blank, nullptr, nullptr, -1}, {3}}};
    for (const auto& r : remembered) {
        m_document->SetLastLinkTarget(r.last);
        CActionDialogs::LinkRequest request;
        request.document = m_document.get();
        EXPECT_EQ(CLinkTargetTree(request).GetPreselected(), r.path);
    }
}
