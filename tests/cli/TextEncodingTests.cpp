#include "CliFixture.h"
#include "Compression.h"
#include "DocVorn.h"
#include "Latin1Text.h"
#include "ModelBuilder.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

namespace {

// Texts of a configuration are the remote's Latin-1 bytes; the JSON shows them as characters.
class TextEncoding : public CCliFixture {
protected:
    static std::string Bytes(int first, int last) {
        std::string bytes;
        for (int b = first; b <= last; ++b)
            bytes += static_cast<char>(b);
        return bytes;
    }

    // A file whose names, label and comment hold the given Latin-1 texts.
    std::string SaveTexts(const QString& name, const std::string& label,
                          const std::string& comment) {
        return Save(name, [&](CDocVorn& document) {
            CModelBuilder build(document);
            CFolderDevice* device = build.AddDevice("Caf\xE9");
            build.AddButton(build.AddPage(device, "S\xFC"
                                                  "d"),
                            label);
            CSysPropsQM140& properties = document.GetSystemProperties();
            CCFSegHeader header = properties.GetCCFSegHeader();
            header.GetVersionString(comment);
            properties.SetCCFSegHeader(header);
        });
    }

    // The configuration document a file holds.
    QByteArray DocumentOf(const std::string& file, const QString& folder) {
        EXPECT_TRUE(CCompression::Extract(file, Path(folder), nullptr)) << file;
        return ReadFile(Path(folder + "/ZazadaZudi.xml"));
    }

    static QJsonObject Button(const QJsonObject& dump) {
        return dump["devices"][0]["pages"][0]["widgets"][0].toObject();
    }
};

} // namespace

// dump shows each byte as its character, and build from that dump writes the same document
// bytes again, also for a comment with control characters XML cannot hold.
TEST_F(TextEncoding, Latin1TextsComeBackByteForByte) {
    const std::string label = Bytes(0x20, 0xFF);
    const std::string comment = "v\xE9 \x01\x1F\t\r\n&<>" + Bytes(0x80, 0xFF);
    const std::string file = SaveTexts("latin1.zcf", label, comment);

    const CCliResult dump = Run({"dump", file});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
    EXPECT_EQ(json["devices"][0]["name"].toString(), QString::fromLatin1("Caf\xE9"));
    EXPECT_EQ(json["devices"][0]["pages"][0]["name"].toString(), QString::fromLatin1("S\xFC"
                                                                                     "d"));
    // Shown as the editor's windows show them, the remote's glyphs among them.
    EXPECT_EQ(Button(json)["label"].toString(), CLatin1Text::ToString(label));
    EXPECT_EQ(Button(json)["label"].toString()[0x80 - 0x20], QChar(u'\u20AC'));
    EXPECT_EQ(json["settings"]["versionString"].toString(), CLatin1Text::ToString(comment));

    const std::string jsonFile = WriteFile("latin1.json", QByteArray::fromStdString(dump.out));
    const CCliResult build = Run({"build", jsonFile, Path("built.zcf")});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    const QByteArray document = DocumentOf(Path("built.zcf"), "built");
    EXPECT_TRUE(document == DocumentOf(file, "original")) << "the documents differ";
    EXPECT_EQ(Run({"dump", Path("built.zcf")}).out, dump.out);

    // Any XML parser takes the document: UTF-8 throughout, nothing XML forbids.
    QXmlStreamReader xml(document);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// A text typed into the JSON reaches the remote as one byte per character.
TEST_F(TextEncoding, TranslateSendsOneBytePerCharacter) {
    const QString label = QString::fromUtf8("Caf\xC3\xA9 M\xC3\xBCnchen \xC2\xB1");
    const QJsonValue json = Set(DumpObject(SaveTexts("plain.zcf", "plain", "")),
                                "devices/0/pages/0/widgets/0/label", label);
    const std::string jsonFile = WriteFile("typed.json", QJsonDocument(json.toObject()).toJson());
    const CCliResult build = Run({"build", jsonFile, Path("typed.zcf")});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    EXPECT_EQ(Button(DumpObject(Path("typed.zcf")))["label"].toString(), label);

    const CCliResult translate = Run({"translate", Path("typed.zcf"), Path("typed.cf")});
    ASSERT_EQ(translate.exitCode, 0) << translate.err;
    const QByteArray binary = ReadFile(Path("typed.cf"));
    EXPECT_TRUE(binary.contains("Caf\xE9 M\xFCnchen \xB1"));
    EXPECT_FALSE(binary.contains("Caf\xC3\xA9"));
}
