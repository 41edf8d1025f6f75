#include "AppPaths.h"
#include "DocVorn.h"
#include "EmulatorProcess.h"
#include "MainFrame.h"
#include "SampleEditorFixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EmulatorCommand : public CSampleEditorFixture {};

// Tools > Emulator writes and translates the open configuration, then runs the emulator beside
// the editor on it; a second start replaces the first, and the editor's exit ends it.
TEST_F(EmulatorCommand, StartsTheEmulatorOnTheOpenConfigurationAndReplacesIt) {
    QAction* emulator = Action("emulator");
    ASSERT_TRUE(emulator->isEnabled());
    QElapsedTimer clock;
    clock.start();
    emulator->trigger();
    const qint64 prepared = clock.elapsed();
    EXPECT_TRUE(
        QFile::exists(QString::fromStdString(CAppPaths::Folder("SIMULATOR/zazadazudi.cf"))));
    CEmulatorProcess& process = app->GetEmulator();
    EXPECT_TRUE(process.IsRunning());
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
    // The preparation of the sample takes well under a second, even with the sanitizers.
    EXPECT_LT(prepared, 3000);
    emulator->trigger();
    EXPECT_TRUE(process.IsRunning());
    // The window stays until the editor ends it.
    QTest::qWait(1500);
    EXPECT_TRUE(process.IsRunning());
    process.Terminate();
    EXPECT_FALSE(process.IsRunning());
}

} // namespace
