#include <QCoreApplication>
#include <gtest/gtest.h>

// The test programs of code that opens serial ports run under an application object, as the
// programs do: its thread has the event dispatcher a port's notifiers need.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
