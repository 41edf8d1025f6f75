/*
 * Tests that CEmulatorConfiguration loads a configuration both from its own file and from the
 * device binary that CTranslateCommand writes, and hands the loaded document to CRemoteSimulation
 * and the emulator window. It also checks that bad or absent files are refused with a message
 * naming them, leaving Document() null. Each test runs under CTemporaryConfigHome::Use() with a
 * fresh QTemporaryDir, into which Write puts the damaged files. A last test checks that loading
 * leaves the caller's home folder variable and its DATA folder untouched.
 */
#include "DocVorn.h"
#include "EmulatorConfiguration.h"
#include "EmulatorWindow.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "RemoteSimulation.h"
#include "TemporaryConfigHome.h"
#include "TranslateCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The sample's path comes from a preprocessor definition fixed when the tests are built.
const std::string Sample = TESSARO_SAMPLE_CONFIGURATION;

class EmulatorConfigurationTest : public testing::Test {
protected:
    void SetUp() override {
        CTemporaryConfigHome::Use();
        ASSERT_TRUE(folder.isValid());
    }
    // Writes the bytes under the temporary folder and returns the full path. A failed open is only
    // an EXPECT, so the test carries on to Load regardless.
    std::string Write(const std::string& name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }
    QTemporaryDir folder;
};

// The editor hands the emulator the device binary; a user may give the configuration file.
TEST_F(EmulatorConfigurationTest, TheSampleRunsFromItsFileAndFromItsDeviceBinary) {
    const std::string binary = folder.filePath("zazadazudi.cf").toStdString();
    std::ostringstream out, err;
    // The command takes the sample as input and the binary path as output. Exit code 0 means
    // success; otherwise err holds the reason, which is printed.
    ASSERT_EQ(CTranslateCommand().Run({Sample, binary}, out, err), 0) << err.str();
    for (const std::string& path : {Sample, binary}) {
        CEmulatorConfiguration configuration;
        ASSERT_TRUE(configuration.Load(path)) << configuration.GetError();
        CRemoteSimulation simulation(*configuration.Document());
        ASSERT_NE(simulation.CurrentDevice(), nullptr) << path;
        EXPECT_EQ(simulation.CurrentDevice()->GetFolderType(), CFolder::TypeHomeDevice) << path;
        EXPECT_NE(simulation.SystemPage(), nullptr) << path;
        // The device area lies between the system page's bars: 20 rows of top bar, then 260 rows
        // down to row 279, above the bottom bar starting at 280.
        EXPECT_EQ(simulation.DeviceArea(), QRect(0, 20, 240, 260)) << path;
        // Only the binary is drawn, to a PNG in the system temp folder for inspection; nothing
        // compares the picture.
        if (path == binary) {
            CEmulatorWindow window(*configuration.Document(), "zazadazudi.cf");
            window.show();
            window.grab().save(QDir::tempPath() + "/emulator-sample.png");
        }
    }
}

TEST_F(EmulatorConfigurationTest, BadFilesAreRefusedWithAReason) {
    QFile sample(QString::fromStdString(Sample));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray good = sample.readAll();
    struct Case {
        std::string name;
        QByteArray bytes;
        std::string reason; // a part of the message
    };
    // The reason is matched as a substring, so "empty.cf: " only requires the file name followed
    // by a colon and a space. The cut case is the real sample truncated to half its bytes.
    const std::vector<Case> cases = {
        {"empty.cf", {}, "empty.cf: "},
        {"garbage.cf", QByteArray(4000, '\x5a'), "garbage.cf: "},
        {"cut.zcf", good.left(good.size() / 2), "cut.zcf"},
        {"text.zcf", "not a configuration", "text.zcf"},
    };
    for (const Case& c : cases) {
        CEmulatorConfiguration configuration;
        EXPECT_FALSE(configuration.Load(Write(c.name, c.bytes))) << c.name;
        EXPECT_NE(configuration.GetError().find(c.reason), std::string::npos)
            << c.name << ": " << configuration.GetError();
        EXPECT_EQ(configuration.Document(), nullptr);
    }
    CEmulatorConfiguration configuration;
    // An absent file gets its own wording rather than one of the format messages above.
    EXPECT_FALSE(configuration.Load(folder.filePath("missing.cf").toStdString()));
    EXPECT_NE(configuration.GetError().find("no such file"), std::string::npos);
}

TEST_F(EmulatorConfigurationTest, LoadingLeavesTheCallersApplicationFolderAlone) {
    // Points the application-folder variable into the temporary folder, so a DATA folder made by
    // Load would appear under editor/.
    qputenv("TESSARO_HOME", QFile::encodeName(folder.filePath("editor")));
    {
        CEmulatorConfiguration configuration;
        ASSERT_TRUE(configuration.Load(Sample)) << configuration.GetError();
        EXPECT_FALSE(QFile::exists(folder.filePath("editor/DATA")));
    }
    // The variable is unchanged after the configuration is destroyed, and is then cleared so later
    // tests don't inherit it.
    EXPECT_EQ(qgetenv("TESSARO_HOME"), QFile::encodeName(folder.filePath("editor")));
    qunsetenv("TESSARO_HOME");
}

} // namespace
