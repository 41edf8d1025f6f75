#include "DlgWelcome.h"
#include "FrameVorn.h"
#include "GalleryWindow.h"
#include "ImportedFileList.h"
#include "MainFrame.h"
#include "ManualViewer.h"
#include "ModalDialogDriver.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "RecentFileList.h"
#include "SampleEditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

// The pictures of the user manual (docs/manual/images), taken from the real windows with the
// sample configuration open. Written when TESSARO_SCREENSHOT_DIR names a folder (the script
// scripts/manual-screenshots.sh sets it), skipped otherwise.
class ManualScreenshot : public CSampleEditorFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
        QDir().mkpath(folder);
        delete CManualViewer::Find();
        CSampleEditorFixture::SetUp();
        Frame().resize(1000, 680);
        QTest::qWait(50);
    }
    void TearDown() override {
        delete CManualViewer::Find();
        CSampleEditorFixture::TearDown();
    }
    // The window alone, without the desktop around it.
    void Grab(QWidget& window, const QString& name) {
        QTest::qWait(50);
        EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png")) << name.toStdString();
    }
    // Grabs the next modal dialog and closes it.
    void GrabModal(const QString& name) {
        WhenModal([this, name](QWidget& dialog) {
            Grab(dialog, name);
            if (auto* box = qobject_cast<QDialog*>(&dialog))
                box->reject();
        });
    }
    static QWidget* TopLevel(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible())
                return top;
        }
        return nullptr;
    }

    QString folder;
};

// The main window, a button selected on the TV page; the configuration's window alone.
TEST_F(ManualScreenshot, MainWindowAndEditing) {
    ClickWidget(0);
    Grab(Frame(), "main-window");
    Grab(*frame, "editing-window");
}

// Starting: the welcome dialog and the preferences.
TEST_F(ManualScreenshot, WelcomeAndPreferences) {
    const CRecentFileList recent(*registry);
    const CImportedFileList imported(*registry);
    GrabModal("welcome-dialog");
    CDlgWelcome::Run(*registry, recent, imported, prompt, &Frame());
    Action("preferences")->trigger();
    QWidget* preferences = TopLevel("preferencesDialog");
    ASSERT_NE(preferences, nullptr);
    Grab(*preferences, "preferences");
    preferences->close();
}

// The remote control: the connection dialog. Files: the texts of an installer.
TEST_F(ManualScreenshot, ConnectionAndInstallerDialogs) {
    GrabModal("connection-dialog");
    Action("connection")->trigger();
    GrabModal("installer-texts");
    Action("packAndGo")->trigger();
}

// Properties: the sheet of a button on its Actions page; the gallery beside the pages.
TEST_F(ManualScreenshot, PropertiesAndGallery) {
    ClickWidget(0);
    Action("properties")->trigger();
    CPropShtProperties* sheet = Frame().GetProperties().GetSheet();
    ASSERT_NE(sheet, nullptr);
    Grab(*sheet, "properties-actions");
    Action("gallery")->trigger();
    Grab(Frame(), "gallery");
}

// IR codes: Tools > Import IR Codes... asks for the device type and brand after the files.
TEST_F(ManualScreenshot, IrCodeImport) {
    const std::string file = Path("living-room.txt");
    QFile codes(QString::fromStdString(file));
    ASSERT_TRUE(codes.open(QIODevice::WriteOnly));
    codes.write("Power,0000 006d 0000 0001 0010 0020\n");
    codes.close();
    prompt.ChooseFile(file);
    GrabModal("ir-import-target");
    Frame().findChild<QAction*>("actionImportIrCodes")->trigger();
}

// Help: the manual in the editor's own viewer, opened by F1 on the Actions page.
TEST_F(ManualScreenshot, ManualViewer) {
    Action("help")->trigger();
    CManualViewer* viewer = CManualViewer::Find();
    ASSERT_NE(viewer, nullptr);
    viewer->resize(760, 560);
    Grab(*viewer, "manual-viewer");
    ClickWidget(0);
    Action("properties")->trigger();
    CPropShtProperties* sheet = Frame().GetProperties().GetSheet();
    ASSERT_NE(sheet, nullptr);
    QWidget* page = sheet->findChild<QWidget*>("PropPgeButtonActions");
    ASSERT_NE(page, nullptr);
    QTest::keyClick(page, Qt::Key_F1);
    EXPECT_TRUE(viewer->GetPage().toString().endsWith("properties.html#actions"));
    Grab(*viewer, "manual-viewer-section");
}
