#include "Registry.h"
#include "SettingsFileBlock.h"
#include "SettingsFileEditor.h"
#include "TemporaryConfigHome.h"

#include <QByteArray>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// A settings group of its own per test, in the test program's settings file.
class RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        CTemporaryConfigHome::Use();
        static int group = 0;
        version = "registry-test-" + std::to_string(++group);
    }

    std::string version;
};

} // namespace

// The user edits the settings file while a program runs. The program's later writes keep
// every value it did not change: those it never writes, and those it writes back as it last
// saw them (a window left where it was); the values it did change are written.
TEST_F(RegistryTest, WritesKeepWhatTheUserEditedMeanwhile) {
    const CRegistry program(version);
    ASSERT_TRUE(program.Install(
        {{"Untouched", 1}, {"Rewritten", 1}, {"Changed", 1}, {"Port", std::string("/dev/ttyS0")}}));
    EXPECT_EQ(program.GetRegistryValue("Rewritten"), 1);
    EXPECT_EQ(program.GetRegistryText("Port"), "/dev/ttyS0");
    ASSERT_TRUE(program.SaveRegistryData("Layout", "program"));

    const CSettingsFileEditor user(program.GetFileName());
    user.Set(version, "Untouched", "7");
    user.Set(version, "Rewritten", "7");
    user.Set(version, "Changed", "7");
    user.Set(version, "Port", "/dev/serial/by-id/usb-remote");
    user.Set(version, "Layout", "@ByteArray(user)");
    user.Set(version, "Typed", "by hand");

    EXPECT_TRUE(program.SaveRegistryValue("Rewritten", 1));
    EXPECT_TRUE(program.SaveRegistryText("Port", "/dev/ttyS0"));
    EXPECT_TRUE(program.SaveRegistryData("Layout", "program"));
    EXPECT_TRUE(program.SaveRegistryValue("Changed", 2));
    EXPECT_TRUE(program.SaveRegistryText("New", "the program's"));

    const CRegistry later(version);
    EXPECT_EQ(later.GetRegistryValue("Untouched"), 7);
    EXPECT_EQ(later.GetRegistryValue("Rewritten"), 7);
    EXPECT_EQ(later.GetRegistryText("Port"), "/dev/serial/by-id/usb-remote");
    EXPECT_EQ(later.GetRegistryData("Layout"), QByteArray("user"));
    EXPECT_EQ(later.GetRegistryText("Typed"), "by hand");
    EXPECT_EQ(later.GetRegistryValue("Changed"), 2);
    EXPECT_EQ(later.GetRegistryText("New"), "the program's");
    // A value the program saw after the edit and then changes is its change.
    EXPECT_EQ(program.GetRegistryValue("Untouched"), 7);
    EXPECT_TRUE(program.SaveRegistryValue("Untouched", 1));
    EXPECT_EQ(CRegistry(version).GetRegistryValue("Untouched"), 1);
}

// A settings file that cannot be written: the install step stores nothing, the settings stay
// missing, and the reason names the path in the way. Once the way is clear it succeeds.
TEST_F(RegistryTest, AnInstallThatCannotWriteSaysWhyAndInstallsNothing) {
    using Kind = CSettingsFileBlock::Kind;
    const struct {
        Kind kind;
        const char* reason;
    } cases[] = {{Kind::FolderForFile, "\"%1\" is a folder, not a file"},
                 {Kind::FileForFolder, "\"%1\" is a file, not a folder"}};
    for (const auto& c : cases) {
        const CRegistry settings(version + (c.kind == Kind::FolderForFile ? "-a" : "-b"));
        std::string error;
        {
            const CSettingsFileBlock block(QString::fromStdString(settings.GetFileName()), c.kind);
            SCOPED_TRACE(block.GetBlocked().toStdString());
            EXPECT_FALSE(settings.Install({{"Welcome", 1}}, &error));
            EXPECT_EQ(error, QString(c.reason).arg(block.GetBlocked()).toStdString());
            EXPECT_FALSE(settings.IsInstalled());
            EXPECT_FALSE(settings.SaveRegistryValue("Welcome", 2));
            EXPECT_EQ(settings.GetRegistryValue("Welcome"), 0);
        }
        EXPECT_TRUE(settings.Install({{"Welcome", 1}}, &error)) << error;
        EXPECT_EQ(settings.GetRegistryValue("Welcome"), 1);
    }
}

// A window that shows the settings reads them again first: a value the user typed into the
// file while the program ran shows, not the one the store read before.
TEST_F(RegistryTest, ReloadShowsWhatTheUserEditedMeanwhile) {
    const CRegistry program(version);
    ASSERT_TRUE(program.Install({{"Grid Rows", 15}, {"Port", std::string("/dev/ttyS0")}}));
    EXPECT_EQ(program.GetRegistryValue("Grid Rows"), 15);
    EXPECT_EQ(program.GetRegistryText("Port"), "/dev/ttyS0");

    // Each edit changes the file's size: the store reads a file again when its size or time
    // changed, and two writes may fall within one tick of the file time.
    const CSettingsFileEditor user(program.GetFileName());
    user.Set(version, "Grid Rows", "131");
    user.Set(version, "Port", "/dev/serial/by-id/usb-remote");
    user.Set(version, "Typed", "by hand");
    program.Reload();
    EXPECT_EQ(program.GetRegistryValue("Grid Rows"), 131);
    EXPECT_EQ(program.GetRegistryText("Port"), "/dev/serial/by-id/usb-remote");
    EXPECT_TRUE(program.HasRegistryValue("Typed"));
    // What was read again counts as seen: writing it back changes nothing.
    user.Set(version, "Grid Rows", "32");
    EXPECT_TRUE(program.SaveRegistryValue("Grid Rows", 131));
    program.Reload();
    EXPECT_EQ(program.GetRegistryValue("Grid Rows"), 32);
}

// A group beside the Settings group shares its store: its values are its own even where a
// name is the same, and it is there exactly while the Settings group is installed.
TEST_F(RegistryTest, AGroupBesideTheSettingsKeepsItsOwnValues) {
    const CRegistry settings(version);
    const CRegistry beside = settings.Beside("Side List");
    EXPECT_FALSE(beside.IsInstalled());
    EXPECT_FALSE(beside.SaveRegistryText("File1", "/cfg/a.zcf"));
    EXPECT_FALSE(beside.HasRegistryValue("File1"));
    ASSERT_TRUE(settings.Install());
    EXPECT_TRUE(beside.IsInstalled());

    // The same value under the same name in both groups: each is written.
    ASSERT_TRUE(settings.SaveRegistryText("File1", "/cfg/a.zcf"));
    ASSERT_TRUE(beside.SaveRegistryText("File1", "/cfg/a.zcf"));
    ASSERT_TRUE(beside.SaveRegistryValue("Count", 3));
    const QSettings file(QString::fromStdString(settings.GetFileName()), QSettings::NativeFormat);
    const QString group = QString::fromStdString(version);
    EXPECT_EQ(file.value(group + "/Side List/File1").toString(), "/cfg/a.zcf");
    EXPECT_EQ(file.value(group + "/Settings/File1").toString(), "/cfg/a.zcf");
    EXPECT_EQ(CRegistry(version).Beside("Side List").GetRegistryValue("Count"), 3);
    EXPECT_FALSE(settings.HasRegistryValue("Count"));
}

// Removing takes a value the program stored out of the file; one it last saw missing and
// the user typed meanwhile stays, as a write of an unchanged value would leave it.
TEST_F(RegistryTest, RemovingKeepsWhatTheUserTypedMeanwhile) {
    const CRegistry program(version);
    EXPECT_FALSE(program.RemoveRegistryValue("Stored")) << "no settings yet";
    ASSERT_TRUE(program.Install());
    ASSERT_TRUE(program.SaveRegistryText("Stored", "the program's"));
    EXPECT_EQ(program.GetRegistryText("Typed"), "");

    CSettingsFileEditor(program.GetFileName()).Set(version, "Typed", "by hand");
    program.Reload();
    EXPECT_TRUE(program.RemoveRegistryValue("Stored"));
    EXPECT_TRUE(program.RemoveRegistryValue("Typed"));
    EXPECT_TRUE(program.RemoveRegistryValue("Never there"));

    const CRegistry later(version);
    EXPECT_FALSE(later.HasRegistryValue("Stored"));
    EXPECT_EQ(later.GetRegistryText("Typed"), "by hand");
    EXPECT_FALSE(later.HasRegistryValue("Never there"));
}
