#include "EmulatorScene.h"
#include "EmulatorWindow.h"
#include "RemoteBody.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The emulator's picture for the user manual: the small configuration after a touch on its
// link button, so that the action log shows what ran. Written when TESSARO_SCREENSHOT_DIR
// names a folder (scripts/manual-screenshots.sh sets it), skipped otherwise.
class EmulatorScreenshot : public testing::Test, public CEmulatorScene {
protected:
    CEmulatorWindow window{document, "living-room.zcf"};
};

} // namespace

TEST_F(EmulatorScreenshot, WindowAfterATouch) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window.Body(), Qt::LeftButton, {},
                      window.Body().ScreenToWidget(Centre(link)));
    QTest::qWait(50);
    EXPECT_TRUE(window.grab().save(folder + "/emulator.png"));
}
