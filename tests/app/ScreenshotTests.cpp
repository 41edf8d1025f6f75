#include "EditorFixture.h"
#include "MainFrame.h"

#include <QDir>
#include <QTest>
#include <QWidget>

// Pictures of the windows for a person to look at: written when TESSARO_SCREENSHOTS names a
// folder, skipped otherwise.
class ScreenshotTest : public CEditorFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_SCREENSHOTS");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_SCREENSHOTS is not set";
        QDir().mkpath(folder);
        CEditorFixture::SetUp();
    }
    void Grab(QWidget& widget, const QString& name) {
        QTest::qWait(50);
        EXPECT_TRUE(widget.grab().save(folder + "/" + name + ".png"));
    }

    QString folder;
};

TEST_F(ScreenshotTest, MainWindow) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().resize(1100, 750);
    Grab(Frame(), "main-empty");
    const std::string file = WriteConfiguration("living-room.zcf");
    Frame().OnFileRequested(QString::fromStdString(file));
    Grab(Frame(), "main-document");
}
