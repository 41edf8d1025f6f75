/*
 * Drives the document's save, save-as, merge and open commands against a temporary folder. A
 * scripted prompt answers every file dialog and message box, so each test first sets the user's
 * choices and then reads back the dialogs, texts, captions and status lines the command produced.
 * The fixture builds a two-device configuration marked modified, and it records every path the
 * document reports through its FileSaved signal. FileWithHeader packs a second, one-device
 * configuration under a chosen type header, and the parameterised merge cases feed it to
 * OnFileMerge to check refusals, questions and the resulting folder count.
 */
#include "AppContext.h"
#include "AppPaths.h"
#include "Compression.h"
#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "Factory.h"
#include "FactoryVorn.h"
#include "RecoveryCopies.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileCommands : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // TESSARO_HOME is set to the temporary directory for this test only; TearDown clears it so
        // no later test inherits a folder that has already been removed.
        qputenv("TESSARO_HOME", dir.path().toLocal8Bit());
        QDir().mkpath(dir.filePath("pictures"));
        // The document is reset, then filled with two devices whose bitmaps point at the pictures
        // folder made just above. Marking it modified gives OnFileSave something to write, since
        // an unmodified document saves nothing, as the first test shows.
        document.OnNewDocument();
        CConfigurationGenerator::Options options;
        options.bitmapFolder = Path("pictures");
        options.devices = 2;
        CConfigurationGenerator::Fill(document, options);
        document.SetModified(true);
        // Each FileSaved emission appends its path, so saved holds both the count and the order of
        // real writes; a save that writes nothing leaves it untouched.
        QObject::connect(&document, &CDocVorn::FileSaved,
                         [this](const QString& path) { saved.push_back(path.toStdString()); });
    }
    void TearDown() override { qunsetenv("TESSARO_HOME"); }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // A saved configuration whose archive carries the given type header.
    std::string FileWithHeader(const QString& name, const std::string& header) {
        // A separate document on the same context, so the fixture's document is not touched. It is
        // saved into its own work folder, and that folder is compressed under the header given,
        // which may be empty or name another type or version.
        CDocVorn other(app);
        CConfigurationGenerator::Options options;
        options.bitmapFolder = Path("pictures");
        options.devices = 1;
        CConfigurationGenerator::Fill(other, options);
        CFactoryVorn factory;
        factory.SetWorkFolder(Path("other-work"));
        EXPECT_TRUE(factory.SaveArchitecture(&other, 0, "", false));
        EXPECT_TRUE(CCompression::Compress(Path("other-work"), Path(name), header));
        return Path(name);
    }

    // Members are built in declaration order: dir, prompt and io must exist before app takes them,
    // and app before document; they are destroyed in reverse.
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    std::vector<std::string> saved;
};

} // namespace

TEST_F(FileCommands, ANewConfigurationAsksForANameAndSaves) {
    // The dialog is answered without an extension and the document adds .zcf, so "living room"
    // becomes "living room.zcf".
    prompt.ChooseFile(Path("living room"));
    ASSERT_TRUE(document.OnFileSave());
    ASSERT_EQ(prompt.GetFileDialogs().size(), 1u);
    EXPECT_EQ(prompt.GetFileDialogs()[0].proposedName, "Unnamed");
    EXPECT_EQ(prompt.GetFileDialogs()[0].filter,
              "Halvex Tessaro (ZT4700) Configuration Files (*.zcf)|*.zcf|");
    EXPECT_EQ(document.GetFileName(), Path("living room.zcf"));
    EXPECT_FALSE(document.GetModified());
    EXPECT_FALSE(document.IsNewDocument());
    EXPECT_EQ(saved, std::vector<std::string>{Path("living room.zcf")});
    // The status line shows the progress text during the save and is cleared to an empty string
    // afterwards.
    EXPECT_EQ(prompt.GetStatuses(), (std::vector<std::string>{"Saving...", ""}));
    // The saved archive reads back as type 9, the number the Type:009 header carries in the merge
    // and recovery cases.
    EXPECT_EQ(CFactory::GetDocumentType(Path("living room.zcf")), 9);

    // Saved once, a modified configuration is saved in place without a question.
    document.SetModified(true);
    // The dialog count stays at one after this second save, so no dialog opened and the name
    // chosen the first time was reused.
    ASSERT_TRUE(document.OnFileSave());
    EXPECT_EQ(prompt.GetFileDialogs().size(), 1u);
    // Unmodified, saving does nothing.
    EXPECT_TRUE(document.OnFileSave());
    // Two entries: the first save and the in-place save; the unmodified third call returns true
    // without writing.
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(FileCommands, NamesWithAGreaterThanSignAreRefused) {
    prompt.ChooseFile(Path("a>b.zcf"));
    // The refusal comes before anything is written: no file exists, the Save As caption is shown,
    // and the changes are still pending.
    EXPECT_FALSE(document.OnFileSaveas());
    EXPECT_EQ(prompt.LastText(), Path("a>b.zcf") + "\nThe above file name is invalid.");
    EXPECT_EQ(prompt.GetShown().back().caption, "Save As");
    EXPECT_FALSE(QFile::exists(dir.filePath("a>b.zcf")));
    EXPECT_TRUE(document.GetModified());
}

TEST_F(FileCommands, CancellingTheDialogSavesNothing) {
    // No file is scripted for the dialog, so it ends without a choice; the untitled name is kept
    // and no FileSaved signal fires.
    EXPECT_FALSE(document.OnFileSaveas());
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(document.GetFileName(), "Untitled0");
}

TEST_F(FileCommands, AFailedSaveTellsTheUserAndKeepsTheChanges) {
    // The folder does not exist, so the write fails. The message names the full path, and both the
    // modified flag and the untitled name are kept.
    prompt.ChooseFile(Path("no/such/folder/x.zcf"));
    EXPECT_FALSE(document.OnFileSave());
    EXPECT_EQ(prompt.LastText(),
              "Could not save the configuration file.\n" + Path("no/such/folder/x.zcf"));
    EXPECT_TRUE(document.GetModified());
    EXPECT_EQ(document.GetFileName(), "Untitled0");
}

TEST_F(FileCommands, ARecoveredConfigurationIsSavedUnderANewName) {
    // A recovered document has a real name and is not new, yet saving still opens the dialog,
    // proposing the recovery file's base name; the chosen path then replaces the recovery path and
    // clears the recovered flag.
    document.SetFileName(Path("RECOVERY/recovery.zcf"));
    document.SetNewDocument(false);
    document.SetRecovered(true);
    prompt.ChooseFile(Path("rescued.zcf"));
    ASSERT_TRUE(document.OnFileSave());
    EXPECT_EQ(prompt.GetFileDialogs().size(), 1u);
    EXPECT_EQ(prompt.GetFileDialogs()[0].proposedName, "recovery.zcf");
    EXPECT_FALSE(document.IsRecovered());
    EXPECT_EQ(document.GetFileName(), Path("rescued.zcf"));
}

TEST_F(FileCommands, RecoveryFilePacksAFolderWithTheTypeHeader) {
    CFactoryVorn factory;
    ASSERT_TRUE(factory.SaveArchitecture(&document, 0, "", true)); // into SIMULATOR
    // The packed file lands where CRecoveryCopies::PathFor maps the document's name, and its
    // archive-wide comment carries type 9, version 1.0.
    ASSERT_TRUE(document.CreateRecoveryFile(Path("SIMULATOR")));
    EXPECT_EQ(CCompression::GetGlobalComment(CRecoveryCopies::PathFor(document.GetFileName())),
              "Type:009\nVersion:001.000\n");
}

// Opening reads the archive in memory: the work folder, where a download keeps its files, is
// neither written nor emptied, and a file opens even where that folder cannot be made.
TEST_F(FileCommands, OpeningLeavesTheWorkFolderAlone) {
    const std::string path = Path("saved.zcf");
    // The file is written straight through the IO object, then a file is planted in the DATA
    // folder; if loading wrote into or emptied that folder, the listing below would differ.
    ASSERT_TRUE(io.Save(document, path));
    const QString data = QString::fromStdString(CAppPaths::Folder("DATA"));
    ASSERT_TRUE(QDir().mkpath(data));
    QFile download(data + "/zazadazudi.cf");
    ASSERT_TRUE(download.open(QIODevice::WriteOnly));
    download.write("device binary");
    download.close();

    CDocVorn opened(app);
    ASSERT_TRUE(io.Load(opened, path));
    EXPECT_EQ(opened.GetNrOfFolders(), document.GetNrOfFolders());
    // Hidden entries are listed too, so a dot-file left behind by the load would also fail the
    // comparison.
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"zazadazudi.cf"});

    ASSERT_TRUE(QDir(data).removeRecursively());
    // With a plain file at the folder's path, mkpath there would fail; the load must still succeed
    // and give the same folder count.
    QFile blocker(data); // a file where the folder would be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CDocVorn again(app);
    ASSERT_TRUE(io.Load(again, path));
    EXPECT_EQ(again.GetNrOfFolders(), document.GetNrOfFolders());
}

// One merge scenario. An empty text means no message box is expected, and the caption is checked
// only when text is set. merged is both the expected return of OnFileMerge and whether two folders
// are added.
struct MergeCase {
    const char* name;
    const char* file;
    const char* header;
    CPrompt::Answer answer;
    const char* text;
    const char* caption;
    bool merged;
};

class MergeChecks : public FileCommands, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergeChecks, RefuseOrAskAsTheHeaderSays) {
    const MergeCase& c = GetParam();
    const std::string path = FileWithHeader(c.file, c.header);
    const int before = document.GetNrOfFolders();
    prompt.ChooseFile(path);
    prompt.Reply(c.answer);
    EXPECT_EQ(document.OnFileMerge(), c.merged);
    ASSERT_FALSE(prompt.GetFileDialogs().empty());
    EXPECT_EQ(prompt.GetFileDialogs()[0].title, "Merge File with Active Configuration");
    // *c.text is the first character, so an empty string selects the branch that expects no
    // message at all.
    if (*c.text) {
        ASSERT_FALSE(prompt.GetShown().empty());
        EXPECT_EQ(prompt.GetShown()[0].text, c.text);
        EXPECT_EQ(prompt.GetShown()[0].caption, c.caption);
    } else {
        EXPECT_TRUE(prompt.GetShown().empty());
    }
    // The merged configuration's Home device and user device come in; its System device not.
    EXPECT_EQ(document.GetNrOfFolders(), before + (c.merged ? 2 : 0));
}

// Each case's name becomes the generated test's suffix, so names must be unique and use only
// letters, digits and underscores. notZcf shows the extension is checked too: a correct header in
// a .cfg file is still refused. Version 001.003 appears in the question as format 1.3, where No
// leaves the configuration as it was and Yes merges it; major version 002 is refused outright
// under its own caption.
INSTANTIATE_TEST_SUITE_P(
    Headers, MergeChecks,
    testing::Values(
        MergeCase{"same", "same.zcf", "Type:009\nVersion:001.000\n", CPrompt::Answer::Ok, "", "",
                  true},
        MergeCase{"notZcf", "other.cfg", "Type:009\nVersion:001.000\n", CPrompt::Answer::Ok,
                  "Merging file of this type is not supported by Halvex Tessaro. Please select "
                  "file of type *.zcf.",
                  "", false},
        MergeCase{"noHeader", "bare.zcf", "", CPrompt::Answer::Ok,
                  "Merging file of this type is not supported by Halvex Tessaro. Please select "
                  "file of type *.zcf.",
                  "", false},
        MergeCase{"otherType", "type5.zcf", "Type:005\nVersion:001.000\n", CPrompt::Answer::Ok,
                  "The file you are trying to merge is not an ZT4700 zcf. Merge is not allowed. "
                  "Please select a valid ZT4700 zcf file.",
                  "", false},
        MergeCase{"newerMajor", "v2.zcf", "Type:009\nVersion:002.000\n", CPrompt::Answer::Ok,
                  "The ZCF File you are trying to merge is not supported by this Editor. \n"
                  "Please install latest version of the Editor.",
                  "Incorrect Version of Editor", false},
        MergeCase{"newerMinorNo", "v13.zcf", "Type:009\nVersion:001.003\n", CPrompt::Answer::No,
                  "Warning: You are attempting to merge an ZCF format 1.3. Some features might "
                  "not be recognized by this version of Halvex Tessaro and might be lost when "
                  "merging.  Continue merge?",
                  "", false},
        MergeCase{"newerMinorYes", "v13.zcf", "Type:009\nVersion:001.003\n", CPrompt::Answer::Yes,
                  "Warning: You are attempting to merge an ZCF format 1.3. Some features might "
                  "not be recognized by this version of Halvex Tessaro and might be lost when "
                  "merging.  Continue merge?",
                  "", true}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });
