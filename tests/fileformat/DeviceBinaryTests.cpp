/*
 * Checks the device binary against the editor's own document format. The tests cover round trips
 * from a document or a configuration file to the binary and back, the grey conversion of colours
 * and pictures, the header and checksum layout, and refusals for configurations beyond the
 * remote's limits. The fixture gives each test a temporary folder, points TESSARO_HOME at it for
 * the test's duration, and makes a pictures subfolder for the generator. ThroughBinary encodes
 * with the writer and decodes with the reader into a fresh document. Save writes a document's
 * configuration into a folder and answers its text, which the tests compare letter for letter.
 */
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "ConfigurationGenerator.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "ScriptedPrompt.h"
#include "Translator.h"
#include "WidgetPanel.h"
#include "ZcfDocumentIO.h"
#include "ZcfReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The grey level a colour is documented to become: the Rec. 601 brightness, rounded, taken
// to the nearest of the 16 levels 0, 17, ..., 255. Written out here on its own so that the
// tests check the documented rule, not the code that implements it.
int DocumentedLevel(int red, int green, int blue) {
    // Rec. 601 weights in thousandths, with + 500 rounding the division. For example, (180, 60,
    // 60) gives (53820 + 35220 + 6840 + 500) / 1000 = 96.
    const int brightness = (299 * red + 587 * green + 114 * blue + 500) / 1000;
    int best = 0;
    // Levels are 17 apart, an odd step, so no integer brightness lies exactly between two of them
    // and the strict comparison never meets a tie. Brightness 96 is 11 from 85 and 6 from 102, so
    // it takes level 6.
    for (int level = 1; level < 16; ++level) {
        if (std::abs(level * 17 - brightness) < std::abs(best * 17 - brightness))
            best = level;
    }
    return best;
}

class DeviceBinary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Set for each test and removed in TearDown. The variable is process-wide, so each test
        // sees only the folder of its own SetUp.
        qputenv("TESSARO_HOME", dir.path().toLocal8Bit());
        QDir().mkpath(dir.filePath("pictures"));
    }
    void TearDown() override { qunsetenv("TESSARO_HOME"); }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    // Writes the configuration document of a document into a folder; answers its text.
    std::string Save(CDocVorn& document, const QString& folder) {
        CFactoryVorn factory;
        factory.SetWorkFolder(Path(folder));
        // EXPECT rather than ASSERT, so a failed save still answers whatever text the factory
        // holds, and the comparisons report the rest.
        EXPECT_TRUE(factory.SaveArchitecture(&document, 0, "", false));
        return factory.GetDocumentText();
    }

    static std::string ReadText(const QString& path) {
        QFile file(path);
        // A missing or unreadable file answers the empty text, which then fails the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // Where two texts first differ, for a readable failure.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        // The excerpt starts up to 80 characters before the difference and runs for 200. The start
        // never exceeds either text's length, so substr cannot throw.
        const std::size_t from = at > 80 ? at - 80 : 0;
        return "at " + std::to_string(at) + ":\n--- first\n" + a.substr(from, 200) +
               "\n--- second\n" + b.substr(from, 200);
    }

    // Translates a document to a binary and back; answers the document the binary gives.
    std::unique_ptr<CDocVorn> ThroughBinary(const CDocVorn& document) {
        std::vector<std::uint8_t> bytes;
        CDeviceBinaryWriter writer;
        // EXPECT keeps the test going on failure, so the answered document may be empty; the
        // callers' assertions then report the mismatch.
        EXPECT_TRUE(writer.Encode(document, false, bytes)) << writer.GetError();
        auto back = std::make_unique<CDocVorn>(app);
        CDeviceBinaryReader reader;
        EXPECT_TRUE(reader.Decode(bytes.data(), bytes.size(), *back)) << reader.GetError();
        return back;
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
};

// Calls visit(original, copy) for every pair of folders, pages and keys standing at the same
// place in both documents.
void ForEachPair(const CDocVorn& a, const CDocVorn& b,
                 const std::function<void(const CFolder&, const CFolder&)>& visit) {
    // Visits the top folders and then the folders inside each. A failed ASSERT returns from this
    // function only, ending the walk while the test records the failure.
    ASSERT_EQ(a.GetNrOfFolders(), b.GetNrOfFolders());
    for (int f = 0; f < a.GetNrOfFolders(); ++f) {
        visit(*a.GetFolder(f), *b.GetFolder(f));
        ASSERT_EQ(a.GetFolder(f)->GetNrOfFolders(), b.GetFolder(f)->GetNrOfFolders());
        for (int p = 0; p < a.GetFolder(f)->GetNrOfFolders(); ++p)
            visit(*a.GetFolder(f)->GetFolder(p), *b.GetFolder(f)->GetFolder(p));
    }
}

} // namespace

// The whole way the editor takes: the configuration document of a work folder to the device
// binary, the binary back to a configuration document in another folder, that document read
// and written again. The generator's colours are greys already, and its pictures stay apart
// in 16 greys, so the documents are equal to the letter; the pictures are the documented
// greys of the originals.
TEST_F(DeviceBinary, DocumentToBinaryAndBackGivesTheSameDocument) {
    CDocVorn original(app);
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Path("pictures");
    options.devices = 4;
    CConfigurationGenerator::Fill(original, options);
    // Protection and a version string holding &, < and > must survive the round trip, the string
    // through XML escaping.
    original.SetProtected(true);
    original.GetSystemProperties().SetCCFSegHeader([] {
        CCFSegHeader header;
        header.GetVersionString("made & kept <1.2>");
        return header;
    }());
    const std::string first = Save(original, "work");

    // Names in any case find the files.
    ASSERT_TRUE(ZT4700_Translate(Path("WORK/zazadazudi.xml"), Path("work/zazadazudi.cf"), 1, 0))
        << CTranslator::GetLastError();
    // Here 1 goes from the document to the binary and 0 from the binary back to a document. The
    // upper-case names must still find the lower-case files.
    ASSERT_TRUE(ZT4700_Translate(Path("work/ZAZADAZUDI.CF"), Path("upload/zazadazudi.xml"), 0, 0))
        << CTranslator::GetLastError();
    const std::string translated = ReadText(dir.filePath("upload/zazadazudi.xml"));
    EXPECT_TRUE(translated == first) << FirstDifference(first, translated);

    CDocVorn reread(app);
    ASSERT_TRUE(CZcfReader().Read(Path("upload/zazadazudi.xml"), Path("upload"), reread));
    // The reread document must give the same text again, saved into yet another folder.
    const std::string second = Save(reread, "again");
    ASSERT_TRUE(first == second) << FirstDifference(first, second);

    const QStringList pictures = QDir(dir.filePath("work/Bitmaps")).entryList(QDir::Files);
    // The pictures written from the binary carry the same file names as the originals.
    ASSERT_EQ(QDir(dir.filePath("upload/Bitmaps")).entryList(QDir::Files), pictures);
    for (const QString& name : pictures) {
        const QImage before(dir.filePath("work/Bitmaps/" + name));
        const QImage after(dir.filePath("upload/Bitmaps/" + name));
        ASSERT_EQ(before.size(), after.size()) << name.toStdString();
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QRgb in = before.pixel(x, y);
                // Multiplying by 0x11 spreads levels 0..15 over 0..255, so level 6 becomes 102.
                const int grey = DocumentedLevel(qRed(in), qGreen(in), qBlue(in)) * 0x11;
                EXPECT_EQ(after.pixel(x, y), qRgb(grey, grey, grey))
                    << name.toStdString() << " at " << x << ", " << y;
            }
        }
    }
}

// Link counts are not in the document text: the binary's reader raises them as the document
// reader does.
TEST_F(DeviceBinary, LinksCountAsInTheReadDocument) {
    CDocVorn original(app);
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Path("pictures");
    CConfigurationGenerator::Fill(original, options);
    Save(original, "work");
    CDocVorn read(app);
    // Read back through the document reader, so link counts are raised the way that reader raises
    // them before the binary sees them.
    ASSERT_TRUE(CZcfReader().Read(Path("work/ZazadaZudi.xml"), Path("work"), read));
    const auto back = ThroughBinary(read);
    int linked = 0;
    ForEachPair(read, *back, [&](const CFolder& a, const CFolder& b) {
        EXPECT_EQ(a.IsLinked(), b.IsLinked()) << a.GetFolderName();
        EXPECT_EQ(a.GetFolderType(), b.GetFolderType()) << a.GetFolderName();
        EXPECT_EQ(a.GetFolderName(), b.GetFolderName());
        linked += a.IsLinked();
        for (int k = 0; k < a.GetNrOfHardkeys(); ++k)
            EXPECT_EQ(a.GetHardkey(k)->IsLinked(), b.GetHardkey(k)->IsLinked())
                << a.GetFolderName() << " key " << k;
        auto* pageA = dynamic_cast<const CFolderPage*>(&a);
        auto* pageB = dynamic_cast<const CFolderPage*>(&b);
        for (int w = 0; pageA && w < pageA->GetNrOfWidgets(); ++w)
            EXPECT_EQ(pageA->GetWidget(w)->IsLinked(), pageB->GetWidget(w)->IsLinked());
    });
    // Without at least one linked folder, every comparison above would pass without testing
    // anything.
    EXPECT_GT(linked, 0);
}

TEST_F(DeviceBinary, AdvancedModeComesBack) {
    // The mode is on only while the document is saved and off for both translations, so ADVANCED
    // in the final text must come through the binary.
    app.SetAdvancedMode(true);
    CDocVorn original(app);
    CModelBuilder(original).AddDevice("TV");
    const std::string first = Save(original, "work");
    ASSERT_NE(first.find("Mode=\"ADVANCED\""), std::string::npos);
    app.SetAdvancedMode(false);
    ASSERT_TRUE(ZT4700_Translate(Path("work/zazadazudi.xml"), Path("work/zazadazudi.cf"), 1, 0));
    ASSERT_TRUE(ZT4700_Translate(Path("work/zazadazudi.cf"), Path("up/zazadazudi.xml"), 0, 0));
    EXPECT_EQ(ReadText(dir.filePath("up/zazadazudi.xml")), first);
}

// Colours and pictures become the remote's greys; pictures equal in greys become one.
TEST_F(DeviceBinary, ColoursAndPicturesAreTakenToSixteenGreys) {
    CDocVorn document(app);
    CModelBuilder build(document);
    CFolderPage* page = build.AddPage(build.AddDevice("TV"), "Main");
    CWidgetButton* button = build.AddButton(page, "Red");
    const struct {
        int red, green, blue;
    } colours[] = {{200, 10, 10}, {8, 8, 8}, {9, 9, 9}, {0, 0, 255}};
    // The four colours are set in the table's order so that they can be checked by index below.
    button->SetColorText(0, MakeColor(200, 10, 10));
    button->SetColor(0, MakeColor(8, 8, 8));
    button->SetColorText(1, MakeColor(9, 9, 9));
    button->SetColor(1, MakeColor(0, 0, 255));
    // Two pictures differing only in hue.
    QImage reddish(3, 2, QImage::Format_RGB888);
    reddish.fill(QColor(180, 60, 60));
    QImage greenish(3, 2, QImage::Format_RGB888);
    greenish.fill(QColor(98, 113, 60));
    // Both come to level 6: the brightnesses are 96 and 102.
    ASSERT_EQ(DocumentedLevel(180, 60, 60), DocumentedLevel(98, 113, 60));
    for (int state = 0; state < 2; ++state) {
        CCeBitmap picture;
        ASSERT_TRUE(picture.SetBitmap(state == 0 ? reddish : greenish));
        // The document answers its index for the picture, and the button stores that index per
        // state.
        button->SetBitmap(state, document.SetBitmap(&picture), CDimension(2, 3));
    }
    ASSERT_NE(button->GetBitmap(0), button->GetBitmap(1));

    const auto back = ThroughBinary(document);
    auto* copy = dynamic_cast<CWidgetButton*>(
        static_cast<CFolderPage*>(back->GetFolder(0)->GetFolder(0))->GetWidget(0));
    ASSERT_NE(copy, nullptr);
    const ColorRef got[] = {copy->GetColorText(0), copy->GetColor(0), copy->GetColorText(1),
                            copy->GetColor(1)};
    // (200, 10, 10) has brightness 67, so level 4 = 68. (8, 8, 8) has 8, so level 0, while (9, 9,
    // 9) has 9, so level 1 = 17: one step of brightness crosses a level. (0, 0, 255) has 29, so
    // level 2 = 34.
    for (int c = 0; c < 4; ++c) {
        const auto grey = static_cast<std::uint8_t>(
            DocumentedLevel(colours[c].red, colours[c].green, colours[c].blue) * 0x11);
        EXPECT_EQ(got[c], MakeColor(grey, grey, grey)) << "colour " << c;
    }
    // Equal in greys, the two pictures become one entry used by both states, hence a reference
    // count of 2.
    EXPECT_EQ(copy->GetBitmap(0), copy->GetBitmap(1));
    EXPECT_EQ(back->GetBitmap(copy->GetBitmap(0))->GetRef(), 2);
    const QImage* grey = back->GetBitmap(copy->GetBitmap(0))->GetBitmap();
    const int level = DocumentedLevel(180, 60, 60) * 0x11;
    // (2, 1) is the last pixel of the 3 x 2 picture.
    EXPECT_EQ(grey->pixel(2, 1), qRgb(level, level, level));
}

// What the configuration document drops, the binary drops: links without a target in the
// configuration, IR codes of the unused kind; beeps and delays keep the document's units.
TEST_F(DeviceBinary, KeepsWhatTheDocumentKeeps) {
    CDocVorn document(app);
    CModelBuilder build(document);
    CFolderDevice* tv = build.AddDevice("TV");
    CFolderPage* page = build.AddPage(tv, "Main");
    CWidgetButton* button = build.AddButton(page, "Go");
    // The jump built below names a page of this second device.
    CFolderDevice* gone = build.AddDevice("Gone");
    auto* unused = new CActionIRCode;
    unused->SetActionType(CAction::TypeIRCode);
    unused->SetIRCodeType(CActionIRCode::IRUnused);
    button->AddAction(unused);
    auto* beep = new CActionBeep;
    beep->SetActionType(CAction::TypeBeep);
    beep->SetDuration(2.7f);
    beep->SetFrequency(800);
    beep->SetVolume(84.9f);
    button->AddAction(beep);
    auto* delay = new CActionDelay;
    delay->SetActionType(CAction::TypeDelay);
    delay->SetDelay(0.3f);
    button->AddAction(delay);
    // A jump naming a device and a page of another device: the document's reader drops it.
    button->AddAction(CModelBuilder::Jump(tv, build.AddPage(gone, "Elsewhere")));

    const auto back = ThroughBinary(document);
    auto* copy = dynamic_cast<CWidgetButton*>(
        static_cast<CFolderPage*>(back->GetFolder(0)->GetFolder(0))->GetWidget(0));
    ASSERT_NE(copy, nullptr);
    // Four actions were added; only the beep and the delay remain, while the unused IR code and
    // the cross-device jump are dropped.
    ASSERT_EQ(copy->GetNrOfActions(), 2);
    auto* beepCopy = dynamic_cast<CActionBeep*>(copy->GetAction(0));
    ASSERT_NE(beepCopy, nullptr);
    // 2.7 comes back as 2.0 and the volume 84.9 as 84: both are cut to whole units.
    EXPECT_EQ(beepCopy->GetDuration(), 2.0f);
    EXPECT_EQ(beepCopy->GetFrequency(), 800);
    EXPECT_EQ(beepCopy->GetVolume(), 84.0f);
    auto* delayCopy = dynamic_cast<CActionDelay*>(copy->GetAction(1));
    ASSERT_NE(delayCopy, nullptr);
    // FLOAT_EQ, because 0.3 has no exact float form and the delay may pass through another unit.
    EXPECT_FLOAT_EQ(delayCopy->GetDelay(), 0.3f);
}

// The layout the format document gives: magic, version, length, and a standard CRC-32 over
// all bytes before it (computed here bit by bit).
TEST_F(DeviceBinary, HeaderAndChecksumAreAsDocumented) {
    CDocVorn document(app);
    CModelBuilder(document).AddDevice("TV");
    std::vector<std::uint8_t> bytes;
    CDeviceBinaryWriter writer;
    ASSERT_TRUE(writer.Encode(document, false, bytes));
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ZTCF");
    // Version 1.0, followed by 11 as the 16-bit little-endian section count.
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[5], 0);
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 11);
    const auto u32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
               std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
    };
    EXPECT_EQ(u32(8), bytes.size());
    const char* tags[] = {"STRS", "BMPS", "ACTS", "LIST", "ITEM", "FRMS",
                          "KEYS", "PAGE", "MODS", "SETS", "ROOT"};
    // The first section starts right after the 12-byte header and the 11-entry directory, at 144,
    // and each later one begins where the previous one ends.
    std::size_t expected = 12 + 11 * 12;
    for (std::size_t s = 0; s < 11; ++s) {
        EXPECT_EQ(std::string(bytes.begin() + 12 + 12 * s, bytes.begin() + 16 + 12 * s), tags[s]);
        EXPECT_EQ(u32(16 + 12 * s), expected);
        expected += u32(20 + 12 * s);
    }
    // The last section ends where the 4-byte CRC begins.
    EXPECT_EQ(expected, bytes.size() - 4);
    // Standard reflected CRC-32: start from all ones, shift right, xor the polynomial whenever a 1
    // bit falls out, and complement at the end. This is the same value zlib's crc32 gives.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    EXPECT_EQ(u32(bytes.size() - 4), ~crc);
}

// A configuration beyond the remote's limits gets no binary, with the reason.
TEST_F(DeviceBinary, ConfigurationsBeyondTheLimitsAreRefused) {
    const struct {
        const char* name;
        std::function<void(CDocVorn&, CModelBuilder&, CWidgetButton&)> exceed;
        const char* reason;
    } cases[] = {
        {"256 widgets on a page",
         [](CDocVorn&, CModelBuilder& build, CWidgetButton& button) {
             // The button the case starts with counts as one, so 255 more make 256.
             for (int w = 1; w < 256; ++w)
                 build.AddButton(button.GetParentFolder(), "");
         },
         "more than 255 widgets"},
        {"251 actions",
         [](CDocVorn&, CModelBuilder&, CWidgetButton& button) {
             for (int a = 0; a < 251; ++a) {
                 auto* beep = new CActionBeep;
                 beep->SetActionType(CAction::TypeBeep);
                 button.AddAction(beep);
             }
         },
         "more than 250 actions"},
        {"a label of 256 bytes",
         [](CDocVorn&, CModelBuilder&, CWidgetButton& button) {
             // One byte past the 255 that fit.
             button.SetLabel(std::string(256, 'x'));
         },
         "longer than 255 bytes"},
        {"a position beyond 16 bits",
         [](CDocVorn&, CModelBuilder&, CWidgetButton& button) { button.SetPosition(40000, 0); },
         "x 40000"},
        {"a negative beep frequency",
         [](CDocVorn&, CModelBuilder&, CWidgetButton& button) {
             auto* beep = new CActionBeep;
             beep->SetActionType(CAction::TypeBeep);
             beep->SetFrequency(-5);
             button.AddAction(beep);
         },
         "beep frequency"},
        {"a delay beyond 32 seconds",
         [](CDocVorn&, CModelBuilder&, CWidgetButton& button) {
             auto* delay = new CActionDelay;
             delay->SetActionType(CAction::TypeDelay);
             // 32.5 s is 32500 ms, above the 32000 allowed.
             delay->SetDelay(32.5f);
             button.AddAction(delay);
         },
         "longer than the remote's 32000"},
        {"a transparent colour that is no grey level",
         [](CDocVorn& document, CModelBuilder&, CWidgetButton& button) {
             QImage image(2, 2, QImage::Format_RGB888);
             image.fill(Qt::white);
             CCeBitmap picture;
             picture.SetBitmap(image);
             button.SetBitmap(0, document.SetBitmap(&picture), CDimension(2, 2));
             // The expected reason treats index 16 as naming no grey level.
             button.SetTransparentColorIndex(16);
         },
         "transparent colour 16"},
        {"two System devices",
         [](CDocVorn&, CModelBuilder& build, CWidgetButton&) {
             build.AddDevice("System", CFolder::TypeSystemDevice);
             build.AddDevice("System", CFolder::TypeSystemDevice);
         },
         "more than one System"},
    };
    for (const auto& test : cases) {
        CDocVorn document(app);
        CModelBuilder build(document);
        // Each case starts from a fresh document with one device, page and button, so only the
        // case's own change pushes it past a limit.
        CWidgetButton* button = build.AddButton(build.AddPage(build.AddDevice("TV"), "P"), "B");
        test.exceed(document, build, *button);
        std::vector<std::uint8_t> bytes;
        CDeviceBinaryWriter writer;
        // Encode must fail, and its error must carry the reason.
        EXPECT_FALSE(writer.Encode(document, false, bytes)) << test.name;
        EXPECT_NE(writer.GetError().find(test.reason), std::string::npos)
            << test.name << ": " << writer.GetError();
    }
}
