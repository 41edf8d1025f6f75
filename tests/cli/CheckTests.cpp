#include "CliFixture.h"
#include "Compression.h"

#include <QDir>
#include <QFile>

namespace {

struct CheckCase {
    const char* name;
    // The file checked, made from a good configuration file: "header:<type header>" packs its
    // document with that header, "bytes:<text>" is a file of that text, "document:<text>"
    // packs a document of that text with the right header.
    const char* file;
    int exitCode;
    const char* err; // what the error stream must hold; "" for nothing
};

class Check : public CCliFixture, public testing::WithParamInterface<CheckCase> {
protected:
    // The document and bitmaps of a good configuration file, unpacked.
    std::string UnpackedConfiguration() {
        CConfigurationGenerator::Options options;
        options.devices = 1;
        const std::string good = SaveGenerated("good.zcf", options);
        const std::string folder = Path("unpacked");
        EXPECT_TRUE(CCompression::Extract(good, folder, nullptr));
        return folder;
    }

    std::string MakeFile(const std::string& spec) {
        const std::string kind = spec.substr(0, spec.find(':'));
        const std::string text = spec.substr(spec.find(':') + 1);
        const std::string path = Path("checked.zcf");
        if (kind == "bytes")
            return WriteFile("checked.zcf", QByteArray::fromStdString(text));
        const std::string folder = UnpackedConfiguration();
        if (kind == "document") {
            QFile document(QString::fromStdString(folder + "/ZazadaZudi.xml"));
            EXPECT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
            document.write(text.data(), static_cast<qint64>(text.size()));
            document.close();
            EXPECT_TRUE(CCompression::Compress(folder, path, "Type:009\nVersion:001.000\n"));
        } else {
            EXPECT_TRUE(CCompression::Compress(folder, path, text));
        }
        return path;
    }
};

} // namespace

TEST_P(Check, ExitCodeAndMessage) {
    const CheckCase& c = GetParam();
    const CCliResult result = Run({"check", MakeFile(c.file)});
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (*c.err)
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    else
        EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.empty(), c.exitCode != 0) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Check,
    testing::Values(
        CheckCase{"good", "header:Type:009\nVersion:001.000\n", 0, ""},
        CheckCase{"olderMinor", "header:Type:009\nVersion:000.009\n", 0, ""},
        CheckCase{"withoutHeader", "header:", 1,
                  "tessaro-cli: Could not load the configuration file.\n"},
        CheckCase{"notAnArchive", "bytes:<ConfigurationFile/>", 1,
                  "tessaro-cli: Could not load the configuration file.\n"},
        CheckCase{"otherType", "header:Type:005\nVersion:001.000\n", 1,
                  "tessaro-cli: This file type cannot be opened by this editor.\n"},
        CheckCase{"newerMajor", "header:Type:009\nVersion:002.000\n", 1,
                  "tessaro-cli: The ZCF File you are trying to open is not supported by this "
                  "Editor. \nPlease install latest version of the Editor\n"},
        CheckCase{"newerMinor", "header:Type:009\nVersion:001.003\n", 0,
                  "tessaro-cli: Warning: You are attempting to open an ZCF format 1.3. "
                  "Some features might not be recognized by this version of Halvex Tessaro and "
                  "might be lost when saving.  Continue open?\n"},
        // The header is right but the document is not: the full read fails, with its reason.
        CheckCase{"brokenDocument", "document:<ConfigurationFile><Modules>", 1,
                  "tessaro-cli: Could not load the configuration file.\ntessaro-cli: "}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });
