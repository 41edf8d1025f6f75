/*
 * Tests the path editing commands take through CDocumentEdit: record an undo element, apply the
 * change, mark the document modified and tell the views through ViewsUpdate hints. Each test
 * starts from a Scene of devices, pages, buttons, a grouped frame and buttons whose actions point
 * at other objects. Helper functions record deletes and adds the way the canvas and the tree do.
 * The checks then read the model, the modified flag, the undo list and the collected CViewHint
 * values. Table-driven tests build a fresh document, scene and CDocumentEdit per case, and share
 * only the application context, its prompt and its selection.
 */
#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"
#include "TreeLineage.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using E = CUndoRedoElement;
using Change = CViewHint::Change;
using Subject = CViewHint::Subject;

// TV holds Main (Play, and Stop grouped with the Logo panel) and Extra (Link, which links to
// Play). Radio holds Tuner, whose Jump jumps to Extra and whose Power links to the TV device.
struct Scene {
    // Stop and Logo are first put on Main's widget list and only then marked GroupMember and added
    // to the frame, so each member sits both on the page and in the group. DeleteGroup depends on
    // this when it looks up the members' page indices.
    explicit Scene(CDocVorn& document) : doc(document) {
        CModelBuilder build(doc);
        tv = build.AddDevice("TV");
        main = build.AddPage(tv, "Main");
        extra = build.AddPage(tv, "Extra");
        radio = build.AddDevice("Radio");
        tuner = build.AddPage(radio, "Tuner");
        play = build.AddButton(main, "Play");
        stop = build.AddButton(main, "Stop");
        logo = new CWidgetPanel;
        logo->SetWidgetType(CWidget::TypePanel);
        main->AddWidget(logo);
        group = new CWidgetFrame;
        group->SetWidgetType(CWidget::TypeFrame);
        for (CWidget* member : {static_cast<CWidget*>(stop), static_cast<CWidget*>(logo)}) {
            member->SetGrouped(CWidget::GroupMember);
            group->AddWidget(member);
        }
        main->AddWidgetFrame(group);
        link = build.AddButton(extra, "Link");
        // Link's action targets Play on Main of TV. That is Play's only incoming link, which the
        // first test checks as IsLinked() == 1.
        link->AddAction(CModelBuilder::ButtonLink(tv, main, play));
        jump = build.AddButton(tuner, "Jump");
        // Jump targets the Extra page itself, so removing Extra must ask first and strip this
        // action.
        jump->AddAction(CModelBuilder::Jump(tv, extra));
        power = build.AddButton(tuner, "Power");
        // Power targets the TV device as a whole, not one of its pages or buttons.
        power->AddAction(CModelBuilder::DeviceLink(tv));
    }

    // The scene holds no ownership: these are plain pointers into doc's tree, created with new and
    // handed to the tree by the builder or by AddWidget.
    CDocVorn& doc;
    CFolderDevice* tv;
    CFolderPage* main;
    CFolderPage* extra;
    CFolderDevice* radio;
    CFolderPage* tuner;
    CWidgetButton* play;
    CWidgetButton* stop;
    CWidgetPanel* logo;
    CWidgetFrame* group;
    CWidgetButton* link;
    CWidgetButton* jump;
    CWidgetButton* power;
};

// The recordings of the editing commands, as the canvas and the tree make them.
void DeleteButton(CDocumentEdit& r, CFolderPage* page, CWidgetButton* button) {
    // The filling lambda comes first so it reads the button's index while the button is still on
    // the page. Undo then puts it back where it was: Link returns to index 0 on Extra, as the
    // first test checks.
    r.Record(
        103,
        [&](E& e) {
            e.SetWidgetButton(button);
            e.SetFolderPage(page);
            e.SetWidgetIndex(page->GetWidget(button));
        },
        [&] { r.TakeOut(*page, button); });
}

void DeleteGroup(CDocumentEdit& r, CFolderPage* page, CWidgetFrame* group) {
    // The indices are collected before Record because TakeOutGroup takes the members off the page.
    // For Scene's Main this gives {1, 2}: Play 0, Stop 1, Logo 2.
    std::vector<int> indices;
    for (int m = 0; m < group->GetNrOfWidgets(); ++m)
        indices.push_back(page->GetWidget(group->GetWidget(m)));
    r.Record(
        404,
        [&](E& e) {
            e.SetFolderPage(page);
            e.SetWidgetFrame(group);
            e.SetObjectIndices(indices);
        },
        [&] { r.TakeOutGroup(*page, group); });
}

void DeletePage(CDocumentEdit& r, CFolderDevice* device, CFolderPage* page) {
    // For Extra under TV the stored folder index is 1, the same index the dragged-page case writes
    // by hand.
    r.Record(
        202,
        [&](E& e) {
            e.SetFolderPage(page);
            e.SetFolderDevice(device);
            e.SetFolderIndex(device->GetFolderSet().GetFolderIndex(page));
        },
        [&] { r.TakeOut(*device, page); });
}

void DeleteDevice(CDocBase& document, CDocumentEdit& r, CFolderDevice* device) {
    // The document is passed separately because a device's position comes from the document's
    // top-level folder set. TV gives 0.
    r.Record(
        302,
        [&](E& e) {
            e.SetFolderDevice(device);
            e.SetFolderIndex(document.GetFolderSet().GetFolderIndex(device));
        },
        [&] { r.TakeOutTopLevel(device); });
}

CFolderPage* AddPage(CDocumentEdit& r, CFolderDevice* device) {
    // The page is made before Record so the filling lambda can name it and the caller gets it
    // back. The element stores only page and device, with no index, since AddFolder appends.
    auto* page = new CFolderPage;
    page->SetFolderType(CFolder::TypePage);
    r.Record(
        201,
        [&](E& e) {
            e.SetFolderPage(page);
            e.SetFolderDevice(device);
        },
        [&] { device->AddFolder(page); });
    return page;
}

CWidgetButton* NewButton(const std::string& label) {
    // The button belongs to no page yet; callers add it inside a recorded step.
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    button->SetLabel(label);
    return button;
}

class DocumentEdit : public testing::Test {
protected:
    // The scene is built during member initialisation, before SetUp connects, so the builder's
    // changes are never collected and tests can compare hints as exact sequences.
    void SetUp() override {
        QObject::connect(&doc, &CDocBase::ViewsUpdate,
                         [this](const CViewHint& hint) { hints.push_back(hint); });
    }
    // The selection belongs to the application context, so it is cleared while the documents it
    // may point into still exist.
    void TearDown() override { app.GetSelection().Clear(); }

    // Declaration order is construction order: app needs prompt and io, doc needs app, scene and
    // edit need doc.
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    Scene scene{doc};
    CDocumentEdit edit{doc};
    std::vector<CViewHint> hints;
};

} // namespace

// ---- The road: record, change, mark modified, notify ----

TEST_F(DocumentEdit, RecordingADeleteKeepsTheObjectAndItsCarriedLinksRight) {
    ASSERT_EQ(scene.play->IsLinked(), 1);
    DeleteButton(edit, scene.extra, scene.link);

    EXPECT_LT(scene.extra->GetWidget(scene.link), 0);
    EXPECT_EQ(scene.play->IsLinked(), 0); // the alias Link carries stops counting
    EXPECT_TRUE(doc.GetModified());
    EXPECT_TRUE(doc.CanUndo());
    // Exactly one hint follows a recorded delete: Removed for Link, with the page it left as its
    // container.
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], CViewHint(Change::Removed, scene.link));
    EXPECT_EQ(hints[0].GetContainer(), scene.extra);

    // Undo must restore both the position and the link count that the delete changed.
    doc.OnEditUndo();
    EXPECT_EQ(scene.extra->GetWidget(scene.link), 0);
    EXPECT_EQ(scene.play->IsLinked(), 1);
}

TEST_F(DocumentEdit, AnEditWithoutHistoryMarksTheDocumentAndTellsTheViews) {
    // Apply changes the model and sends the given hint, but adds no undo element, so CanUndo stays
    // false.
    edit.Apply([&] { scene.play->SetLabel("Start"); }, CViewHint(Change::Changed, scene.play));
    EXPECT_EQ(scene.play->GetLabel(), "Start");
    EXPECT_TRUE(doc.GetModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(hints, std::vector<CViewHint>{CViewHint(Change::Changed, scene.play)});
}

TEST_F(DocumentEdit, ZoomingIsRecordedWithoutMarkingTheDocumentModified) {
    // Zoom is undoable, yet it leaves the modified flag alone and sends a bare Zoomed hint that
    // names no object.
    edit.Record(
        450, [&](E& e) { e.SetZoomFactor(doc.GetZoomFactor()); }, [&] { doc.SetZoomFactor(2.0f); });
    EXPECT_FALSE(doc.GetModified());
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_EQ(hints, std::vector<CViewHint>{CViewHint(Change::Zoomed)});
}

// One row per kind of linked object; what labels the prompt text and the trace.
struct RemovalCase {
    const char* what;
    // Removes the linked object through the road; answers the button whose alias pointed at
    // it.
    std::function<CWidgetButton*(Scene&, CDocumentEdit&)> remove;
    std::function<bool(Scene&, CDocumentEdit&)> confirm;
};

// Taking out an object others link to removes those aliases: when the element holding it
// is dropped from a full undo list, no alias is left pointing at the destroyed object.
TEST_F(DocumentEdit, TakingOutALinkedObjectRemovesTheAliasesPointingAtIt) {
    const std::vector<RemovalCase> cases{
        {"button",
         [](Scene& s, CDocumentEdit& r) {
             DeleteButton(r, s.main, s.play);
             return s.link;
         },
         [](Scene& s, CDocumentEdit& r) { return r.ConfirmRemoval(s.play); }},
        {"page",
         [](Scene& s, CDocumentEdit& r) {
             DeletePage(r, s.tv, s.extra);
             return s.jump;
         },
         [](Scene& s, CDocumentEdit& r) { return r.ConfirmRemoval(s.extra); }},
        {"device",
         [](Scene& s, CDocumentEdit& r) {
             DeleteDevice(s.doc, r, s.tv);
             return s.power;
         },
         [](Scene& s, CDocumentEdit& r) { return r.ConfirmRemoval(s.tv); }},
    };
    // Each case gets its own document, scene and CDocumentEdit so one removal cannot affect the
    // next. The prompt is shared, so its history and queued answers are cleared first.
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDocVorn document(app);
        Scene s(document);
        CDocumentEdit road(document);
        prompt.Clear();
        // With No queued, ConfirmRemoval shows the question and returns false; with Yes it returns
        // true. The text names the object's kind twice.
        prompt.Reply(CPrompt::Answer::No);
        EXPECT_FALSE(c.confirm(s, road));
        EXPECT_EQ(prompt.LastText(), std::string("There are one or more buttons linked to this ") +
                                         c.what +
                                         "!\nThese links will be removed if you remove "
                                         "this " +
                                         c.what + "!\nDo you want to continue?");
        prompt.Reply(CPrompt::Answer::Yes);
        EXPECT_TRUE(c.confirm(s, road));

        // The returned button is the one whose action pointed at the removed object; zero actions
        // shows the alias went with it.
        CWidgetButton* source = c.remove(s, road);
        EXPECT_EQ(source->GetNrOfActions(), 0);
        // 1 delete plus 50 relabel steps gives 51 recorded elements, yet the undo list holds 50,
        // so the delete element has been dropped while the aliases it carried are already gone.
        for (int i = 0; i < 50; ++i) {
            road.Record(
                105, [&](E& e) { e.SetWidgetButton(s.jump); },
                [&] { s.jump->SetLabel(std::to_string(i)); });
        }
        EXPECT_EQ(document.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 50);
        source->RemoveAllActions();
    }
    // A group asks for its linked members; what nobody links to goes without a question.
    scene.jump->AddAction(CModelBuilder::ButtonLink(scene.tv, scene.main, scene.stop));
    prompt.Clear();
    prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(edit.ConfirmRemoval(scene.group));
    EXPECT_TRUE(edit.ConfirmRemoval(std::vector<CWidget*>{scene.logo, scene.jump}));
    EXPECT_TRUE(edit.ConfirmRemoval(scene.radio));
    EXPECT_EQ(prompt.GetShown().size(), 1u);
}

// ---- What the views learn ----

struct HintCase {
    const char* name;
    std::function<void(Scene&, CDocumentEdit&)> record;
    // What recording (and redoing) tells the views, and what undoing tells them.
    std::function<CViewHint(Scene&)> done;
    std::function<CViewHint(Scene&)> undone;
};

TEST_F(DocumentEdit, ViewsLearnWhatChangedAndWhichObject) {
    // Static because the case lambdas capture nothing, yet "page added" must hand the page it
    // creates to its done and undone lambdas.
    static CFolderPage* added = nullptr;
    const std::vector<HintCase> cases{
        {"page added", [](Scene& s, CDocumentEdit& r) { added = AddPage(r, s.tv); },
         [](Scene&) { return CViewHint(Change::Added, added); },
         [](Scene&) { return CViewHint(Change::Removed, added); }},
        {"button deleted", [](Scene& s, CDocumentEdit& r) { DeleteButton(r, s.tuner, s.jump); },
         [](Scene& s) { return CViewHint(Change::Removed, s.jump); },
         [](Scene& s) { return CViewHint(Change::Added, s.jump); }},
        {"group deleted", [](Scene& s, CDocumentEdit& r) { DeleteGroup(r, s.main, s.group); },
         [](Scene& s) { return CViewHint(Change::Removed, s.group); },
         [](Scene& s) { return CViewHint(Change::Added, s.group); }},
        {"label",
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 105,
                 [&](E& e) {
                     e.SetWidgetButton(s.play);
                     e.SetButtonLabel(s.play->GetLabel());
                 },
                 [&] { s.play->SetLabel("Start"); });
         },
         [](Scene& s) { return CViewHint(Change::Changed, s.play); },
         [](Scene& s) { return CViewHint(Change::Changed, s.play); }},
        {"stacking order",
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 500,
                 [&](E& e) {
                     e.SetFolderPage(s.main);
                     e.SetWidgetOrder(s.main->GetWidgetSet());
                 },
                 [&] { s.main->SetLastWidget(s.play); });
         },
         [](Scene& s) { return CViewHint(Change::Restacked, s.main); },
         [](Scene& s) { return CViewHint(Change::Restacked, s.main); }},
        {"time-outs",
         [](Scene& s, CDocumentEdit& r) {
             r.Record(
                 305, [](E&) {},
                 [&] {
                     CCFSettings settings = s.doc.GetSystemProperties().GetCCFSettings();
                     settings.SetLCDTimeOut(30);
                     s.doc.GetSystemProperties().SetCCFSettings(settings);
                 });
         },
         [](Scene&) { return CViewHint(Change::Settings); },
         [](Scene&) { return CViewHint(Change::Settings); }},
        {"page dragged to another device",
         [](Scene& s, CDocumentEdit& r) {
             // Index 1 is Extra's place under TV. The step takes it out there and appends it to
             // Radio.
             r.Record(
                 553,
                 [&](E& e) {
                     e.SetFolderPage(s.extra);
                     e.SetFolderDevice(s.tv);
                     e.SetFolderIndex(1);
                 },
                 [&] {
                     s.tv->RemoveFolder(1);
                     s.radio->AddFolder(s.extra, true);
                 });
         },
         [](Scene& s) { return CViewHint(Change::Moved, s.extra); },
         [](Scene& s) { return CViewHint(Change::Moved, s.extra); }},
    };
    // For every case the steps are record, undo and redo, and the views must hear exactly three
    // hints: done, undone, done.
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDocVorn document(app);
        Scene s(document);
        CDocumentEdit road(document);
        std::vector<CViewHint> told;
        QObject::connect(&document, &CDocBase::ViewsUpdate,
                         [&told](const CViewHint& hint) { told.push_back(hint); });
        c.record(s, road);
        // The containers are read after recording and after undoing. A dragged page reports Radio
        // first and TV after the undo.
        const CFolder* recordedIn = told.empty() ? nullptr : told.back().GetContainer();
        document.OnEditUndo();
        const CFolder* undoneIn = told.empty() ? nullptr : told.back().GetContainer();
        document.OnEditRedo();
        // Containers are compared below: a moved page stands elsewhere after each step.
        std::vector<std::pair<Change, CModelObject*>> what;
        for (const CViewHint& hint : told)
            what.emplace_back(hint.GetChange(), hint.GetObject());
        const CViewHint done = c.done(s);
        const CViewHint undone = c.undone(s);
        EXPECT_EQ(what, (std::vector<std::pair<Change, CModelObject*>>{
                            {done.GetChange(), done.GetObject()},
                            {undone.GetChange(), undone.GetObject()},
                            {done.GetChange(), done.GetObject()}}));
        if (std::string(c.name) == "page dragged to another device") {
            EXPECT_EQ(recordedIn, s.radio);
            EXPECT_EQ(undoneIn, s.tv);
        }
        if (std::string(c.name) == "page added") {
            // The undo hint of an added page says it is a page and that it left TV.
            ASSERT_EQ(told.size(), 3u);
            EXPECT_EQ(told[1].GetSubject(), Subject::Page);
            EXPECT_EQ(undoneIn, s.tv);
        }
    }
}

// FromCode turns a numeric refresh code and an object into a hint. The container is the object's
// parent (button to page, page to device, device to none), and code 0 falls back to Everything.
TEST(ViewHint, RefreshCodesAndBroadcastsTranslateIntoHints) {
    CFolderDevice device;
    CFolderPage page;
    // Stack objects joined by hand; they are taken apart again at the end in reverse order before
    // they go out of scope.
    device.AddFolder(&page, true);
    CWidgetButton button;
    page.AddWidget(&button);
    struct CodeCase {
        int code;
        CModelObject* object;
        Change change;
        Subject subject;
        CFolder* container;
    };
    const std::vector<CodeCase> cases{
        {CViewHint::DisplayCode, &button, Change::Display, Subject::Button, &page},
        {CViewHint::SelectedObjectCode, &button, Change::Changed, Subject::Button, &page},
        {CViewHint::PageCode, &page, Change::Changed, Subject::Page, &device},
        {CViewHint::DeviceCode, &device, Change::Changed, Subject::Device, nullptr},
        {CViewHint::SettingsCode, nullptr, Change::Settings, Subject::None, nullptr},
        {CViewHint::BorderCode, &page, Change::Border, Subject::None, nullptr},
        {CViewHint::GridCode, nullptr, Change::Grid, Subject::None, nullptr},
        {0, &page, Change::Everything, Subject::None, nullptr},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        const CViewHint hint = CViewHint::FromCode(c.code, c.object);
        EXPECT_EQ(hint.GetChange(), c.change);
        EXPECT_EQ(hint.GetSubject(), c.subject);
        EXPECT_EQ(hint.GetContainer(), c.container);
    }
    // A page code fills the page but leaves the widget empty.
    EXPECT_EQ(CViewHint::FromCode(CViewHint::PageCode, &page).GetPage(), &page);
    EXPECT_EQ(CViewHint::FromCode(CViewHint::PageCode, &page).GetWidget(), nullptr);
    page.RemoveWidget(0, RemoveMode::Detach);
    device.RemoveFolder(0);
}

// ---- References held outside the tree ----

namespace {

// Null, or an object of the document's tree.
bool NullOrInTree(const CModelDocument& document, const CModelObject* object) {
    // A null pointer passes, since a cleared reference cannot point at a destroyed object.
    return !object || CTreeLineage::IsInTree(document, object);
}

struct LeavingCase {
    const char* name;
    // Points the selection and the remembered targets at something, then takes it out of
    // the tree.
    std::function<void(Scene&, CDocumentEdit&, CCeSelection&)> run;
    // kindAfter is the selection's kind once the object has left the tree; jumpKept says whether
    // the last jump folder is still set.
    int kindAfter;
    bool jumpKept;
};

} // namespace

// Each case aims the selection, the last jump folder and the last link target at an object, then
// removes it by deleting or by undoing its insert. Afterwards every reference must be null or in
// the tree, and the link target fully reset.
TEST_F(DocumentEdit, ReferencesOutsideTheTreeForgetWhatLeavesIt) {
    const std::vector<LeavingCase> cases{
        {"deleting a button",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             selection.Set(CCeSelection::Button, &s.doc, s.main, s.play);
             s.doc.SetLastJumpFolder(s.main);
             s.doc.SetLastLinkTarget({s.tv, s.main, s.play, -1});
             DeleteButton(r, s.main, s.play);
         },
         CCeSelection::Page, true},
        {"deleting a group",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             selection.Set(CCeSelection::Group, &s.doc, s.main, s.stop);
             DeleteGroup(r, s.main, s.group);
         },
         CCeSelection::Page, true},
        {"deleting a page",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             selection.Set(CCeSelection::Button, &s.doc, s.extra, s.link);
             s.doc.SetLastJumpFolder(s.extra);
             s.doc.SetLastLinkTarget({s.tv, s.extra, s.link, -1});
             DeletePage(r, s.tv, s.extra);
         },
         CCeSelection::None, false},
        {"deleting a device",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             selection.Set(9, &s.doc, s.main, nullptr, s.tv);
             s.doc.SetLastJumpFolder(s.main);
             s.doc.SetLastLinkTarget({s.tv, nullptr, nullptr, 3});
             DeleteDevice(s.doc, r, s.tv);
         },
         CCeSelection::None, false},
        {"undoing a button insert",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             CWidgetButton* button = NewButton("New");
             r.Record(
                 101,
                 [&](E& e) {
                     e.SetWidgetButton(button);
                     e.SetFolderPage(s.tuner);
                 },
                 [&] { s.tuner->AddWidget(button); });
             selection.Set(CCeSelection::Button, &s.doc, s.tuner, button);
             s.doc.SetLastLinkTarget({s.radio, s.tuner, button, -1});
             s.doc.OnEditUndo();
         },
         CCeSelection::Page, true},
        {"undoing a page add",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             CFolderPage* page = AddPage(r, s.radio);
             selection.Set(CCeSelection::Page, &s.doc, page);
             s.doc.SetLastJumpFolder(page);
             s.doc.OnEditUndo();
         },
         CCeSelection::None, false},
        {"undoing a device add",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             auto* device = new CFolderDevice;
             device->SetFolderType(CFolder::TypeDevice);
             r.Record(
                 301, [&](E& e) { e.SetFolderDevice(device); }, [&] { s.doc.AddFolder(device); });
             selection.Set(9, &s.doc, nullptr, nullptr, device);
             s.doc.SetLastLinkTarget({device, nullptr, nullptr, 0});
             s.doc.OnEditUndo();
         },
         CCeSelection::None, true},
        {"undoing pasted objects",
         [](Scene& s, CDocumentEdit& r, CCeSelection& selection) {
             CWidgetButton* first = NewButton("First");
             CWidgetButton* second = NewButton("Second");
             r.Record(
                 406,
                 [&](E& e) {
                     e.SetFolderPage(s.tuner);
                     e.AddContainerWidget(first);
                     e.AddContainerWidget(second);
                 },
                 [&] {
                     s.tuner->AddWidget(first);
                     s.tuner->AddWidget(second);
                 });
             selection.Set(CCeSelection::Several, &s.doc, s.tuner, second);
             s.doc.OnEditUndo();
         },
         CCeSelection::Page, true},
    };
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDocVorn document(app);
        Scene s(document);
        CDocumentEdit road(document);
        // The jump folder starts at Tuner, which no case removes. Cases that leave it alone or aim
        // it at something that stays keep it (deleting a group, deleting a button with Main).
        // Cases aiming it at the page that leaves, or at Main while TV goes, end with none.
        document.SetLastJumpFolder(s.tuner);
        CCeSelection& selection = app.GetSelection();
        c.run(s, road, selection);

        EXPECT_EQ(selection.GetKind(), c.kindAfter);
        EXPECT_TRUE(NullOrInTree(document, selection.GetPage()));
        EXPECT_TRUE(NullOrInTree(document, selection.GetWidget()));
        EXPECT_TRUE(NullOrInTree(document, selection.GetFolder()));
        EXPECT_TRUE(NullOrInTree(document, document.GetLastJumpFolder()));
        EXPECT_EQ(document.GetLastJumpFolder() != nullptr, c.jumpKept);
        const CDocVorn::LinkTarget& link = document.GetLastLinkTarget();
        // The link target is reset in every case, including those that never set it.
        EXPECT_EQ(link.device, nullptr);
        EXPECT_EQ(link.page, nullptr);
        EXPECT_EQ(link.button, nullptr);
        EXPECT_EQ(link.keyIndex, -1);
        selection.Clear();
    }
}

// Merging drops the loaded configuration's System device; nothing may keep pointing into it.
TEST_F(DocumentEdit, MergingForgetsTheDroppedSystemDevice) {
    // The loaded configuration has a System device, whose page and button the selection and
    // loaded's remembered targets point at, plus an ordinary Amp device.
    CDocVorn loaded(app);
    CModelBuilder build(loaded);
    CFolderDevice* system = build.AddDevice("System", CFolder::TypeSystemDevice);
    CFolderPage* systemPage = build.AddPage(system, "System page");
    CWidgetButton* settings = build.AddButton(systemPage, "Settings");
    CFolderDevice* amp = build.AddDevice("Amp");
    CFolderPage* ampPage = build.AddPage(amp, "Main");
    app.GetSelection().Set(CCeSelection::Button, &loaded, systemPage, settings);
    loaded.SetLastJumpFolder(systemPage);
    loaded.SetLastLinkTarget({system, systemPage, settings, -1});

    // After the merge nothing points into the dropped System device. Amp follows TV and Radio as
    // folder 2 with its page, and the views get one Everything hint.
    doc.MergeLoadedDocument(loaded);
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::None);
    EXPECT_EQ(app.GetSelection().GetPage(), nullptr);
    EXPECT_EQ(loaded.GetLastJumpFolder(), nullptr);
    EXPECT_EQ(loaded.GetLastLinkTarget().button, nullptr);
    EXPECT_EQ(doc.GetFolder(2), amp);
    EXPECT_EQ(amp->GetFolder(0), ampPage);
    EXPECT_EQ(hints.back(), CViewHint(Change::Everything));
}
