#include <QApplication>
#include <gtest/gtest.h>

// The editor's tests drive real windows: they run under a widget application object, on the
// offscreen platform when the environment asks for it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
