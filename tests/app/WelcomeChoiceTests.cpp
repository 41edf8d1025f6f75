/*
 * Checks the welcome dialog's choice model without any window. It covers the action and path
 * Accept answers for each choice, how the file lists and their closing "More Files..." entry bound
 * the selection, how the file dialog is requested through a scripted prompt, and how the
 * show-at-start setting is read and stored. The fixture fills the recent and imported lists in a
 * settings group of the test's own. Make builds a fresh CWelcomeChoice over those lists and the
 * same prompt, so a later Make sees what an earlier one saved.
 */
#include "ImportedFileList.h"
#include "ProductRecord.h"
#include "RecentFileList.h"
#include "ScriptedPrompt.h"
#include "TempSettingsFixture.h"
#include "WelcomeChoice.h"

#include <QFileInfo>

namespace {

using Action = CWelcomeChoice::Result::Action;
using Choice = CWelcomeChoice::Choice;
using Kind = CWelcomeChoice::Kind;

// Two recent files and two imported ones.
class WelcomeChoiceTest : public CTempSettingsFixture {
protected:
    void SetUp() override {
        CTempSettingsFixture::SetUp();
        recent = std::make_unique<CRecentFileList>(*registry);
        imported = std::make_unique<CImportedFileList>(*registry);
        // Added older first, so newer heads each list, as the expected lists below show.
        for (const char* path : {"/cfg/older.zcf", "/cfg/newer.zcf"})
            recent->AddToRecentFileList(path);
        for (const char* path : {"/ccf/older.ccf", "/ccf/newer.ccf"})
            imported->AddImportedFile(path);
    }
    CWelcomeChoice Make() { return CWelcomeChoice(*registry, *recent, *imported, prompt); }

    std::unique_ptr<CRecentFileList> recent;
    std::unique_ptr<CImportedFileList> imported;
    // Shared by every Make; the file dialogs it records build up until Clear.
    CScriptedPrompt prompt;
};

} // namespace

TEST_F(WelcomeChoiceTest, EachChoiceGivesItsResult) {
    struct Case {
        const char* what;
        Choice choice;
        Kind kind;
        int index;
        Action action;
        std::string path;
    };
    // Index 0 is the newest file, since the lists put the latest addition first.
    const Case cases[] = {
        {"new standard", Choice::New, Kind::Standard, 0, Action::New, ""},
        {"new advanced", Choice::New, Kind::Advanced, 0, Action::New, ""},
        {"newest recent file", Choice::Open, Kind::Standard, 0, Action::Open, "/cfg/newer.zcf"},
        {"older recent file", Choice::Open, Kind::Standard, 1, Action::Open, "/cfg/older.zcf"},
        {"older imported file", Choice::Import, Kind::Standard, 1, Action::Import,
         "/ccf/older.ccf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWelcomeChoice choice = Make();
        choice.SetChoice(c.choice);
        choice.SetKind(c.kind);
        // New takes no file index, so none is set for it.
        if (c.choice != Choice::New) {
            ASSERT_TRUE(choice.SetIndex(c.choice, c.index));
        }
        const std::optional<CWelcomeChoice::Result> result = choice.Accept();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->action, c.action);
        EXPECT_EQ(result->path, c.path);
        if (c.action == Action::New) {
            EXPECT_EQ(result->kind, c.kind);
            // The next welcome offers the kind chosen last.
            EXPECT_EQ(Make().GetKind(), c.kind);
        }
    }
    // No case picks "More Files...", so no file dialog was asked for.
    EXPECT_TRUE(prompt.GetFileDialogs().empty());
    EXPECT_EQ(Make().Cancel().action, Action::Cancelled);
}

// The lists show the files and then "More Files..."; the selection cannot leave them, and
// with files to reopen the dialog starts on Open.
TEST_F(WelcomeChoiceTest, ListsEndWithMoreFilesAndStartWhereUseful) {
    CWelcomeChoice choice = Make();
    EXPECT_EQ(choice.GetChoice(), Choice::Open);
    EXPECT_EQ(choice.GetFiles(Choice::Open),
              (std::vector<std::string>{"/cfg/newer.zcf", "/cfg/older.zcf"}));
    EXPECT_EQ(choice.GetFiles(Choice::Import),
              (std::vector<std::string>{"/ccf/newer.ccf", "/ccf/older.ccf"}));
    EXPECT_FALSE(choice.IsMoreFiles(Choice::Open));
    // With two files, index 2 is "More Files..."; 3 is past the end and -1 is before it, and both
    // are refused.
    EXPECT_TRUE(choice.SetIndex(Choice::Open, 2));
    EXPECT_TRUE(choice.IsMoreFiles(Choice::Open));
    EXPECT_FALSE(choice.SetIndex(Choice::Open, 3));
    EXPECT_FALSE(choice.SetIndex(Choice::Import, -1));
    // The refused indexes leave the last accepted one in place.
    EXPECT_EQ(choice.GetIndex(Choice::Open), 2);

    recent->RemoveFromRecentFileList("/cfg/newer.zcf");
    recent->RemoveFromRecentFileList("/cfg/older.zcf");
    CWelcomeChoice empty = Make();
    // With no recent files to reopen, the dialog starts on New, and Open's only entry, index 0, is
    // "More Files...".
    EXPECT_EQ(empty.GetChoice(), Choice::New);
    EXPECT_TRUE(empty.IsMoreFiles(Choice::Open));
}

// "More Files..." asks for the file in the remembered folder with the model's filter; the
// folder of the chosen file is kept only once it has opened (by the opener), so neither a
// cancelled dialog nor a choice changes it. A remembered folder that is gone is passed over.
TEST_F(WelcomeChoiceTest, MoreFilesAsksInTheRememberedFolder) {
    const CProductRecord product = CProductRecord::ZT4700();
    struct Case {
        Choice choice;
        const char* folderSetting;
        std::string filter;
        Action action;
    };
    const Case cases[] = {
        {Choice::Open, "File Open Path", product.fileFilter, Action::Open},
        {Choice::Import, "Import Path", product.importFilter, Action::Import},
    };
    const std::string start =
        QFileInfo(QString::fromStdString(MakeFile("start/here/x"))).absolutePath().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderSetting);
        prompt.Clear();
        registry->SaveRegistryText(c.folderSetting, start);
        CWelcomeChoice choice = Make();
        choice.SetChoice(c.choice);
        // Index 2 lies past the two files, so Accept asks for a file through the prompt.
        ASSERT_TRUE(choice.SetIndex(c.choice, 2));

        // An empty answer counts as a cancelled dialog, and Accept then answers nothing.
        prompt.ChooseFile(""); // cancelled
        EXPECT_FALSE(choice.Accept());

        prompt.ChooseFile("/picked/folder/remote.file");
        const std::optional<CWelcomeChoice::Result> result = choice.Accept();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->action, c.action);
        EXPECT_EQ(result->path, "/picked/folder/remote.file");
        // Choosing a file leaves the remembered folder unchanged.
        EXPECT_EQ(registry->GetRegistryText(c.folderSetting), start);

        // One dialog for the cancelled try and one for the chosen file; both start in the
        // remembered folder.
        ASSERT_EQ(prompt.GetFileDialogs().size(), 2u);
        EXPECT_EQ(prompt.GetFileDialogs()[0].startFolder, start);
        EXPECT_EQ(prompt.GetFileDialogs()[0].filter, c.filter);

        registry->SaveRegistryText(c.folderSetting, "/no/such/folder");
        prompt.ChooseFile("");
        EXPECT_FALSE(choice.Accept());
        // A remembered folder that no longer exists gives the dialog an empty start folder.
        EXPECT_EQ(prompt.GetFileDialogs().back().startFolder, "");
    }
}

// The show-at-start box is read from and written to "VornWelcome", on OK and on Cancel;
// the start shows the dialog only while "Welcome" is on as well.
TEST_F(WelcomeChoiceTest, ShowAtStartBoxIsKept) {
    const struct {
        int welcome;
        int vornWelcome;
        bool shown;
    } starts[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    for (const auto& s : starts) {
        registry->SaveRegistryValue("Welcome", s.welcome);
        registry->SaveRegistryValue("VornWelcome", s.vornWelcome);
        EXPECT_EQ(CWelcomeChoice::ShowAtStart(*registry), s.shown);
        EXPECT_EQ(Make().GetShowAtStart(), s.vornWelcome == 1);
    }
    registry->SaveRegistryValue("VornWelcome", 1);
    // The box is stored on OK and on Cancel alike: first cleared, then set again through a Cancel.
    for (const bool ok : {true, false}) {
        CWelcomeChoice choice = Make();
        choice.SetShowAtStart(false);
        if (ok) {
            ASSERT_TRUE(choice.Accept());
        } else {
            choice.Cancel();
        }
        EXPECT_EQ(registry->GetRegistryValue("VornWelcome"), 0) << ok;
        choice.SetShowAtStart(true);
        choice.Cancel();
        EXPECT_EQ(registry->GetRegistryValue("VornWelcome"), 1) << ok;
    }
}
