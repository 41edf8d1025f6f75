#include "EditorFixture.h"
#include "MainFrame.h"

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
    const std::string file = WriteConfiguration("living-room.zcf");
    Frame().OnFileRequested(QString::fromStdString(file));
    Grab(Frame(), "main-document");
}
