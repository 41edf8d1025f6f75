#include "CeDatabase.h"
#include "EditorFixture.h"
#include "FactoryGallery.h"
#include "GalleryWindow.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "PropShtGallery.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>

namespace {

// View > Gallery on the editor as started: the gallery the first start set up opens
// without a message, the command shows whether the window is open, and the window's place
// is kept for the next time.
class GalleryWindow : public CEditorFixture {};

TEST_F(GalleryWindow, TheViewCommandOpensAndClosesTheGallery) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    QAction* command = Frame().GetActions().Get("gallery");
    ASSERT_TRUE(command->isEnabled());
    ASSERT_TRUE(command->isCheckable());
    command->trigger();
    CPropShtGallery* sheet = Frame().GetGallery().GetSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(command->isChecked());
    EXPECT_EQ(sheet->findChild<QComboBox*>("bitmapCategories")->itemText(0), "All");
    sheet->move(120, 90);

    command->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Frame().GetGallery().IsOpen());
    EXPECT_FALSE(command->isChecked());
    EXPECT_EQ(app->GetRegistry().GetRegistryValue(CPropShtGallery::XSetting), 120);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// A gallery that cannot be opened is told about once, and the window stays closed.
TEST_F(GalleryWindow, AGalleryThatCannotBeOpenedIsToldOnce) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    CCeDatabase& gallery = app->GetDatabaseGallery();
    const std::string file = gallery.ReadDSNDatabaseFile();
    ASSERT_FALSE(file.empty());
    gallery.CloseDatabase();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
    QAction* command = Frame().GetActions().Get("gallery");
    command->trigger();
    EXPECT_FALSE(Frame().GetGallery().IsOpen());
    EXPECT_FALSE(command->isChecked());
    EXPECT_EQ(Messages(), std::vector<std::string>{CCeDatabase::OpenFailedMessage});
}

// The File menu's gallery commands: an export written, then imported back in with Merge.
TEST_F(GalleryWindow, TheFileMenuExportsAndImportsTheGallery) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    const std::string file = Path("Gallery.gef");
    prompt.ChooseFile(file);
    Frame().GetActions().Get("galleryExport")->trigger();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), CFactoryGallery::ExportedMessage);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));

    Frame().GetActions().Get("gallery")->trigger();
    prompt.ChooseFile(file);
    prompt.Reply(CPrompt::Answer::Yes); // Merge
    Frame().GetActions().Get("galleryImport")->trigger();
    EXPECT_EQ(Messages().back(), CFactoryGallery::ImportedMessage);
    EXPECT_TRUE(Frame().GetGallery().IsOpen());
}

} // namespace
