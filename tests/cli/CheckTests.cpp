/*
 * Runs the check command of the command-line tool over configuration files built in a temporary
 * folder and checks exit codes and error text. The parameterised Check cases start from a
 * generated file, unpack it with CCompression::Extract, and pack it again with a chosen header or
 * document, or they write raw bytes instead. RefusedArchive builds archives directly with libzip
 * and then corrupts, truncates or encrypts them, to check that each archive refusal names its
 * reason. Success means exit code 0 with output on the standard stream; the error stream stays
 * empty unless a warning is printed.
 */
#include "CliFixture.h"
#include "Compression.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace {

// The name becomes the instance name. err is searched for as a substring, not compared whole,
// unless it is empty.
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
        // A one-device configuration is enough, since only the packing and the document vary.
        const std::string good = SaveGenerated("good.zcf", options);
        const std::string folder = Path("unpacked");
        EXPECT_TRUE(CCompression::Extract(good, folder, nullptr));
        return folder;
    }

    std::string MakeFile(const std::string& spec) {
        // The spec is split at its first colon only, so the text may itself hold colons. For
        // example, "header:Type:009\nVersion:001.000\n" gives the kind "header" and the text
        // "Type:009\nVersion:001.000\n", while "header:" gives an empty header.
        const std::string kind = spec.substr(0, spec.find(':'));
        const std::string text = spec.substr(spec.find(':') + 1);
        const std::string path = Path("checked.zcf");
        // Raw bytes need no good file to start from.
        if (kind == "bytes")
            return WriteFile("checked.zcf", QByteArray::fromStdString(text));
        const std::string folder = UnpackedConfiguration();
        if (kind == "document") {
            // Truncate makes sure no tail of the longer generated document remains after the short
            // text. The bitmaps in the folder are left as they were.
            QFile document(QString::fromStdString(folder + "/ZazadaZudi.xml"));
            EXPECT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
            document.write(text.data(), static_cast<qint64>(text.size()));
            document.close();
            EXPECT_TRUE(CCompression::Compress(folder, path, "Type:009\nVersion:001.000\n"));
        } else {
            // Any other kind is taken as a header: the text becomes the packed file's type header,
            // even when it is empty.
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
    // An empty err means the error stream must be empty. Otherwise err only needs to appear within
    // it, which lets brokenDocument check just the start of a message whose reason follows.
    if (*c.err)
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    else
        EXPECT_EQ(result.err, "");
    // Output is written exactly when the check succeeds, so the newerMinor warning with exit code
    // 0 still comes with output.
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

namespace {

// A configuration file whose archive is refused: the message names the reason.
class RefusedArchive : public CCliFixture {
protected:
    // An archive of one stored entry with the configuration's header.
    std::string Archive(const QString& file, const char* name, const std::string& content,
                        bool encrypted = false) {
        const std::string path = Path(file);
        int error = 0;
        // ZIP_TRUNCATE replaces any archive already at the path.
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        // The last argument 0 tells libzip not to free the buffer. The content must stay alive
        // until zip_close, which is when the data is read.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name, source, 0));
        // The entry is stored rather than compressed, so the document's bytes appear as they are
        // in the file and Changed can find and alter them.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        if (encrypted)
            encryptable = zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret") == 0;
        const std::string header = "Type:009\nVersion:001.000\n";
        // The configuration's type header is stored as the archive comment; the size is cast to
        // the 16-bit length that libzip takes.
        zip_set_archive_comment(archive, header.data(), zip_uint16_t(header.size()));
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }
    // The file with its first "from" replaced by "to".
    std::string Changed(const std::string& path, const QByteArray& from, const QByteArray& to) {
        // Only the first occurrence is replaced. With from and to of equal length, as in the crc
        // case, the archive's structure stays intact and only the entry's CRC stops matching.
        QByteArray bytes = ReadFile(path);
        const qsizetype at = bytes.indexOf(from);
        EXPECT_GE(at, 0);
        bytes.replace(at, from.size(), to);
        // The result is a new file named after the original plus "-changed", so the good archive
        // stays available for the other cases.
        return WriteFile(QFileInfo(QString::fromStdString(path)).fileName() + "-changed", bytes);
    }
    bool encryptable = true;
};

TEST_F(RefusedArchive, TheMessageNamesTheReason) {
    const std::string document = "<ConfigurationFile></ConfigurationFile>\n";
    const std::string good = Archive("good.zcf", "ZazadaZudi.xml", document);
    // The whole good archive, cut in half below for the truncated case.
    const QByteArray whole = ReadFile(good);
    const std::string encrypted = Archive("encrypted.zcf", "ZazadaZudi.xml", document, true);
    const struct {
        const char* name;
        std::string file;
        const char* reason;
    } cases[] = {
        {"unsafe name", Archive("unsafe.zcf", "../ZazadaZudi.xml", document),
         "the entry \"../ZazadaZudi.xml\" names a path outside the folder"},
        {"crc", Changed(good, "</ConfigurationFile>", "</ConfigurationFilf>"),
         "the entry \"ZazadaZudi.xml\" fails its CRC check"},
        {"truncated", WriteFile("truncated.zcf", whole.left(whole.size() / 2)),
         "a truncated ZIP archive"},
        {"encrypted", encrypted, "the entry \"ZazadaZudi.xml\" is encrypted"},
    };
    for (const auto& c : cases) {
        // The encrypted archive is built before the loop, so encryptable already holds its outcome
        // here.
        if (std::string(c.name) == "encrypted" && !encryptable)
            continue; // this libzip cannot encrypt
        const CCliResult result = Run({"check", c.file});
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << c.name << ": " << result.err;
    }
}

} // namespace
