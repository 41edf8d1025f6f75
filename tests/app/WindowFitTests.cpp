/*
 * Shows the welcome, grid-border and about windows with realistic content and checks that every
 * visible child lies inside its window. It also builds the command icon contact sheet.
 * CheckAndSave does the layout check and, when TESSARO_SCREENSHOT_DIR is non-empty, writes a PNG
 * of the window. The icon test writes its sheets to the same folder.
 */
#include "CommandIcons.h"
#include "DlgAbout.h"
#include "DlgGridBorder.h"
#include "DlgWelcome.h"
#include "ImportedFileList.h"
#include "RecentFileList.h"
#include "ScriptedPrompt.h"
#include "TempSettingsFixture.h"

#include <QDir>
#include <QLabel>
#include <QTest>

namespace {

// Windows are laid out as a user sees them: every child fits inside its window. When
// TESSARO_SCREENSHOT_DIR is set the windows are also saved there as PNG files for review.
void CheckAndSave(QWidget& window, const char* file) {
    // Geometry is read only after the window is shown and exposed, because Qt activates layouts
    // when a window is shown.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect inside = window.rect();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Hidden children and separate top-level windows are not placed within this window, so
        // they are skipped.
        if (!child->isVisible() || child->isWindow())
            continue;
        // This is the child's rectangle in window coordinates: its origin mapped through every
        // parent, paired with its own size.
        const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(inside.contains(place))
            << file << ": " << child->objectName().toStdString() << " sticks out";
    }
    const QByteArray folder = qgetenv("TESSARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(file));
}

using WindowFitTest = CTempSettingsFixture;

} // namespace

TEST_F(WindowFitTest, WelcomeGridBorderAndAboutWindowsFit) {
    CRecentFileList recent(*registry);
    CImportedFileList imported(*registry);
    // Four entries, one with a long folder and file name, fill the list the way real use would.
    for (const char* path :
         {"/home/ann/Remotes/Living room.zcf", "/home/ann/Remotes/Bedroom.zcf",
          "/media/usb/Holiday flat with a rather long name.zcf", "/home/ann/Remotes/Kitchen.zcf"})
        recent.AddToRecentFileList(path);
    for (const char* path : {"/home/ann/Old/Main.ccf", "/home/ann/Old/Spare remote.ccf"})
        imported.AddImportedFile(path);
    registry->SaveRegistryValue("VornWelcome", 1);
    CScriptedPrompt prompt;
    CWelcomeChoice choice(*registry, recent, imported, prompt);
    CDlgWelcome welcome(choice);
    CheckAndSave(welcome, "welcome.png");

    // The grid and border values are stored before the dialog is built, because it reads them from
    // the registry.
    registry->SaveRegistryValue("Grid Columns", 8);
    registry->SaveRegistryValue("Grid Rows", 10);
    registry->SaveRegistryValue("Border Margin", 4);
    CDlgGridBorder gridBorder(*registry);
    CheckAndSave(gridBorder, "gridborder.png");

    CDlgAbout about;
    CheckAndSave(about, "about.png");
}

TEST(IconSheetTest, SavedForReviewWhenAsked) {
    // The default sheet must not be null, whether or not a folder is given.
    const QImage sheet = CCommandIcons::ContactSheet();
    EXPECT_FALSE(sheet.isNull());
    const QByteArray folder = qgetenv("TESSARO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QDir dir(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(sheet.save(dir.filePath("icons.png")));
        // Each pixel as a block of nine, to judge the small sizes.
        const QImage small = CCommandIcons::ContactSheet({16, 24});
        // FastTransformation copies pixels without smoothing, so each pixel becomes a sharp
        // three-by-three block.
        small.scaled(small.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(dir.filePath("icons-zoomed.png"));
    }
}
