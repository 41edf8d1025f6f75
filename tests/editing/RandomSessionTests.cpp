#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionListEdit.h"
#include "FolderDevice.h"
#include "FolderEditor.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "KeptAliases.h"
#include "LinkAudit.h"
#include "ModelDump.h"
#include "PageEditScene.h"
#include "UndoRedo.h"
#include "WidgetArranger.h"
#include "WidgetButton.h"
#include "WidgetClipboardCommands.h"
#include "WidgetInserter.h"
#include "WidgetMover.h"
#include "WidgetSelector.h"
#include "ZcfDocumentIO.h"

#include <QByteArray>
#include <QTemporaryDir>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

// A long editing session of random commands over two configurations, with runs of undo and
// redo and saves in between: after every step the link counts of both must equal a fresh
// count from their trees, each document saved and opened again must be the document, and
// its modified mark must be set whenever it differs from the file it was last saved to and
// clear whenever its history stands where it stood at the save (a document that equals its
// file after an edit and another edit reversing it stays marked, as its history is elsewhere).
// At the end undoing everything must give both first documents back, and redoing everything
// the last ones. The seed and the length can be set with TESSARO_SESSION_SEED,
// TESSARO_SESSION_STEPS and TESSARO_SESSION_SECONDS (a session then runs at least that
// long, seed after seed).
class RandomSession : public ::testing::Test {
protected:
    RandomSession() {
        qputenv("TESSARO_HOME", m_home.path().toLocal8Bit());
        app.SetClipboard(&clipboard);
        for (CDocVorn* d : {&a, &b}) {
            // Every step stays undoable, so that the whole session can be taken back.
            d->GetUndoRedo().SetMaxUndo(1 << 30);
            d->GetUndoRedo().SetMaxRedo(1 << 30);
            d->SetFileName(Path(d == &a ? "a.zcf" : "b.zcf"));
        }
        // Overview pages stand only on the System device of a file, which these documents
        // lack: here they are ordinary pages, as a file would give them back.
        for (CPageEditScene* scene : {&sceneA, &sceneB}) {
            scene->deviceOverview->SetFolderType(CFolder::TypePage);
            scene->pageOverview->SetFolderType(CFolder::TypePage);
        }
    }
    ~RandomSession() override {
        app.GetSelection().Clear();
        for (CDocVorn* d : {&a, &b})
            d->SetWindowClosing(true);
        qunsetenv("TESSARO_HOME");
    }

    std::string Path(const char* name) const { return m_home.filePath(name).toStdString(); }

    int Random(int below) {
        return below <= 0 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(m_random);
    }
    bool Chance(int percent) { return Random(100) < percent; }
    CDocVorn& AnyDocument() { return Chance(50) ? a : b; }

    // Every page of a document's tree.
    static std::vector<CFolderPage*> Pages(CDocVorn& d) {
        std::vector<CFolderPage*> pages;
        std::function<void(CFolder*)> walk = [&](CFolder* folder) {
            if (auto* page = dynamic_cast<CFolderPage*>(folder))
                pages.push_back(page);
            for (int f = 0; folder && f < folder->GetNrOfFolders(); ++f)
                walk(folder->GetFolder(f));
        };
        for (int f = 0; f < d.GetNrOfFolders(); ++f)
            walk(d.GetFolder(f));
        return pages;
    }
    CFolderPage* AnyPage(CDocVorn& d) {
        const std::vector<CFolderPage*> pages = Pages(d);
        return pages.empty() ? nullptr : pages[static_cast<std::size_t>(Random(int(pages.size())))];
    }
    // A click somewhere on a page of a document, now and then extending the selection.
    void Click(CDocVorn& d) {
        CFolderPage* page =
            Chance(70) && app.GetSelection().RefersTo(&d) && app.GetSelection().GetPage()
                ? app.GetSelection().GetPage()
                : AnyPage(d);
        if (!page)
            return;
        CWidget* widget = page->GetNrOfWidgets() > 0 && Chance(85)
                              ? page->GetWidget(Random(page->GetNrOfWidgets()))
                              : nullptr;
        const auto extend = static_cast<CWidgetSelector::Extend>(Random(3));
        selector(d).Click(*page, widget, extend);
    }
    CWidgetSelector& selector(CDocVorn& d) { return &d == &a ? m_selectorA : m_selectorB; }
    CFolder* AnyFolder(CDocVorn& d) {
        if (Chance(50))
            return AnyPage(d);
        return d.GetNrOfFolders() ? d.GetFolder(Random(d.GetNrOfFolders())) : nullptr;
    }
    void Answer() { prompt.Reply(Chance(60) ? CPrompt::Answer::Yes : CPrompt::Answer::No); }

    // One random command on the document the selection is in (or any).
    void Step() {
        CDocVorn& d = app.GetSelection().RefersTo(&b) ? b : a;
        CFolderPage* page = app.GetSelection().GetPage();
        const int choice = Random(25);
        Answer();
        switch (choice) {
        case 0:
        case 1:
        case 2:
        case 3:
            Click(AnyDocument());
            break;
        case 4:
            if (page && CWidgetInserter(d).CanInsert())
                CWidgetInserter(d).InsertButton(*page);
            break;
        case 5:
            if (page && CWidgetInserter(d).CanInsert())
                CWidgetInserter(d).InsertPanel(*page);
            break;
        case 6:
            if (CWidgetClipboardCommands(d).CanCopy())
                CWidgetClipboardCommands(d).Copy();
            break;
        case 7:
            if (CWidgetClipboardCommands(d).CanCut())
                CWidgetClipboardCommands(d).Cut();
            break;
        case 8:
            if (page && CWidgetClipboardCommands(d).CanPaste(page))
                CWidgetClipboardCommands(d).Paste(*page);
            break;
        case 9:
            if (CWidgetClipboardCommands(d).CanDelete())
                CWidgetClipboardCommands(d).Delete();
            break;
        case 10: {
            CWidgetArranger arranger(d);
            using Command = bool (CWidgetArranger::*)();
            const Command commands[] = {
                &CWidgetArranger::CenterVertically, &CWidgetArranger::CenterHorizontally,
                &CWidgetArranger::BringToFront,     &CWidgetArranger::BringForward,
                &CWidgetArranger::SendBackward,     &CWidgetArranger::SendToBack,
                &CWidgetArranger::Ungroup};
            (arranger.*commands[Random(7)])();
            break;
        }
        case 11:
            if (CWidgetArranger(d).CanGroup())
                CWidgetArranger(d).Group(selector(d));
            break;
        case 12: {
            const int dx = Random(41) - 20;
            const int dy = Random(41) - 20;
            CWidgetMover(d).MoveBy(dx, dy);
            break;
        }
        case 13:
            if (CWidget* widget = app.GetSelection().GetWidget()) {
                const int x = Random(200), y = Random(280);
                CWidgetMover(d).Resize(widget, {x, y, x + 1 + Random(80), y + 1 + Random(60)});
            }
            break;
        case 14:
        case 15: {
            CDocVorn& target = Chance(60) ? d : (&d == &a ? b : a);
            // One draw after the other: the order of a call's arguments is the compiler's.
            const int x = Random(220);
            const int y = Random(300);
            const bool copy = Chance(30);
            const bool alt = Chance(20);
            if (CFolderPage* onto = AnyPage(target))
                CWidgetMover(d).DropOnPage(target, *onto, {x, y}, copy, alt);
            break;
        }
        case 16:
            FolderStep(AnyDocument());
            break;
        case 17:
        case 18:
            UndoRun(AnyDocument(), true);
            break;
        case 19:
            UndoRun(AnyDocument(), false);
            break;
        case 20:
        case 21:
            ActionStep(AnyDocument());
            break;
        case 22:
            Save(AnyDocument());
            break;
        default:
            Click(d);
            break;
        }
        prompt.Clear();
    }

    void FolderStep(CDocVorn& d) {
        CFolderEditor editor(d);
        CFolder* folder = AnyFolder(d);
        switch (Random(9)) {
        case 0:
            editor.InsertDevice();
            break;
        case 1:
            if (auto* device =
                    dynamic_cast<CFolderDevice*>(d.GetFolder(Random(d.GetNrOfFolders())));
                device && CFolderEditor::CanInsertPage(device))
                editor.InsertPage(*device);
            break;
        case 2:
            if (CFolderEditor::CanDelete(folder))
                editor.Delete(folder);
            break;
        case 3:
            if (CFolderEditor::CanCopy(folder))
                editor.Copy(folder);
            break;
        case 4:
            if (editor.CanPaste(folder))
                editor.Paste(folder);
            break;
        case 5:
            if (CFolderEditor::CanMoveUp(folder))
                editor.MoveUp(folder);
            else if (CFolderEditor::CanMoveDown(folder))
                editor.MoveDown(folder);
            break;
        case 6:
            if (CFolderEditor::CanToggleHidden(folder))
                editor.ToggleHidden(folder);
            break;
        case 7: {
            CFolder* target = AnyFolder(d);
            if (CFolderEditor::CanDrop(folder, target, true))
                editor.MoveTo(folder, target);
            break;
        }
        default: {
            CDocVorn& other = &d == &a ? b : a;
            CFolder* target = AnyFolder(other);
            if (CFolderEditor::CanDrop(folder, target, false))
                CFolderEditor::CopyTo(folder, other, target);
            break;
        }
        }
    }

    // Any button, device or hard key of a document (null now and then, or when there is none).
    CModelObject* AnyActionOwner(CDocVorn& d) {
        CFolder* folder = AnyFolder(d);
        if (!folder)
            return nullptr;
        auto* page = dynamic_cast<CFolderPage*>(folder);
        if (page && page->GetNrOfWidgets() > 0 && Chance(70))
            return page->GetWidget(Random(page->GetNrOfWidgets()));
        if (folder->GetNrOfHardkeys() > 0 && Chance(40))
            return folder->GetHardkey(Random(folder->GetNrOfHardkeys()));
        return folder;
    }
    // A new action for the owner: a beep, a delay or an alias to anything of the document.
    // A device's own list gets no alias: these documents have no System device in front, so
    // a device may come to stand first, where deleting a target clears no links.
    std::unique_ptr<CAction> AnyAction(CDocVorn& d, const CModelObject* owner) {
        auto alias = std::make_unique<CActionAlias>();
        alias->SetActionType(CAction::TypeAlias);
        CModelObject* target =
            dynamic_cast<const CFolderDevice*>(owner) ? nullptr : AnyActionOwner(d);
        CFolderPage* page = dynamic_cast<CFolderPage*>(target);
        auto* button = dynamic_cast<CWidgetButton*>(target);
        if (button)
            page = button->GetParentFolder();
        auto* device = dynamic_cast<CFolderDevice*>(page ? page->GetParentFolder() : target);
        if (device && button) {
            alias->SetAliasType(CActionAlias::AliasButton);
            alias->SetWidgetButton(button);
        } else if (device && page) {
            alias->SetAliasType(CActionAlias::AliasJump);
        } else if (device) {
            alias->SetAliasType(CActionAlias::AliasDevice);
        } else if (Chance(50)) {
            auto beep = std::make_unique<CActionBeep>();
            beep->SetActionType(CAction::TypeBeep);
            beep->SetFrequency(200 + Random(7800));
            return beep;
        } else {
            auto delay = std::make_unique<CActionDelay>();
            delay->SetActionType(CAction::TypeDelay);
            delay->SetDelay(0.1f * static_cast<float>(1 + Random(320)));
            return delay;
        }
        alias->SetFolderDevice(device);
        alias->SetFolderPage(page);
        return alias;
    }
    // One edit of an action list or GID, as the action list page makes it.
    void ActionStep(CDocVorn& d) {
        CModelObject* owner = AnyActionOwner(d);
        CActionSet* actions = CKeptAliases::ActionListOf(owner);
        if (!actions)
            return;
        const int count = actions->GetNrOfActions();
        CActionListEdit edit(d);
        switch (Random(5)) {
        case 0:
            edit.Append(owner, AnyAction(d, owner));
            break;
        case 1:
            edit.Remove(owner, Random(count));
            break;
        case 2: {
            const int first = Random(count);
            edit.Exchange(owner, first, Random(count));
            break;
        }
        case 3: {
            const int index = Random(count);
            edit.Replace(owner, index, AnyAction(d, owner));
            break;
        }
        default: {
            const int gid = Random(8) - 1;
            edit.SetGID(owner, gid);
            break;
        }
        }
    }

    void UndoRun(CDocVorn& d, bool undo) {
        m_steppedHistory = &d;
        const int count = 1 + Random(6);
        for (int i = 0; i < count; ++i) {
            const auto before = Lengths(d);
            if (undo && d.CanUndo()) {
                d.OnEditUndo();
                // A declined undo puts its step back and drops the redo steps.
                if (Lengths(d).first == before.first)
                    Edited(d, before.first);
            } else if (!undo && d.CanRedo()) {
                d.OnEditRedo();
            }
        }
    }

    // The file menu's Save: the document in its file, as the file reads now.
    void Save(CDocVorn& d) {
        ASSERT_TRUE(d.SaveFile(false));
        m_saved[&d] = {Reopened(d.GetFileName()), Lengths(d).first, false};
    }
    std::string Reopened(const std::string& path) {
        CDocVorn opened(app);
        EXPECT_TRUE(io.Load(opened, path)) << path;
        return CModelDump::Of(opened);
    }
    // The lengths of both lists of a document's history.
    static std::pair<int, int> Lengths(CDocVorn& d) {
        return {d.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList),
                d.GetUndoRedo().GetNrOfElements(CUndoRedo::RedoList)};
    }
    // An edit made while the history stood before the saved state (at `steps` undo steps)
    // drops the redo steps that led there: the saved state is out of reach.
    void Edited(CDocVorn& d, int steps) {
        if (steps < m_saved[&d].steps)
            m_saved[&d].unreachable = true;
    }
    // After a step other than undo and redo, a history that changed was edited.
    void FollowHistory(CDocVorn& d, std::pair<int, int> before) {
        if (m_steppedHistory != &d && Lengths(d) != before)
            Edited(d, before.first);
    }
    // Each document, saved to a file of its own and opened again, is the document. Its
    // modified mark is set whenever it differs from the file it was saved to last, and clear
    // exactly while its history stands where it stood at the save. A state seen before (undo
    // and redo come back to states) was saved and opened already.
    void ExpectFilesAgree(int step) {
        for (CDocVorn* d : {&a, &b}) {
            const std::string where = "seed " + std::to_string(m_seed) + ", step " +
                                      std::to_string(step) + ", document " + (d == &a ? "a" : "b");
            const std::string now = CModelDump::Of(*d);
            if (m_reopened.insert(now).second) {
                const std::string probe = Path("probe.zcf");
                ASSERT_TRUE(io.Save(*d, probe));
                ASSERT_EQ(Reopened(probe), now) << where;
            }
            const SavedFile& saved = m_saved[d];
            const bool atSave = !saved.unreachable && Lengths(*d).first == saved.steps;
            if (now != saved.dump) {
                ASSERT_TRUE(d->GetModified()) << where << ": a change without the mark";
            }
            ASSERT_EQ(d->GetModified(), !atSave) << where;
        }
    }

    void ExpectLinksCounted(int step) {
        for (CDocVorn* d : {&a, &b}) {
            const std::vector<std::string> wrong = CLinkAudit::Mismatches(*d);
            ASSERT_TRUE(wrong.empty())
                << "seed " << m_seed << ", step " << step << ": " << wrong.front();
        }
    }

    void RunSession(unsigned seed, int steps) {
        m_seed = seed;
        m_random.seed(seed);
        const std::string firstA = CModelDump::Of(a), firstB = CModelDump::Of(b);
        for (CDocVorn* d : {&a, &b})
            ASSERT_NO_FATAL_FAILURE(Save(*d));
        for (int step = 0; step < steps; ++step) {
            const auto beforeA = Lengths(a), beforeB = Lengths(b);
            m_steppedHistory = nullptr;
            Step();
            FollowHistory(a, beforeA);
            FollowHistory(b, beforeB);
            ASSERT_NO_FATAL_FAILURE(ExpectLinksCounted(step));
            ASSERT_NO_FATAL_FAILURE(ExpectFilesAgree(step));
        }
        // Steps undone last are done again first, so that the whole history is one line.
        app.GetSelection().Clear();
        for (CDocVorn* d : {&a, &b}) {
            while (d->CanRedo())
                d->OnEditRedo();
        }
        const std::string lastA = CModelDump::Of(a), lastB = CModelDump::Of(b);
        for (CDocVorn* d : {&a, &b}) {
            while (d->CanUndo())
                d->OnEditUndo();
        }
        ASSERT_NO_FATAL_FAILURE(ExpectLinksCounted(steps));
        ASSERT_NO_FATAL_FAILURE(ExpectFilesAgree(steps));
        EXPECT_EQ(CModelDump::Of(a), firstA) << "seed " << seed;
        EXPECT_EQ(CModelDump::Of(b), firstB) << "seed " << seed;
        for (CDocVorn* d : {&a, &b}) {
            while (d->CanRedo())
                d->OnEditRedo();
        }
        EXPECT_EQ(CModelDump::Of(a), lastA) << "seed " << seed;
        EXPECT_EQ(CModelDump::Of(b), lastB) << "seed " << seed;
    }

    QTemporaryDir m_home;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CClipboard clipboard;
    CDocVorn a{app};
    CPageEditScene sceneA{a};
    CDocVorn b{app};
    CPageEditScene sceneB{b};
    CWidgetSelector m_selectorA{a};
    CWidgetSelector m_selectorB{b};
    std::mt19937 m_random;
    unsigned m_seed = 0;
    // What each document's file holds, as opened again, the length of its undo list at the
    // save, and whether the history can still come back to that state; the states saved and
    // opened so far.
    struct SavedFile {
        std::string dump;
        int steps = 0;
        bool unreachable = false;
    };
    std::map<const CDocVorn*, SavedFile> m_saved;
    // The document whose history the step undid or redid, if any.
    const CDocVorn* m_steppedHistory = nullptr;
    std::set<std::string> m_reopened;
};

// Under the leak checker: whether memory was lost since the last check (the checker prints
// what); false elsewhere.
bool LeakedSinceLastCheck() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

int Setting(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

TEST_F(RandomSession, UndoingEverythingGivesTheFirstDocumentsBack) {
    const unsigned seed = static_cast<unsigned>(Setting("TESSARO_SESSION_SEED", 20261213));
    RunSession(seed, Setting("TESSARO_SESSION_STEPS", 3000));
}

// A long run: seed after seed, each in fresh documents, until the time is up.
TEST(RandomSessions, RunForTheirTime) {
    const int seconds = Setting("TESSARO_SESSION_SECONDS", 0);
    if (seconds <= 0)
        GTEST_SKIP() << "TESSARO_SESSION_SECONDS is not set";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    unsigned seed = static_cast<unsigned>(Setting("TESSARO_SESSION_SEED", 1));
    while (std::chrono::steady_clock::now() < end && !::testing::Test::HasFailure()) {
        {
            struct Run : RandomSession {
                void TestBody() override {}
                void Go(unsigned s, int steps) { RunSession(s, steps); }
            } run;
            run.Go(seed, Setting("TESSARO_SESSION_STEPS", 3000));
        }
        // Whatever a session left behind is found with the seed that made it.
        EXPECT_FALSE(LeakedSinceLastCheck()) << "seed " << seed;
        ++seed;
    }
}

} // namespace
