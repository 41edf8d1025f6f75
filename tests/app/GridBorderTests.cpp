#include "DlgGridBorder.h"
#include "TempSettingsFixture.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

using Field = CGridBorderSettings::Field;
using GridBorderTest = CTempSettingsFixture;

} // namespace

// Values are kept within ranges that fit the page, written once per change, and each change
// names what the main window broadcasts: 202 for the grid, 201 for the border.
TEST_F(GridBorderTest, ValuesAreClampedWrittenAndNamedByTheirHint) {
    const CGridBorderSettings settings(*registry);
    struct Case {
        Field field;
        const char* setting;
        int value;
        int stored;
        int hint;
    };
    const Case cases[] = {
        {Field::Columns, "Grid Columns", 8, 8, 202},
        {Field::Columns, "Grid Columns", 8, 8, CGridBorderSettings::NoChange},
        {Field::Columns, "Grid Columns", 500, 59, 202},
        {Field::Rows, "Grid Rows", -3, 0, CGridBorderSettings::NoChange}, // 0 already
        {Field::Rows, "Grid Rows", 200, 79, 202},
        {Field::Margin, "Border Margin", 10, 10, 201},
        {Field::Margin, "Border Margin", 240, 60, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.value));
        EXPECT_EQ(settings.Set(c.field, c.value), c.hint);
        EXPECT_EQ(registry->GetRegistryValue(c.setting), c.stored);
        EXPECT_EQ(settings.Get(c.field), c.stored);
    }
    // A value stored out of range (by hand) reads within the range.
    registry->SaveRegistryValue("Border Margin", 1000);
    EXPECT_EQ(settings.Get(Field::Margin), 60);
    // Without the Settings group nothing is written and nothing is broadcast.
    const CRegistry missing(version + "-missing");
    EXPECT_EQ(CGridBorderSettings(missing).Set(Field::Columns, 5), CGridBorderSettings::NoChange);
}

TEST_F(GridBorderTest, PositionIsKeptOnTheAvailableScreen) {
    const QRect screen(0, 30, 1280, 770); // a panel takes the top 30 pixels
    const QSize window(200, 150);
    const struct {
        QPoint stored;
        QPoint placed;
    } cases[] = {
        {{100, 200}, {100, 200}},   // on screen
        {{1250, 780}, {1080, 650}}, // beyond the right and bottom edges
        {{-400, 5}, {0, 30}},       // beyond the left and top edges
    };
    const CGridBorderSettings settings(*registry);
    EXPECT_FALSE(settings.RestorePosition(window, screen)) << "nothing remembered yet";
    for (const auto& c : cases) {
        settings.SavePosition(c.stored);
        EXPECT_EQ(registry->GetRegistryValue("GridBorder_X"), c.stored.x());
        EXPECT_EQ(registry->GetRegistryValue("GridBorder_Y"), c.stored.y());
        EXPECT_EQ(settings.RestorePosition(window, screen), c.placed);
    }
    // A window larger than the screen keeps its top-left corner on it.
    EXPECT_EQ(CGridBorderSettings::ClampToScreen({500, 500}, {2000, 2000}, screen), QPoint(0, 30));
}

// The window writes and signals as its spin boxes change, and remembers where it was.
TEST_F(GridBorderTest, WindowWritesAndSignalsChanges) {
    registry->SaveRegistryValue("Grid Columns", 6);
    CDlgGridBorder dialog(*registry);
    QSignalSpy changed(&dialog, &CDlgGridBorder::SettingChanged);
    QSignalSpy closed(&dialog, &CDlgGridBorder::Closed);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.isModal());

    auto* columns = dialog.findChild<QSpinBox*>("gridColumnsSpin");
    auto* margin = dialog.findChild<QSpinBox*>("borderMarginSpin");
    ASSERT_TRUE(columns && margin && dialog.findChild<QSpinBox*>("gridRowsSpin"));
    EXPECT_EQ(columns->value(), 6);
    columns->setFocus();
    QTest::keyClick(columns, Qt::Key_Up);
    margin->setFocus();
    QTest::keyClick(margin, Qt::Key_Up);
    EXPECT_EQ(registry->GetRegistryValue("Grid Columns"), 7);
    EXPECT_EQ(registry->GetRegistryValue("Border Margin"), 1);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toInt(), 202);
    EXPECT_EQ(changed[1][0].toInt(), 201);

    // Closed by the Close button and by Escape, the place is kept each time.
    for (const QPoint place : {QPoint(120, 140), QPoint(300, 200)}) {
        dialog.show();
        dialog.move(place);
        if (place.x() == 120)
            QTest::mouseClick(dialog.findChild<QWidget*>("closeButton"), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(registry->GetRegistryValue("GridBorder_X"), dialog.pos().x());
        EXPECT_EQ(registry->GetRegistryValue("GridBorder_Y"), dialog.pos().y());
    }
    EXPECT_EQ(closed.count(), 2);

    // The next window opens where this one was closed.
    CDlgGridBorder again(*registry);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.pos(), dialog.pos());
}
