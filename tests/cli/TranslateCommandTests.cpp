#include "CliFixture.h"

#include <QFile>
#include <QJsonDocument>

namespace {

class Translate : public CCliFixture {};

} // namespace

// The configuration file to the remote's binary and back to a configuration file: the dump
// is the first one's, apart from the pictures' greys.
TEST_F(Translate, ThroughTheDeviceBinaryKeepsTheConfiguration) {
    for (const bool advanced : {false, true}) {
        CConfigurationGenerator::Options options;
        options.devices = 4;
        options.buttonsPerPage = 5;
        const std::string original = SaveGenerated("original.zcf", options, advanced);
        const CCliResult translate = Run({"translate", original, Path("remote.cf")});
        ASSERT_EQ(translate.exitCode, 0) << translate.err;
        EXPECT_NE(translate.out.find("translated into"), std::string::npos);
        const CCliResult back = Run({"untranslate", Path("remote.cf"), Path("back.zcf")});
        ASSERT_EQ(back.exitCode, 0) << back.err;

        const QByteArray expected = InRemoteGreys(DumpObject(original));
        const QByteArray actual = QJsonDocument(DumpObject(Path("back.zcf"))).toJson();
        EXPECT_TRUE(expected == actual) << "advanced " << advanced << ": the dumps differ";
    }
}

// A refused input ends with exit code 1 and a reason, and leaves the target as it was.
TEST_F(Translate, RefusedInputsLeaveTheTargetAlone) {
    const std::string good = SaveGenerated("good.zcf", {});
    ASSERT_EQ(Run({"translate", good, Path("good.cf")}).exitCode, 0);
    QByteArray damaged = ReadFile(Path("good.cf"));
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5A);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string target;
    };
    const Case cases[] = {
        {"missing configuration", {"translate", Path("none.zcf"), Path("kept.cf")}, "kept.cf"},
        {"not a configuration",
         {"translate", WriteFile("text.zcf", "just text"), Path("kept.cf")},
         "kept.cf"},
        {"damaged binary",
         {"untranslate", WriteFile("damaged.cf", damaged), Path("kept.zcf")},
         "kept.zcf"},
        {"missing binary", {"untranslate", Path("none.cf"), Path("kept.zcf")}, "kept.zcf"},
        {"configuration given as binary", {"untranslate", good, Path("kept.zcf")}, "kept.zcf"},
    };
    for (const Case& c : cases) {
        WriteFile(QString::fromStdString(c.target), "old contents");
        const CCliResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_FALSE(result.err.empty()) << c.name;
        EXPECT_EQ(ReadFile(Path(QString::fromStdString(c.target))), "old contents") << c.name;
    }
}

// The paths the user gives are used as given: a name that differs from an existing file only
// in case is another file, for the target and for the input.
TEST_F(Translate, PathsAreTakenAsTheUserSpellsThem) {
    const std::string zcf = SaveGenerated("x.zcf", {});
    WriteFile("living-room.cf", "old contents");
    const CCliResult translate = Run({"translate", zcf, Path("Living-Room.cf")});
    ASSERT_EQ(translate.exitCode, 0) << translate.err;
    EXPECT_EQ(ReadFile(Path("living-room.cf")), "old contents");
    EXPECT_GT(ReadFile(Path("Living-Room.cf")).size(), 16);

    QFile::rename(QString::fromStdString(Path("Living-Room.cf")),
                  QString::fromStdString(Path("remote.cf")));
    const CCliResult untranslate = Run({"untranslate", Path("REMOTE.CF"), Path("back.zcf")});
    EXPECT_EQ(untranslate.exitCode, 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("back.zcf"))));
}
