/*
 * Round-trips configurations through the packed file format: a generated document is saved, loaded
 * into a second document and saved again, and the two document texts and the two sets of packed
 * bitmap files must match. Further tests check that link counts survive a load, that an owner's
 * actions and its special action (GID) are both kept, and that a save into a folder that does not
 * exist fails and leaves an existing file alone. Each test runs in its own temporary folder, which
 * SetUp also exports as the home folder through an environment variable, so the reader's DATA
 * folder falls inside it. Every save and every load uses a fresh factory.
 */
#include "ActionIRCode.h"
#include "AppContext.h"
#include "Compression.h"
#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Folder.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "ScriptedPrompt.h"
#include "TestActions.h"
#include "WidgetButton.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RoundTrip : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // TearDown unsets the variable again, so no later test sees a home folder that was deleted
        // with this fixture.
        qputenv("TESSARO_HOME", dir.path().toLocal8Bit());
        // The tests hand this folder to the configuration generator as its bitmap folder, so it
        // has to exist before any Fill.
        QDir().mkpath(dir.filePath("pictures"));
    }
    void TearDown() override { qunsetenv("TESSARO_HOME"); }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // Saves the document into a ZCF file.
    std::string Save(CDocVorn& document, const QString& work, const QString& file) {
        // A fresh factory per save, each with its own work folder, so the two saves of a round
        // trip share no leftovers; format 1 packs into the named file.
        CFactoryVorn factory;
        factory.SetWorkFolder(Path(work));
        EXPECT_TRUE(factory.SaveArchitecture(&document, 1, Path(file), false));
        // The text of the document this save produced, kept so that two saves can be compared.
        return factory.GetDocumentText();
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Where two texts first differ, with some context, for a readable failure.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        // Stops at the first mismatching byte or at the end of the shorter text; for a difference
        // at 500 the excerpts are bytes 420 to 619 of each, and for one at 30 they start at 0.
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        const std::size_t from = at > 80 ? at - 80 : 0;
        return "at " + std::to_string(at) + ":\n--- first\n" + a.substr(from, 200) +
               "\n--- second\n" + b.substr(from, 200);
    }

    // Fields are built in declaration order, so prompt and io exist before app refers to them; the
    // context has no trace log.
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
};

} // namespace

TEST_F(RoundTrip, WriteReadWriteGivesTheSameDocument) {
    CDocVorn original(app);
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Path("pictures");
    options.devices = 4;
    CConfigurationGenerator::Fill(original, options);
    original.SetProtected(true);
    // The first save's text is kept to compare with the text of a save made from the loaded copy.
    const std::string first = Save(original, "work1", "first.zcf");

    CDocVorn loaded(app);
    loaded.SetFileName(Path("first.zcf"));
    CFactoryVorn reader;
    ASSERT_TRUE(reader.LoadArchitecture(&loaded));
    // Checking the folder count first turns a load that lost folders into a short message instead
    // of a long text difference.
    ASSERT_EQ(loaded.GetNrOfFolders(), original.GetNrOfFolders());
    const std::string second = Save(loaded, "work2", "second.zcf");
    // ASSERT_TRUE on == rather than ASSERT_EQ, so a failure prints only the excerpt around the
    // first difference and not both whole documents.
    ASSERT_TRUE(first == second) << FirstDifference(first, second);

    ASSERT_TRUE(CCompression::Extract(Path("first.zcf"), Path("unpacked1"), nullptr));
    ASSERT_TRUE(CCompression::Extract(Path("second.zcf"), Path("unpacked2"), nullptr));
    // The pictures are compared in the unpacked archives: the same file names in the same order,
    // then the same bytes for each name. An empty list would make that comparison say nothing,
    // hence the check that follows.
    const QStringList pictures = QDir(dir.filePath("unpacked1/Bitmaps")).entryList(QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_EQ(QDir(dir.filePath("unpacked2/Bitmaps")).entryList(QDir::Files), pictures);
    for (const QString& name : pictures)
        EXPECT_EQ(Read(dir.filePath("unpacked1/Bitmaps/" + name)),
                  Read(dir.filePath("unpacked2/Bitmaps/" + name)))
            << name.toStdString();
    // The reader's work folder is emptied again.
    EXPECT_TRUE(QDir(dir.filePath("DATA")).isEmpty());
}

// The counts IsLinked reports, which aliases raise, must come out the same after a load for every
// top-level folder and for each folder within it.
TEST_F(RoundTrip, LinksCountTheSameAfterReading) {
    CDocVorn original(app);
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Path("pictures");
    CConfigurationGenerator::Fill(original, options);
    Save(original, "work1", "first.zcf");
    CDocVorn loaded(app);
    loaded.SetFileName(Path("first.zcf"));
    CFactoryVorn reader;
    ASSERT_TRUE(reader.LoadArchitecture(&loaded));
    for (int f = 0; f < original.GetNrOfFolders(); ++f) {
        CFolder* a = original.GetFolder(f);
        CFolder* b = loaded.GetFolder(f);
        EXPECT_EQ(a->IsLinked(), b->IsLinked()) << a->GetFolderName();
        for (int p = 0; p < a->GetNrOfFolders(); ++p)
            EXPECT_EQ(a->GetFolder(p)->IsLinked(), b->GetFolder(p)->IsLinked())
                << a->GetFolder(p)->GetFolderName();
    }
}

// A special action (a GID) takes the place of a button's, a key's or a device's actions, but
// the actions stay theirs: a file keeps both, so that going back to the actions finds them.
TEST_F(RoundTrip, ActionsBehindASpecialActionAreKept) {
    CDocVorn original(app);
    CModelBuilder build(original);
    CFolderDevice* tv = build.AddDevice("TV");
    CWidgetButton* setup = build.AddButton(build.AddPage(tv, "Main"), "Setup");
    setup->AddAction(CTestActions::Beep(15.0f));
    setup->SetGID(0x502);
    CHardkey* channel = tv->GetHardkey(5);
    channel->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, "Ch+"));
    channel->SetGID(0x405);
    tv->AddAction(CTestActions::Delay(1.5f));
    tv->SetGID(0x301);
    Save(original, "work1", "first.zcf");

    CDocVorn loaded(app);
    loaded.SetFileName(Path("first.zcf"));
    CFactoryVorn reader;
    ASSERT_TRUE(reader.LoadArchitecture(&loaded));
    // The builder added the TV last, so in the loaded copy it is the folder at the original's
    // count less one.
    CFolder* device = loaded.GetFolder(original.GetNrOfFolders() - 1);
    ASSERT_EQ(device->GetFolderName(), "TV");
    // The GID did not take the place of the device's action: both are read back, the GID and one
    // action.
    EXPECT_EQ(dynamic_cast<CFolderDevice*>(device)->GetGID(), 0x301);
    EXPECT_EQ(dynamic_cast<CFolderDevice*>(device)->GetNrOfActions(), 1);
    auto* button = dynamic_cast<CWidgetButton*>(
        dynamic_cast<CFolderPage*>(device->GetFolder(0))->GetWidget(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetGID(), 0x502);
    EXPECT_EQ(button->GetNrOfActions(), 1);
    const CHardkey* key = device->GetHardkey(5);
    EXPECT_EQ(key->GetGID(), 0x405);
    ASSERT_EQ(key->GetNrOfActions(), 1);
    // The key's remaining action is still the IR code it had, recognised by its label.
    EXPECT_EQ(dynamic_cast<const CActionIRCode*>(key->GetAction(0))->GetLabel(), "Ch+");
}

// The target lies in a folder that does not exist, so the pack must fail; keep.zcf, written
// beforehand one level up, must still hold its old bytes.
TEST_F(RoundTrip, ASaveThatCannotBePackedFailsAndKeepsTheOldFile) {
    CDocVorn document(app);
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Path("pictures");
    CConfigurationGenerator::Fill(document, options);
    QFile old(dir.filePath("keep.zcf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous content");
    old.close();
    CFactoryVorn factory;
    factory.SetWorkFolder(Path("work"));
    EXPECT_FALSE(factory.SaveArchitecture(&document, 1, Path("missing/keep.zcf"), false));
    EXPECT_EQ(Read(dir.filePath("keep.zcf")), "previous content");
}
