#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EditorFixture.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "MainFrame.h"
#include "ScrollViewVorn.h"

#include <QDir>
#include <QTest>
#include <QWidget>

// Pictures of the windows for a person to look at: written when TESSARO_SCREENSHOT_DIR names a
// folder, skipped otherwise.
class MainWindowScreenshotTest : public CEditorFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
        QDir().mkpath(folder);
        CEditorFixture::SetUp();
    }
    void Grab(QWidget& widget, const QString& name) {
        QTest::qWait(50);
        EXPECT_TRUE(widget.grab().save(folder + "/" + name + ".png"));
    }

    QString folder;
};

TEST_F(MainWindowScreenshotTest, MainWindow) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().resize(1100, 750);
    Grab(Frame(), "main-empty");
    // The factory configuration the build makes: a configuration as a user's would look.
    const std::string file = TESSARO_SAMPLE_CONFIGURATION;
    Frame().OnFileRequested(QString::fromStdString(file));
    Grab(Frame(), "main-document");
    // The first pages of the first two devices of the user, opened on the canvas.
    CDocVorn* document = Frame().GetDocuments().GetActiveDocument();
    CScrollViewVorn& canvas = Frame().GetDocuments().FindFrame(document)->GetCanvas();
    const std::pair<int, int> pages[] = {{0, 2}, {1, 0}, {2, 0}};
    for (const auto& [device, index] : pages) {
        if (CFolder* folder = document->GetFolder(device))
            if (auto* page = dynamic_cast<CFolderPage*>(folder->GetFolder(index)))
                canvas.OpenPage(page);
    }
    Grab(Frame(), "main-pages");
    canvas.OnViewZoom200();
    Grab(Frame(), "main-pages-zoom2");
}
