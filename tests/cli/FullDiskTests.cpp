// Writing onto a full disk: every command that writes a file fails with the system's reason
// and leaves the file that was there as it was.
#include "CcfTestWriter.h"
#include "CliFixture.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QJsonDocument>

namespace {

class FullDisk : public CCliFixture {};

TEST_F(FullDisk, AFailedWriteIsNeverASuccessAndKeepsTheOldFile) {
    CSmallFileSystem disk(256 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a small file system needs privileges this run lacks";
    CConfigurationGenerator::Options options;
    options.devices = 8;
    options.pagesPerDevice = 4;
    options.buttonsPerPage = 10;
    options.distinctBitmaps = 20;
    const std::string zcf = SaveGenerated("big.zcf", options);
    const std::string json =
        WriteFile("big.json", QJsonDocument(DumpObject(zcf)).toJson(QJsonDocument::Compact));

    const struct {
        const char* command;
        std::string input;
        const char* target;
    } cases[] = {{"translate", zcf, "remote.cf"},
                 {"build", json, "built.zcf"},
                 {"untranslate", Path("fits-remote.cf"), "back.zcf"}};
    for (const auto& c : cases) {
        const std::string target = disk.Path(c.target);
        const std::string fits = Path(QString("fits-") + c.target);
        ASSERT_EQ(Run({c.command, c.input, fits}).exitCode, 0) << c.command;
        const QByteArray whole = ReadFile(fits);
        ASSERT_GT(whole.size(), 16384) << c.command;
        // The old file, then too little room left for the new one.
        QFile old(QString::fromStdString(target));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        disk.Fill(4096);

        const CCliResult result = Run({c.command, c.input, target});
        EXPECT_EQ(result.exitCode, 1) << c.command << ": " << result.out;
        EXPECT_NE(result.err.find("No space left"), std::string::npos) << result.err;
        EXPECT_EQ(ReadFile(target), "old contents") << c.command;
        QFile::remove(QString::fromStdString(disk.Path(".filler")));
    }
}

// A CCF import into a full work folder: the disk is blamed, not the CCF, and the user's file
// is not replaced by a broken archive.
TEST_F(FullDisk, ACcfImportChecksWhatItWroteBeforeReplacingTheTarget) {
    CSmallFileSystem disk(128 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a small file system needs privileges this run lacks";
    CCcfTestWriter ccf;
    for (std::uint16_t device = 0; device < 20; ++device) {
        CCcfTestWriter::Device added;
        added.name = "Device " + std::to_string(device);
        ccf.devices.push_back(added);
        ccf.pages.push_back({device, 0, "Page " + std::to_string(device)});
        for (std::int16_t row = 0; row < 10; ++row)
            ccf.items.push_back(CCcfTestWriter::Item::Button(device, 0, std::int16_t(row * 30),
                                                             "Button " + std::to_string(row)));
    }
    const std::vector<std::uint8_t> bytes = ccf.Encode();
    const std::string source =
        WriteFile("many.ccf",
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    const std::string target = Path("living-room.zcf");
    ASSERT_EQ(Run({"import-ccf", source, target}).exitCode, 0);
    const QByteArray imported = ReadFile(target);

    const QByteArray home = QByteArray::fromStdString(disk.Path("home"));
    ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(home)));
    qputenv("TESSARO_HOME", home);
    disk.Fill(4096);
    const CCliResult result = Run({"import-ccf", source, target});
    qunsetenv("TESSARO_HOME");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("No space left"), std::string::npos) << result.err;
    EXPECT_TRUE(ReadFile(target) == imported);
}

} // namespace

namespace {

// A work folder that cannot take the translation, because its disk is full or write-protected
// (root ignores permissions, so the file system is mounted read-only): translate and
// untranslate blame the work folder with the system's reason, never the input, never succeed
// with pictures left out, and leave the user's file as it was.
TEST_F(FullDisk, AFullOrReadOnlyWorkFolderIsNamedAsSuch) {
    CConfigurationGenerator::Options options;
    options.devices = 4;
    options.distinctBitmaps = 20;
    const std::string zcf = SaveGenerated("x.zcf", options);
    ASSERT_EQ(Run({"translate", zcf, Path("x.cf")}).exitCode, 0);
    const struct {
        const char* fault;
        bool readOnly;
        const char* reason;
    } faults[] = {{"full", false, "No space left"}, {"read-only", true, "Read-only file system"}};
    for (const auto& fault : faults) {
        CSmallFileSystem disk(128 * 1024);
        if (!disk.IsMounted())
            GTEST_SKIP() << "mounting a small file system needs privileges this run lacks";
        const QByteArray home = QByteArray::fromStdString(disk.Path("home"));
        ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(home)));
        if (fault.readOnly)
            ASSERT_TRUE(disk.MakeReadOnly());
        else
            disk.Fill(4096);
        qputenv("TESSARO_HOME", home);
        const struct {
            const char* command;
            std::string input;
            const char* target;
        } cases[] = {{"translate", zcf, "kept.cf"}, {"untranslate", Path("x.cf"), "kept.zcf"}};
        for (const auto& c : cases) {
            WriteFile(c.target, "old contents");
            const CCliResult result = Run({c.command, c.input, Path(c.target)});
            EXPECT_EQ(result.exitCode, 1) << fault.fault << " " << c.command << ": " << result.out;
            EXPECT_NE(result.err.find(disk.Path("home")), std::string::npos) << result.err;
            EXPECT_NE(result.err.find(fault.reason), std::string::npos) << result.err;
            EXPECT_EQ(ReadFile(Path(c.target)), "old contents") << fault.fault << " " << c.command;
        }
        qunsetenv("TESSARO_HOME");
    }
}

// Opening reads the archive in memory: a full work folder costs it no pictures (it used to
// open with "bitmaps: 0" and exit 0, and a later save lost them).
TEST_F(FullDisk, AFullWorkFolderLosesNoPicturesWhenAFileOpens) {
    CSmallFileSystem disk(64 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a small file system needs privileges this run lacks";
    CConfigurationGenerator::Options options;
    options.distinctBitmaps = 20;
    const std::string zcf = SaveGenerated("x.zcf", options);
    const CCliResult roomy = Run({"info", zcf});
    ASSERT_EQ(roomy.exitCode, 0) << roomy.err;
    const QByteArray home = QByteArray::fromStdString(disk.Path("home"));
    ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(home)));
    disk.Fill(1024);
    qputenv("TESSARO_HOME", home);
    const CCliResult full = Run({"info", zcf});
    qunsetenv("TESSARO_HOME");
    EXPECT_EQ(full.exitCode, 0) << full.err;
    EXPECT_EQ(full.out, roomy.out);
    EXPECT_NE(full.out.find("bitmaps: 20"), std::string::npos) << full.out;
}

} // namespace
