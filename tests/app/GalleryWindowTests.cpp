#include "BmpWriter.h"
#include "CeDatabase.h"
#include "EditorFixture.h"
#include "FactoryGallery.h"
#include "GallerySchema.h"
#include "GallerySql.h"
#include "GalleryWindow.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "PropShtGallery.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

// View > Gallery on the editor as started: the gallery the first start set up opens
// without a message and the command shows whether the window is open (the dock's place is
// kept with the main window's layout, see DockedLayout).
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

    command->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Frame().GetGallery().IsOpen());
    EXPECT_FALSE(command->isChecked());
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

// The File menu's import runs off the window's thread behind the progress window: the window
// keeps its events going, its Cancel stops the import, and the gallery is left as it was; the
// same import without the cancel goes through.
TEST_F(GalleryWindow, AnImportRunsBehindTheProgressWindowAndCancelLeavesTheGallery) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    CFactoryGallery& gallery = app->GetGallery();
    const std::int32_t arrows = gallery.AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Arrows");
    for (int i = 0; i < 8; ++i) {
        const std::string picture = Path("p" + std::to_string(i) + ".bmp");
        const CBmpWriter::Grid grid(2,
                                    std::vector<CBmpWriter::Rgb>(3, {std::uint8_t(i * 30), 0, 0}));
        ASSERT_TRUE(CBmpWriter::WriteFile(picture, grid, 24));
        ASSERT_NE(gallery.AddNewBitmapToGalleryDB(picture, arrows), -1) << gallery.GetLastError();
    }
    const std::string file = Path("Gallery.gef");
    ASSERT_TRUE(gallery.ExportGallery(file));
    std::string before;
    ASSERT_TRUE(CGallerySchema::Dump(*gallery.GetSql(), before));
    const auto files =
        QDir(QString::fromStdString(gallery.GetBitmapFolder())).entryList(QDir::Files);

    // Each picture's place is slow to write; where it is written is recorded.
    QThread* const windowThread = QThread::currentThread();
    std::atomic<int> places{0};
    std::atomic<bool> onWindowThread{false};
    gallery.GetSql()->SetStatementHook([&](const std::string& sql) {
        if (sql.find("INSERT INTO CAT_BMP") != std::string::npos) {
            onWindowThread = onWindowThread || QThread::currentThread() == windowThread;
            ++places;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    });
    QString title;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (places < 1 || !dialog || dialog->objectName() != "progressDialog")
            return;
        title = dialog->windowTitle();
        cancel.stop();
        QTest::mouseClick(dialog->findChild<QPushButton*>("progressCancel"), Qt::LeftButton);
    });
    cancel.start(20);
    const std::size_t shown = Messages().size();
    prompt.ChooseFile(file);
    prompt.Reply(CPrompt::Answer::No); // Replace
    Frame().GetActions().Get("galleryImport")->trigger();

    EXPECT_EQ(title, "Importing gallery database...");
    EXPECT_GE(places, 1);
    EXPECT_LT(places, 8) << "the import went on after Cancel";
    EXPECT_FALSE(onWindowThread);
    std::string after;
    ASSERT_TRUE(CGallerySchema::Dump(*gallery.GetSql(), after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(QDir(QString::fromStdString(gallery.GetBitmapFolder())).entryList(QDir::Files),
              files);
    EXPECT_EQ(Messages().size(), shown + 1) << "only the question: a cancel is no failure";

    places = 0;
    prompt.ChooseFile(file);
    prompt.Reply(CPrompt::Answer::No);
    Frame().GetActions().Get("galleryImport")->trigger();
    gallery.GetSql()->SetStatementHook({});
    EXPECT_EQ(places, 8);
    EXPECT_EQ(Messages().back(), CFactoryGallery::ImportedMessage);
    EXPECT_EQ(gallery.GetAllBitmaps().size(), 8u);
}

} // namespace
