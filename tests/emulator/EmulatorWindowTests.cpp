/*
 * Drives CEmulatorWindow over the shared scene the way a user does: Qt test mouse and key events
 * on the window's body. Results are read back from the simulation, the "ActionLog" text, the
 * "StatusLine" label and grabbed pixels. Click converts screen coordinates through the body's
 * ScreenToWidget, so tests give positions in the remote's 240 × 320 screen pixels at any zoom. The
 * last test checks CRemoteLayout's key table on its own, without a window.
 */
#include "EmulatorScene.h"
#include "EmulatorWindow.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "PageRenderer.h"
#include "RemoteBody.h"
#include "RemoteLayout.h"
#include "RemoteScreen.h"
#include "RemoteSimulation.h"
#include "WidgetButton.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// The scene base is constructed before the window member, so the document is complete when the
// window is built from it.
class EmulatorWindowTest : public testing::Test, public CEmulatorScene {
protected:
    // Waiting for exposure makes grabs and widget positions valid before any test touches the
    // window.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Click(QPoint screenPoint) {
        QTest::mouseClick(&window.Body(), Qt::LeftButton, {},
                          window.Body().ScreenToWidget(screenPoint));
    }
    QString LogText() const {
        // Children are looked up by object name, so these helpers dereference null if the window's
        // objects are renamed.
        return window.findChild<QPlainTextEdit*>("ActionLog")->toPlainText();
    }
    QString Status() const { return window.findChild<QLabel*>("StatusLine")->text(); }
    // The screen as the window shows it, at zoom 1, without the body around it.
    QImage ShownScreen() {
        // Grabs the whole body, then cuts out the 240 × 320 screen whose top-left the body maps
        // from screen point (0, 0).
        const QImage grabbed = window.Body().grab().toImage();
        return grabbed.copy(QRect(window.Body().ScreenToWidget({0, 0}), QSize(240, 320)));
    }
    void Save(const std::string& name) {
        // The short wait lets pending paints finish before the grab. The PNG goes to the temp
        // folder and is not checked.
        QTest::qWait(20);
        window.grab().save(QDir::tempPath() + "/emulator-" + QString::fromStdString(name) + ".png");
    }

    CEmulatorWindow window{document, "scene.zcf"};
};

TEST_F(EmulatorWindowTest, ClicksOnTheScreenRunTheButtonsAndTheLogShowsThem) {
    EXPECT_EQ(window.objectName(), "EmulatorWindow");
    // The status line shows device, page, and the visible page number over the page count.
    EXPECT_EQ(Status(), "Home - Home Page  (page 1/1)");
    Save("home");
    Click(Centre(link));
    // The link runs the power button's code from the TV page while the home page stays shown.
    EXPECT_TRUE(LogText().contains("IR: Power (12 bytes)"));
    Click(Centre(jump));
    EXPECT_EQ(window.Simulation().CurrentPage(), tvSecond);
    EXPECT_EQ(Status(), "TV - Second  (page 2/2)");
    Save("after-jump");
}

TEST_F(EmulatorWindowTest, HardKeysByMouseAndKeyboard) {
    // KeyCentre gives the body position of a hard key, so the click hits the key drawn on the
    // body, not the screen.
    QTest::mouseClick(&window.Body(), Qt::LeftButton, {},
                      window.Body().KeyCentre(CRemoteSimulation::KeyMute));
    EXPECT_TRUE(LogText().endsWith("IR: Mute (6 bytes)"));
    window.Simulation().ShowPage(tv, tvMain);
    Save("device-page");
    // Page Down and '+' reach the page-down and Volume + keys; Home then returns to the home page.
    QTest::keyClick(&window.Body(), Qt::Key_PageDown);
    EXPECT_EQ(window.Simulation().CurrentPage(), tvSecond);
    QTest::keyClick(&window.Body(), '+');
    EXPECT_TRUE(LogText().endsWith("IR: Volume Up (4 bytes)"));
    QTest::keyClick(&window.Body(), Qt::Key_Home);
    EXPECT_EQ(window.Simulation().CurrentPage(), homePage);
}

TEST_F(EmulatorWindowTest, AHeldButtonShowsItsPressedLook) {
    const QPoint centre = Centre(jump);
    // The point 40 pixels left of the centre lies inside the 100-pixel-wide button but away from
    // its label, so it reads the fill colour.
    const QRgb released = ShownScreen().pixel(centre.x() - 40, centre.y());
    QTest::mousePress(&window.Body(), Qt::LeftButton, {}, window.Body().ScreenToWidget(centre));
    const QRgb held = ShownScreen().pixel(centre.x() - 40, centre.y());
    QTest::mouseRelease(&window.Body(), Qt::LeftButton, {}, window.Body().ScreenToWidget(centre));
    // 204 and 51 are the light and dark greys the scene gives the button's two states.
    EXPECT_EQ(qGray(released), 204);
    EXPECT_EQ(qGray(held), 51);
    // The model is as it was: the pressed look was lent for the painting only.
    EXPECT_EQ(jump->GetColor(0), MakeColor(204, 204, 204));
}

// What the window shows is the editor's rendering of the same pages: the device page between
// the bars, the system page around it.
TEST_F(EmulatorWindowTest, TheScreenIsTheRenderersPagesAtZoomOne) {
    window.Simulation().ShowPage(tv, tvMain);
    CPageRenderer renderer(document);
    CRenderOptions options;
    options.firmKeyDevice = tv;
    const QImage device = renderer.Render(*tvMain, options);
    const QImage bars = renderer.Render(*window.Simulation().SystemPage(), options);
    const QImage shown = ShownScreen().convertToFormat(device.format());
    const QRect area = window.Simulation().DeviceArea();
    // Three strips are compared: the device area against the device page's render, and the rows
    // above and below it against the system page's render.
    EXPECT_EQ(shown.copy(area), device.copy(area));
    EXPECT_EQ(shown.copy(0, 0, 240, area.top()), bars.copy(0, 0, 240, area.top()));
    // QRect::bottom() is the last row inside the rectangle. With an area of (0, 20, 240, 260) it
    // is 279, so the lower strip starts at row 280 and is 40 rows high.
    const int below = area.bottom() + 1;
    EXPECT_EQ(shown.copy(0, below, 240, 320 - below), bars.copy(0, below, 240, 320 - below));
}

TEST_F(EmulatorWindowTest, ZoomTwoDoublesTheScreenAndTouchesStillHit) {
    // Index 1 of the zoom box is zoom 2: the screen image doubles to 480 × 640 and the body to
    // twice its layout size.
    window.findChild<QComboBox*>("Zoom")->setCurrentIndex(1);
    EXPECT_EQ(window.Body().ScreenImage().size(), QSize(480, 640));
    EXPECT_EQ(window.Body().size(), CRemoteLayout::BodySize() * 2);
    // Centre still gives screen pixels; the body's mapping applies the zoom, so the click lands on
    // the jump button.
    Click(Centre(jump));
    EXPECT_EQ(window.Simulation().CurrentPage(), tvSecond);
    Save("zoom2");
}

// Every hard key the simulation knows has one key on the body; the three keys at the foot
// have none.
TEST(RemoteLayoutTest, EveryKeyHasAPlaceOnTheBodyAndNoneOverlap) {
    // There are 21 places on the body and 18 distinct hard key ids. The places with id 0 are only
    // checked for position and overlap.
    const auto& keys = CRemoteLayout::Keys();
    EXPECT_EQ(keys.size(), 21u);
    const QRect body(QPoint(0, 0), CRemoteLayout::BodySize());
    std::set<int> ids;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(body.contains(keys[i].place)) << keys[i].name;
        EXPECT_FALSE(keys[i].place.intersects(CRemoteLayout::Screen()));
        if (keys[i].hardkeyId != 0) {
            EXPECT_FALSE(CRemoteSimulation::KeyName(keys[i].hardkeyId).empty()) << keys[i].name;
            EXPECT_TRUE(ids.insert(keys[i].hardkeyId).second) << keys[i].name;
            // KeyAt maps a point back to an id, so each key's centre must resolve to that key.
            EXPECT_EQ(CRemoteLayout::KeyAt(keys[i].place.center()), keys[i].hardkeyId);
        }
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(keys[i].place.intersects(keys[j].place))
                << keys[i].name << " " << keys[j].name;
    }
    EXPECT_EQ(ids.size(), 18u);
    // Id 0 stands for no hard key, so KeyOf finds no place for it.
    EXPECT_EQ(CRemoteLayout::KeyOf(0), nullptr);
}

} // namespace
