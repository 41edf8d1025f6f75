// Writing onto a full disk: every command that writes a file fails with the system's reason
// and leaves the file that was there as it was.
#include "CliFixture.h"
#include "SmallFileSystem.h"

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

} // namespace
