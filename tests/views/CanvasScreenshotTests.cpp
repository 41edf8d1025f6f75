/*
 * Saves pictures of the canvas so a person can inspect its rendering. Each test switches on the
 * border and the grid, opens every page with a grouped selection, and saves the canvas at several
 * zooms and widths.
 */
#include "CanvasFixture.h"
#include "FolderPage.h"
#include "WidgetButton.h"

#include <QDir>
#include <QTest>

namespace {

// Pictures of the canvas for a person to look at: written when TESSARO_SCREENSHOT_DIR names a
// folder, skipped otherwise.
class CanvasScreenshot : public CCanvasFixture {
protected:
    void SetUp() override {
        // The variable is checked before the fixture's SetUp, so a skipped test never builds the
        // model or the window.
        folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
        QDir().mkpath(folder);
        CCanvasFixture::SetUp();
    }
    void Grab(const QString& name) {
        // The short wait lets pending paints finish before the canvas is grabbed.
        QTest::qWait(20);
        EXPECT_TRUE(canvas->grab().save(folder + "/canvas-" + name + ".png"));
    }

    QString folder;
};

TEST_F(CanvasScreenshot, ThreePagesAtEveryZoom) {
    UseSettings({{"Show Border", 1},
                 {"Border Margin", 5},
                 {"Show Grid", 1},
                 {"Grid on top", 0},
                 {"Grid Columns", 11},
                 {"Grid Rows", 15}});
    ResizeClient(820, 560);
    for (CFolderPage* page : pages)
        canvas->OpenPage(page);
    play->SetSelection(true);
    // Marking Play selected and grouped on its own lets the pictures show how a selected single
    // widget is drawn.
    play->SetGrouped(CWidget::GroupSingle);
    canvas->OpenPage(pages[0]);
    Grab("zoom1");
    canvas->OnViewZoom200();
    Grab("zoom2");
    canvas->OnViewZoom50();
    Grab("zoom50");
    ResizeClient(400, 560);
    canvas->OnViewZoom100();
    Grab("narrow");
}

} // namespace
