#include <QApplication>
#include <gtest/gtest.h>

// The editor's tests drive real windows: they run under a widget application object, on the
// offscreen platform when the environment asks for it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Without a display (ctest listing the tests, a bare terminal) the windows are offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
