// Small files that declare huge contents: the commands refuse them, naming the limit, or read
// them in bounded time, instead of growing without end.

#include "CeBitmap.h"
#include "CliFixture.h"
#include "Compression.h"
#include "ConfigurationJson.h"
#include "ZcfLimits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace {

constexpr const char* TypeHeader = "Type:009\nVersion:001.000\n";

// A document with the given elements in its Bitmaps and Actions sections.
std::string Document(const std::string& bitmaps, const std::string& actions) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ConfigurationFile Mode=\"STANDARD\" Version = \"2\">\n"
           "<Bitmaps>\n" +
           bitmaps + "</Bitmaps>\n<Actions>\n" + actions +
           "</Actions>\n<Roots><ROOT><OEMID>HALVEX</OEMID><ProductID>ZT4700</ProductID>"
           "</ROOT></Roots>\n</ConfigurationFile>\n";
}

std::string BitmapElement(int id, const std::string& fileName) {
    return "<BITMAP id=\"" + std::to_string(id) + "\"><FileName>.\\Bitmaps\\" + fileName +
           "</FileName></BITMAP>\n";
}

// A run-length encoded 8-bit picture of 4096 x 4096 pixels in some seventy bytes: its pixel
// data is only the end-of-picture mark. `shade` is its one palette colour, so that pictures
// of different shades are different files.
std::string HugeRlePicture(std::uint8_t shade) {
    constexpr int Side = 4096;
    std::string bytes(14 + 40 + 4 + 2, '\0');
    char* at = bytes.data();
    at[0] = 'B';
    at[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), at + 2);
    qToLittleEndian<quint32>(14 + 40 + 4, at + 10); // the pixel data's offset
    qToLittleEndian<quint32>(40, at + 14);
    qToLittleEndian<qint32>(Side, at + 18);
    qToLittleEndian<qint32>(Side, at + 22);
    qToLittleEndian<quint16>(1, at + 26); // planes
    qToLittleEndian<quint16>(8, at + 28); // bits per pixel
    qToLittleEndian<quint32>(1, at + 30); // run-length encoded, 8 bits
    qToLittleEndian<quint32>(2, at + 34); // the pixel data's size
    qToLittleEndian<quint32>(1, at + 46); // colours in the palette
    at[54] = at[55] = at[56] = static_cast<char>(shade);
    at[59] = 1; // after the 0: the end of the picture
    return bytes;
}

class HostileSizes : public CCliFixture {
protected:
    // A configuration file of a document and files in its Bitmaps folder.
    std::string Pack(const std::string& document,
                     const std::vector<std::pair<std::string, std::string>>& bitmaps = {}) {
        std::vector<CCompression::Entry> entries{{"ZazadaZudi.xml", {document}}};
        for (const auto& [name, bytes] : bitmaps)
            entries.push_back({"Bitmaps/" + name, {bytes}});
        const std::string path = Path("hostile.zcf");
        EXPECT_TRUE(CCompression::Compress(entries, path, TypeHeader));
        Keep(path);
        return path;
    }

    // With TESSARO_KEEP_HOSTILE naming a folder, every hostile file is also kept there, so
    // that the peak memory and time of the release programs can be measured on them.
    static void Keep(const std::string& path) {
        const QString folder = qEnvironmentVariable("TESSARO_KEEP_HOSTILE");
        if (folder.isEmpty())
            return;
        static int kept = 0;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        QFile::copy(QString::fromStdString(path),
                    QStringLiteral("%1/%2-%3.zcf").arg(folder).arg(test->name()).arg(++kept));
    }
};

} // namespace

// One picture more than the budget holds: the file is refused, naming the limit, before it is
// unpacked.
TEST_F(HostileSizes, PicturesOverThePixelBudgetAreRefused) {
    const int fitting = static_cast<int>(CZcfLimits::MaxPixels / (4096 * 4096));
    std::string elements;
    std::vector<std::pair<std::string, std::string>> files;
    for (int p = 0; p <= fitting; ++p) {
        const std::string name = "huge" + std::to_string(p) + ".bmp";
        elements += BitmapElement(p + 1, name);
        files.emplace_back(name, HugeRlePicture(static_cast<std::uint8_t>(p)));
    }
    const CCliResult result = Run({"check", Pack(Document(elements, ""), files)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("the pictures hold more than 67108864 pixels"), std::string::npos)
        << result.err;
}

// The same pictures in a configuration JSON: the build is refused at the picture over the
// budget.
TEST_F(HostileSizes, JsonPicturesOverThePixelBudgetAreRefused) {
    QJsonObject json = DumpObject(Pack(Document("", "")));
    QJsonObject table;
    const int fitting = static_cast<int>(CZcfLimits::MaxPixels / (4096 * 4096));
    for (int p = 0; p <= fitting; ++p) {
        const std::string bytes = HugeRlePicture(static_cast<std::uint8_t>(p));
        CCeBitmap bitmap;
        ASSERT_TRUE(bitmap.SetBitmapFileBytes(bytes));
        table[CConfigurationJson::BitmapKey(bitmap)] =
            QJsonObject{{"bmp", QString::fromLatin1(QByteArray::fromStdString(bytes).toBase64())}};
    }
    json["bitmaps"] = table;
    const std::string source = WriteFile("hostile.json", QJsonDocument(json).toJson());
    const CCliResult result = Run({"build", source, Path("out.zcf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("the pictures hold more than 67108864 pixels"), std::string::npos)
        << result.err;
}

// A code of more bytes than the device binary holds is refused; its words are not all split.
TEST_F(HostileSizes, CodeOverTheLimitIsRefused) {
    std::string code = "<Code>65536";
    for (std::size_t b = 0; b <= CZcfLimits::MaxCodeLength; ++b)
        code += " 1";
    code += "</Code>";
    const std::string action =
        "<ACTION id=\"1\"><IRCODE><BASICIRCODE>" + code + "</BASICIRCODE></IRCODE></ACTION>\n";
    const CCliResult result = Run({"check", Pack(Document("", action))});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("an IR code holds more than 65535 bytes"), std::string::npos)
        << result.err;
}

// A document of nothing but tiny elements packs a thousandfold; its elements are counted
// before it is parsed, so a small file cannot make the parser take gigabytes.
TEST_F(HostileSizes, DocumentsOfTooManyElementsAreRefused) {
    std::string filler;
    filler.reserve((CZcfLimits::MaxDocumentItems + 1) * 4);
    for (std::size_t e = 0; e <= CZcfLimits::MaxDocumentItems; ++e)
        filler += "<a/>";
    const std::string file = Pack(Document("", filler));
    ASSERT_LT(QFileInfo(QString::fromStdString(file)).size(), 1 << 20);
    const CCliResult result = Run({"check", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("the document holds more than 8388608 elements and attributes"),
              std::string::npos)
        << result.err;
}

// Inputs without a size of their own are read with the same bound as files.
TEST_F(HostileSizes, EndlessInputsAreRefused) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"build", "/dev/zero", Path("out.zcf")}, "/dev/zero: larger than 256 MiB"},
        {{"untranslate", "/dev/zero", Path("out.zcf")}, "is larger than 256 MiB"},
    };
    for (const auto& c : cases) {
        const CCliResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.args.front();
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    }
}

// Many pictures named but missing, beside many that exist: the archive's names are found
// through its index, without a search of all of them for every missing name.
TEST_F(HostileSizes, ManyMissingPicturesAreLookedUpQuickly) {
    constexpr int Count = 4000;
    std::string elements;
    std::vector<std::pair<std::string, std::string>> files;
    for (int p = 0; p < Count; ++p) {
        elements += BitmapElement(p + 1, "missing" + std::to_string(p) + ".bmp");
        files.emplace_back("present" + std::to_string(p) + ".bmp", "");
    }
    const std::string source = Pack(Document(elements, ""), files);
    QElapsedTimer timer;
    timer.start();
    const CCliResult result = Run({"check", source});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_LT(timer.elapsed(), 5000);
}
