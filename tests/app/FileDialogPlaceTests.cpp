#include "DocVorn.h"
#include "DocumentWindows.h"
#include "MainFrame.h"
#include "ModalDialogDriver.h"
#include "Registry.h"
#include "SampleEditorFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The sample configuration open from the test's folder, and other folders remembered in the
// settings as if an earlier run had saved and opened files there.
class FileDialogPlace : public CSampleEditorFixture {
protected:
    void SetUp() override {
        CSampleEditorFixture::SetUp();
        for (const char* folder : {"saved-before", "opened-before"})
            QDir(QString::fromStdString(Path(""))).mkpath(folder);
        registry->SaveRegistryText("File Save Path", Path("saved-before"));
        registry->SaveRegistryText("File Open Path", Path("opened-before"));
        registry->SaveRegistryText("Pack and Go Path", Path("saved-before"));
        prompt.Clear();
    }
    // The folder the sample configuration lies in.
    std::string OwnFolder() const {
        return QFileInfo(QString::fromStdString(Path("sample.zcf"))).absolutePath().toStdString();
    }
    // The dialog the command showed, cancelled.
    CPrompt::FileDialog Asked(const char* command) {
        prompt.Clear();
        prompt.ChooseFile("");
        Action(command)->trigger();
        QTest::qWait(10);
        EXPECT_EQ(prompt.GetFileDialogs().size(), 1u) << command;
        return prompt.GetFileDialogs().empty() ? CPrompt::FileDialog{} : prompt.GetFileDialogs()[0];
    }
};

} // namespace

// With a saved configuration active every file dialog about it starts in its folder, and the
// save dialogs offer its name.
TEST_F(FileDialogPlace, DialogsStartInTheConfigurationsFolder) {
    const struct {
        const char* command;
        const char* proposed;
    } cases[] = {
        {"saveAs", "sample.zcf"},
        {"open", ""},
        {"merge", ""},
        {"packAndGo", "sample"},
    };
    for (const auto& c : cases) {
        if (std::string(c.command) == "packAndGo")
            WhenModal([](QWidget& dialog) {
                if (auto* ok = dialog.findChild<QWidget*>("okButton"))
                    QTest::mouseClick(ok, Qt::LeftButton);
            });
        const CPrompt::FileDialog dialog = Asked(c.command);
        EXPECT_EQ(dialog.startFolder, OwnFolder()) << c.command;
        EXPECT_EQ(dialog.proposedName, c.proposed) << c.command;
    }
}

// A new configuration has no folder: its save starts where the last save succeeded, an open
// where the last open did; a folder that is gone is passed over for the home folder.
TEST_F(FileDialogPlace, WithoutAFolderOfItsOwnTheLastSuccessfulFolderIsUsed) {
    Action("new")->trigger();
    EXPECT_EQ(Asked("saveAs").startFolder, Path("saved-before"));
    EXPECT_EQ(Asked("saveAs").proposedName, "Unnamed");
    EXPECT_EQ(Asked("open").startFolder, Path("opened-before"));
    QDir(QString::fromStdString(Path("opened-before"))).removeRecursively();
    EXPECT_EQ(Asked("open").startFolder, "");
}

// Only an open that succeeded moves the open folder: a broken file chosen in another folder
// leaves it where it was.
TEST_F(FileDialogPlace, OnlyASuccessfulOpenIsRemembered) {
    QDir(QString::fromStdString(Path(""))).mkpath("broken");
    const std::string broken = Path("broken/cut.zcf");
    QFile file(QString::fromStdString(broken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 cut short");
    file.close();
    prompt.ChooseFile(broken);
    Action("open")->trigger();
    EXPECT_EQ(registry->GetRegistryText("File Open Path"), Path("opened-before"));
    EXPECT_NE(prompt.LastText().find("cut.zcf: a truncated ZIP archive"), std::string::npos)
        << prompt.LastText();

    QDir(QString::fromStdString(Path(""))).mkpath("good");
    ASSERT_TRUE(
        QFile::copy(TESSARO_SAMPLE_CONFIGURATION, QString::fromStdString(Path("good/other.zcf"))));
    prompt.ChooseFile(Path("good/other.zcf"));
    Action("open")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().GetDocuments().GetCount() == 2; }, 5000));
    EXPECT_EQ(registry->GetRegistryText("File Open Path"), Path("good"));
}

// The gallery's export and import start where the last of them succeeded.
TEST_F(FileDialogPlace, GalleryExchangeStartsWhereTheLastSucceeded) {
    QDir(QString::fromStdString(Path(""))).mkpath("shared");
    prompt.ChooseFile(Path("shared/house-style.gef"));
    Action("galleryExport")->trigger();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(Path("shared/house-style.gef"))))
        << prompt.LastText();
    EXPECT_EQ(Asked("galleryExport").startFolder, Path("shared"));
    EXPECT_EQ(Asked("galleryImport").startFolder, Path("shared"));
}
