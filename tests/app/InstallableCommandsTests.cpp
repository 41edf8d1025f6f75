#include "Compression.h"
#include "DlgInstallerTexts.h"
#include "DocVorn.h"
#include "InstallableCommands.h"
#include "MainFrame.h"
#include "ModalDialogDriver.h"
#include "Registry.h"
#include "SampleEditorFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types the texts into the installer texts dialog as a user would and presses OK.
void WhenTextsAsked(const QString& distributor, const QString& comments) {
    WhenModal(
        [distributor, comments](QWidget& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("distributorEdit"), distributor);
            auto* edit = dialog.findChild<QPlainTextEdit*>("commentsEdit");
            const QStringList lines = comments.split('\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(edit, Qt::Key_Return);
                QTest::keyClicks(edit, lines[i]);
            }
            QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        },
        "installerTextsDialog");
}

// What the installer says of itself.
std::string ListInstaller(const std::string& installer) {
    QProcess process;
    process.start(QString::fromStdString(installer), {"--list"});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// The section table of an ELF file as readelf lists it.
std::string Sections(const std::string& file) {
    QProcess readelf;
    readelf.start("readelf", {"--section-headers", "--wide", QString::fromStdString(file)});
    EXPECT_TRUE(readelf.waitForFinished(60000));
    EXPECT_EQ(readelf.exitCode(), 0) << readelf.readAllStandardError().toStdString();
    return readelf.readAllStandardOutput().toStdString();
}

bool Exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

class InstallableCommands : public CSampleEditorFixture {
protected:
    void SetUp() override {
        CSampleEditorFixture::SetUp();
        // The build's stripped copy of the installer program, a shipped file beside the test
        // program as beside the editor.
        ASSERT_EQ(CInstallableBuilder::DefaultInstallerProgram(),
                  QFileInfo(TESSARO_INSTALLER_PROGRAM).absolutePath().toStdString() + "/" +
                      CInstallableBuilder::StrippedInstaller);
    }

    // The sample configuration saved as another model's file.
    std::string OtherModelFile() {
        const std::string unpacked = Path("unpacked");
        QDir().mkpath(QString::fromStdString(unpacked));
        const std::string other = Path("other.zcf");
        EXPECT_TRUE(CCompression::Extract(Path("sample.zcf"), unpacked, nullptr));
        EXPECT_TRUE(CCompression::Compress(unpacked, other, "Type:005\nVersion:001.000\n"));
        return other;
    }
};

// Make EXE: a configuration file chosen, the texts typed, an output name without extension;
// the installer is that name, executable, and carries the file and the texts behind the
// installer program stripped of its symbols and debug information, which the build's own
// program carries and which would make every installer many times larger.
TEST_F(InstallableCommands, MakeExeWritesAWorkingInstaller) {
    ASSERT_TRUE(Action("makeExe")->isEnabled());
    const std::string installer = Path("living-room");
    prompt.ChooseFile(Path("sample.zcf"));
    prompt.ChooseFile(installer);
    WhenTextsAsked("Corner Shop", "For the living room");
    Action("makeExe")->trigger();

    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
    ASSERT_EQ(prompt.GetFileDialogs().size(), 2u);
    const CPrompt::FileDialog& open = prompt.GetFileDialogs()[0];
    EXPECT_EQ(open.filter, "Configuration Files (*.zcf)|*.zcf|");
    const CPrompt::FileDialog& save = prompt.GetFileDialogs()[1];
    EXPECT_EQ(save.title, "Save Halvex Tessaro CF as .EXE file");
    EXPECT_EQ(save.filter, "Executable Files (*.exe)|*.exe||");
    EXPECT_EQ(save.defaultExtension, "");

    ASSERT_TRUE(Exists(installer));
    EXPECT_FALSE(Exists(installer + ".exe"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(installer)).isExecutable());
    const std::string list = ListInstaller(installer);
    EXPECT_NE(list.find("Configuration: sample.zcf\n"), std::string::npos) << list;
    EXPECT_NE(list.find("Distributor: Corner Shop\n"), std::string::npos) << list;
    EXPECT_NE(list.find("Comments: For the living room\n"), std::string::npos) << list;
    const std::string sections = Sections(installer);
    EXPECT_EQ(sections.find(".symtab"), std::string::npos) << sections;
    EXPECT_EQ(sections.find(".debug_info"), std::string::npos) << sections;
    EXPECT_LT(QFileInfo(QString::fromStdString(installer)).size(),
              QFileInfo(TESSARO_INSTALLER_PROGRAM).size());
    EXPECT_EQ(registry->GetRegistryText("Make Exe Path"),
              QFileInfo(QString::fromStdString(installer)).absolutePath().toStdString());
    EXPECT_EQ(registry->GetRegistryText("File Open Path"),
              QFileInfo(QString::fromStdString(Path("sample.zcf"))).absolutePath().toStdString());
}

// Every failure shows its message and leaves no output: another model's file is refused before
// the texts are asked, an output folder that does not exist after.
TEST_F(InstallableCommands, MakeExeFailuresLeaveNoOutput) {
    struct Case {
        const char* name;
        std::string source;
        std::string target;
        bool textsAsked;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"other model", OtherModelFile(), Path("out1"), false, CInstallableBuilder::WrongModelText},
        {"missing folder", Path("sample.zcf"), Path("no-such-folder/out2"), true, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        prompt.ChooseFile(c.source);
        if (c.textsAsked) {
            prompt.ChooseFile(c.target);
            WhenTextsAsked("Shop", "");
        }
        Action("makeExe")->trigger();
        EXPECT_EQ(prompt.GetFileDialogs().size(), c.textsAsked ? 2u : 1u);
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_NE(prompt.LastText().find(c.message), std::string::npos) << prompt.LastText();
        EXPECT_FALSE(Exists(c.target));
    }
}

// Pack-and-Go builds the installer of the open configuration, saving its changes first so
// that the installer carries them; it needs an open configuration.
TEST_F(InstallableCommands, PackAndGoOfTheOpenConfiguration) {
    ASSERT_TRUE(Action("packAndGo")->isEnabled());
    document->SetModified(true);
    const std::string installer = Path("packed");
    prompt.ChooseFile(installer);
    WhenTextsAsked("Corner Shop", "Two lines\nof comments");
    Action("packAndGo")->trigger();

    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
    EXPECT_FALSE(document->GetModified());
    ASSERT_EQ(prompt.GetFileDialogs().size(), 1u);
    EXPECT_EQ(prompt.GetFileDialogs()[0].title, "Pack-and-Go");
    EXPECT_EQ(prompt.GetFileDialogs()[0].proposedName, "sample");
    ASSERT_TRUE(Exists(installer));
    const std::string list = ListInstaller(installer);
    EXPECT_NE(list.find("Configuration: sample.zcf\n"), std::string::npos) << list;
    EXPECT_NE(list.find("Distributor: Corner Shop\n"), std::string::npos) << list;
    EXPECT_NE(list.find("of comments"), std::string::npos) << list;
    EXPECT_EQ(registry->GetRegistryText("Pack and Go Path"),
              QFileInfo(QString::fromStdString(installer)).absolutePath().toStdString());

    // Cancelling the texts builds nothing.
    prompt.Clear();
    WhenModal([](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    Action("packAndGo")->trigger();
    EXPECT_TRUE(prompt.GetFileDialogs().empty());

    // With no configuration open only Make EXE is left.
    Action("close")->trigger();
    EXPECT_FALSE(Action("packAndGo")->isEnabled());
    EXPECT_TRUE(Action("makeExe")->isEnabled());
}

// A picture of the texts dialog for a person to look at, when TESSARO_SCREENSHOT_DIR is set.
TEST(InstallerTextsScreenshot, TextsDialog) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    CDlgInstallerTexts dialog(CInstallableCommands::PackAndGoCaption);
    dialog.findChild<QLineEdit*>("distributorEdit")->setText("Corner Shop, High Street");
    dialog.findChild<QPlainTextEdit*>("commentsEdit")
        ->setPlainText("For the living room.\nPress Home to start.");
    dialog.show();
    QTest::qWait(50);
    EXPECT_TRUE(dialog.grab().save(folder + "/installer-texts.png"));
}

} // namespace
