/*
 * Tests how a picture file gets from disk into a widget. Each file is first reduced to grey levels
 * and refused, with a reason, when it is damaged, too large or partly see-through. CBitmapLogic
 * then places the grey picture on a button or panel through undoable edits, while the document's
 * bitmap pool keeps its use counts. The tests also check the device binary, saving and reading
 * back, and undo and redo. Each test gets its own fixture, with a fresh registry and a temporary
 * folder for the files it writes.
 */
#include "AppearanceDocument.h"
#include "BitmapImport.h"
#include "BitmapLogic.h"
#include "CeBitmap.h"
#include "DeviceBinaryCollector.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "GreyLevels.h"
#include "ModelDump.h"
#include "Registry.h"
#include "TemporaryConfigHome.h"
#include "UndoPeek.h"
#include "UndoRedo.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using State = CBitmapLogic::State;
using Problem = CBitmapImport::Problem;

// A photograph-like picture: smooth colour gradients with a fine ripple, so that many pixels
// fall between two grey levels.
QImage Photo(int width, int height) {
    // Red follows x and green follows y, while blue mixes x ^ y with x * y to give the ripple. For
    // example, x = 3 and y = 5 give 6 * 7 + 15 = 57 for blue, so neighbouring pixels often fall
    // between two grey levels.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgb((x * 255) / width, (y * 255) / height, ((x ^ y) * 7 + x * y) & 0xFF));
    return image;
}

// The CRC of a PNG chunk (type and data).
quint32 PngCrc(const QByteArray& bytes) {
    // Bit-by-bit CRC-32 with the reflected polynomial 0xEDB88320, which is the checksum PNG uses.
    // The register starts at all ones and is inverted at the end. The test needs it to rewrite a
    // chunk header without the file reading as damaged.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// What the pool holds, independent of where entries stand: checksum, size and users of each
// live picture.
std::string PoolText(const CDocVorn& document) {
    // Slots the document reports as empty (null) are skipped, and the entries are sorted. Two
    // pools that hold the same pictures with the same use counts in different slots therefore give
    // the same text. That lets undo and redo be compared even when they put a picture back in
    // another slot.
    std::vector<std::string> entries;
    for (int i = 0; i < document.GetNrOfBitmaps(); ++i)
        if (const CCeBitmap* bitmap = document.GetBitmap(i))
            entries.push_back(std::to_string(bitmap->GetChecksum()) + "/" +
                              std::to_string(bitmap->GetDimension().GetWidth()) + "x" +
                              std::to_string(bitmap->GetDimension().GetHeight()) + "*" +
                              std::to_string(bitmap->GetRef()));
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries)
        text += entry + " ";
    return text;
}

// The fixture also derives from CAppearanceDocument, which supplies doc, s, prompt and app. Inside
// the tests, State:: still names CBitmapLogic::State, because lookup before :: ignores the member
// function State().
class BitmapPage : public testing::Test, protected CAppearanceDocument {
protected:
    BitmapPage() {
        CTemporaryConfigHome::Use();
        // The counter gives each fixture its own registry name. Settings such as the remembered
        // transparent colour therefore cannot carry over from an earlier test.
        static int group = 0;
        registry = std::make_unique<CRegistry>("bitmap-test-" + std::to_string(++group));
        registry->Install();
        logic = std::make_unique<CBitmapLogic>(prompt, registry.get());
    }

    // A failed save is reported with the file name, but the path is returned anyway. The failure
    // then shows up again in the test's own checks.
    std::string Save(const QImage& image, const std::string& name, const char* format) {
        const QString path = dir.filePath(QString::fromStdString(name));
        EXPECT_TRUE(image.save(path, format)) << name;
        return path.toStdString();
    }
    std::string SaveBytes(const QByteArray& bytes, const std::string& name) {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path.toStdString();
    }
    // Each call writes the same file name, replacing the previous picture. On a refusal, the
    // prompt's last text is printed and a null image is returned.
    QImage Load(const QImage& image, const char* format = "PNG") {
        const std::optional<QImage> read = logic->Import(Save(image, "load.png", format));
        EXPECT_TRUE(read.has_value()) << prompt.LastText();
        return read.value_or(QImage());
    }
    // The model dump and the pool text together, so one comparison covers the widgets and the
    // pool's use counts.
    std::string State() const { return CModelDump::Of(doc) + PoolText(doc); }
    int NewestUndoType() { return CUndoPeek::NewestType(doc); }
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }
    // Undoes the edits and redoes them, twice: the document is as before, then as after.
    void ExpectUndoRedo(int edits, const std::string& before) {
        // The state is taken on entry, when the edits are already made. Running two rounds also
        // shows that a redo leaves the undo list able to undo again.
        const std::string after = State();
        for (int round = 0; round < 2; ++round) {
            for (int e = 0; e < edits; ++e)
                doc.OnEditUndo();
            EXPECT_EQ(State(), before);
            for (int e = 0; e < edits; ++e)
                doc.OnEditRedo();
            EXPECT_EQ(State(), after);
        }
    }

    // Fields are destroyed in reverse order, so logic, which holds a raw pointer to registry, goes
    // first, and the folder with the written files goes last.
    QTemporaryDir dir;
    std::unique_ptr<CRegistry> registry;
    std::unique_ptr<CBitmapLogic> logic;
};

} // namespace

TEST_F(BitmapPage, APngPhotoLandsInThePoolAsTheDeviceBinaryCarriesIt) {
    const QImage photo = Photo(64, 48);
    // Packing and unpacking the photo gives exactly what the import should produce: the photo
    // reduced to the device's grey levels.
    const QImage expected = CGreyLevels::Unpack(64, 48, CGreyLevels::Pack(photo));
    logic->SetTarget(&doc, s.button);
    const QImage read = Load(photo);
    EXPECT_EQ(read, expected);
    ASSERT_TRUE(logic->Apply(State::Released, read));

    const CCeBitmap* pooled = logic->Bitmap(State::Released);
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(*pooled->GetBitmap(), expected);
    // A 64 x 48 picture gives CDimension(48, 64), so the expected dimensions in this file put the
    // height first. The released picture sets the button's size.
    EXPECT_EQ(s.button->GetDimension(), CDimension(48, 64));
    EXPECT_EQ(NewestUndoType(), 112);

    // The collector packs exactly the pooled levels.
    const CDeviceBinaryContent content = CDeviceBinaryCollector::Collect(doc, false);
    // The collector, not the pool, decides what goes into the binary. This checks that it takes
    // one picture with the pooled width, height and packed levels.
    ASSERT_EQ(content.bitmaps.size(), 1u);
    EXPECT_EQ(content.bitmaps[0].width, 64);
    EXPECT_EQ(content.bitmaps[0].height, 48);
    EXPECT_EQ(content.bitmaps[0].pixels, CGreyLevels::Pack(photo));

    // And the binary brings back the same picture with the same checksum.
    std::vector<std::uint8_t> bytes;
    // Encoding then decoding into a second document gives the round trip. Only the non-empty slots
    // of the decoded document are counted.
    CDeviceBinaryWriter writer;
    ASSERT_TRUE(writer.Encode(doc, false, bytes)) << writer.GetError();
    CDocVorn back(app);
    CDeviceBinaryReader reader;
    ASSERT_TRUE(reader.Decode(bytes.data(), bytes.size(), back)) << reader.GetError();
    int pictures = 0;
    for (int i = 0; i < back.GetNrOfBitmaps(); ++i)
        if (const CCeBitmap* bitmap = back.GetBitmap(i)) {
            ++pictures;
            EXPECT_EQ(bitmap->GetChecksum(), pooled->GetChecksum());
            // The decoded picture may come back in another pixel format, so it is converted before
            // it is compared.
            EXPECT_EQ(bitmap->GetBitmap()->convertToFormat(QImage::Format_RGB888), expected);
        }
    EXPECT_EQ(pictures, 1);
}

TEST_F(BitmapPage, ABitmapFileIsReducedTheSameWay) {
    const QImage photo = Photo(30, 20);
    // The BMP is written from a 32-bit copy. The reduction must therefore give the same greys
    // whatever format the source file had.
    const CBitmapImport::Result read =
        CBitmapImport::ReadFile(Save(photo.convertToFormat(QImage::Format_RGB32), "p.bmp", "BMP"));
    ASSERT_TRUE(read.IsRead()) << read.message;
    EXPECT_EQ(read.picture, CGreyLevels::Unpack(30, 20, CGreyLevels::Pack(photo)));
}

TEST_F(BitmapPage, BadFilesAreRefusedWithTheReasonAndTheOldPictureKept) {
    logic->SetTarget(&doc, s.button);
    // Gives the button a picture first, so the test can check that no refused file replaces it.
    ASSERT_TRUE(s.GiveBitmap(0));
    const std::string before = State();

    // One half-transparent pixel is enough to count as see-through.
    QImage seeThrough(10, 10, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(255, 255, 255, 255));
    seeThrough.setPixel(3, 3, qRgba(0, 0, 0, 128));
    // Has an alpha channel, but every pixel is fully opaque. It is used at the end as a picture
    // that must be accepted.
    QImage opaqueAlpha(10, 10, QImage::Format_ARGB32);
    opaqueAlpha.fill(qRgba(10, 20, 30, 255));
    QByteArray png;
    {
        // A real PNG written by Qt. Its bytes are the source for the truncated, header-only and
        // huge-header files.
        QFile whole(QString::fromStdString(Save(Photo(100, 80), "whole.png", "PNG")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        png = whole.readAll();
    }
    // A small PNG whose header declares 30000 x 30000 pixels.
    QByteArray huge = png;
    // After the 8-byte signature come the IHDR chunk's length at 8..11 and its type at 12..15.
    // Width is at 16..19 and height at 20..23, both big-endian.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x75, huge[19] = 0x30;
    huge[20] = 0, huge[21] = 0, huge[22] = 0x75, huge[23] = 0x30;
    // The chunk CRC covers the 4 type bytes and the 13 data bytes, so 17 bytes from offset 12. It
    // is stored big-endian right after, at 29..32. Without it the file would be refused as
    // damaged, not as too large.
    const quint32 crc = PngCrc(huge.mid(12, 17));
    // For i = 0 the shift is 24, so the highest byte is written first.
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));

    struct Case {
        std::string name;
        std::string path;
        Problem problem;
        std::string says;
    };
    // For each case, the expected problem and a piece of the message text. The missing file is
    // never written, and the text file only has a .png name.
    const std::vector<Case> cases = {
        {"missing", dir.filePath("none.png").toStdString(), Problem::Unreadable,
         "could not be opened"},
        {"text", SaveBytes("just some words\n", "words.png"), Problem::NotAPicture,
         "is not a BMP or PNG picture"},
        {"truncated", SaveBytes(png.left(png.size() * 2 / 3), "cut.png"), Problem::Damaged,
         "damaged or incomplete"},
        {"header only", SaveBytes(png.left(20), "head.png"), Problem::Damaged,
         "damaged or incomplete"},
        {"too wide", Save(Photo(241, 10), "wide.png", "PNG"), Problem::TooLarge,
         "is 241 x 10 pixels; the remote shows pictures of at most 240 x 320 pixels"},
        {"too high", Save(Photo(10, 321), "high.bmp", "BMP"), Problem::TooLarge, "10 x 321"},
        {"huge header", SaveBytes(huge, "huge.png"), Problem::TooLarge, "30000 x 30000"},
        {"alpha", Save(seeThrough, "alpha.png", "PNG"), Problem::SeeThrough,
         "choose its transparent colour on this page"}};
    // Each bad file is read twice, directly and through Import. Only Import shows a prompt, so
    // after Clear exactly one message must appear, naming the reason and the file name in double
    // quotes.
    for (const Case& c : cases) {
        prompt.Clear();
        const CBitmapImport::Result read = CBitmapImport::ReadFile(c.path);
        EXPECT_EQ(read.problem, c.problem) << c.name;
        EXPECT_TRUE(read.picture.isNull()) << c.name;
        EXPECT_FALSE(logic->Import(c.path).has_value()) << c.name;
        ASSERT_EQ(prompt.GetShown().size(), 1u) << c.name;
        EXPECT_NE(prompt.LastText().find(c.says), std::string::npos) << prompt.LastText();
        // The file name is everything after the last '/'. For the missing case that is "none.png",
        // the name the message must quote.
        const std::string file = c.path.substr(c.path.rfind('/') + 1);
        EXPECT_NE(prompt.LastText().find("\"" + file + "\""), std::string::npos) << c.name;
    }
    // None of the refusals may touch the document or leave an undo step.
    EXPECT_EQ(State(), before);
    EXPECT_EQ(UndoCount(), 0);

    // An alpha channel whose pixels are all opaque is an ordinary picture; so is the screen's
    // full size.
    EXPECT_TRUE(CBitmapImport::ReadFile(Save(opaqueAlpha, "opaque.png", "PNG")).IsRead());
    // 240 x 320 is accepted, so the size limit includes the screen's full size.
    EXPECT_TRUE(CBitmapImport::ReadFile(Save(Photo(240, 320), "full.png", "PNG")).IsRead());
}

TEST_F(BitmapPage, APressedPictureLargerThanTheReleasedOneIsRefusedWithoutACopy) {
    logic->SetTarget(&doc, s.button);
    // The released picture is 20 x 10, so the pressed picture may be at most that size in each
    // direction.
    ASSERT_TRUE(logic->Apply(State::Released, CBitmapImport::ToGreys(Photo(20, 10))));
    const std::string before = State();
    const int undo = UndoCount();
    // Going one pixel over in either direction alone is enough for a refusal. Each refusal shows
    // the fixed text and leaves the document and the undo list as they were.
    for (const QSize size : {QSize(21, 10), QSize(20, 11)}) {
        prompt.Clear();
        EXPECT_FALSE(logic->Apply(State::Pressed,
                                  CBitmapImport::ToGreys(Photo(size.width(), size.height()))));
        EXPECT_EQ(prompt.LastText(), CBitmapLogic::PressedTooLargeText);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(UndoCount(), undo);
    }
    // As large as the released picture is allowed; a picture in colour still lands in greys.
    prompt.Clear();
    // A colour picture of the same size is accepted, and Apply stores its grey reduction.
    EXPECT_TRUE(logic->Apply(State::Pressed, Photo(20, 10)));
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(*logic->Bitmap(State::Pressed)->GetBitmap(), CBitmapImport::ToGreys(Photo(20, 10)));
    EXPECT_EQ(NewestUndoType(), 111);
}

// The released picture fixes the button's size: a smaller pressed picture changes the look of
// the pressed state only, so the size shown, saved and read back is one value. Without a
// released picture the pressed one gives the button its size.
TEST_F(BitmapPage, APressedPictureKeepsTheSizeTheReleasedOneGives) {
    logic->SetTarget(&doc, s.button);
    // Released 120 x 80 and pressed 60 x 40. The size must stay the released one's, not shrink to
    // the pressed one's.
    ASSERT_TRUE(logic->Apply(State::Released, CBitmapImport::ToGreys(Photo(120, 80))));
    ASSERT_TRUE(logic->Apply(State::Pressed, CBitmapImport::ToGreys(Photo(60, 40))));
    EXPECT_EQ(logic->Size(), CDimension(80, 120));
    EXPECT_EQ(s.button->GetDimension(), CDimension(80, 120));

    // Saved and read back, the button has the size the page showed.
    const std::string file = dir.filePath("sizes.zcf").toStdString();
    // Saves the document as an archive with a work folder of its own, then loads it into a fresh
    // document from that file.
    CFactoryVorn writer;
    writer.SetWorkFolder(dir.filePath("work").toStdString());
    ASSERT_TRUE(writer.SaveArchitecture(&doc, 1, file, false));
    CDocVorn loaded(app);
    loaded.SetFileName(file);
    CFactoryVorn reader;
    ASSERT_TRUE(reader.LoadArchitecture(&loaded));
    const CWidget* read = nullptr;
    // The button is looked for as the first widget on the first page of the folder named "TV".
    for (int f = 0; f < loaded.GetNrOfFolders(); ++f) {
        const CFolder* device = loaded.GetFolder(f);
        if (device && device->GetFolderName() == "TV")
            read = dynamic_cast<const CFolderPage*>(device->GetFolder(0))->GetWidget(0);
    }
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDimension(), logic->Size());

    // Without a released picture the pressed one sizes the button.
    ASSERT_TRUE(logic->Remove(State::Released));
    ASSERT_TRUE(logic->Apply(State::Pressed, CBitmapImport::ToGreys(Photo(50, 30))));
    EXPECT_EQ(logic->Size(), CDimension(30, 50));
}

TEST_F(BitmapPage, EveryChangeIsOneUndoStepThatGivesTheDocumentBack) {
    // The released picture is shared with the panel: the pool must keep counting right.
    const QImage a = CBitmapImport::ToGreys(Photo(40, 30));
    // Mirroring makes b differ from a, so each Apply is a real change to the pool.
    const QImage b = CBitmapImport::ToGreys(Photo(30, 20).mirrored());
    const std::string before = State();
    struct Step {
        CWidget* widget;
        std::function<bool()> change;
        int type;
    };
    // The steps switch between the button and the panel, so the two widgets take turns holding a
    // and b. PoolText includes the use counts, so any wrong count during undo or redo changes the
    // compared state.
    const std::vector<Step> steps = {
        {s.button, [&] { return logic->Apply(State::Released, a); }, 112},
        {s.button, [&] { return logic->Apply(State::Pressed, b); }, 111},
        {s.button, [&] { return logic->SetTransparentIndex(3); }, 113},
        {s.button, [&] { return logic->Apply(State::Released, b); }, 112},
        {s.panel, [&] { return logic->Apply(State::Released, a); }, 158},
        {s.panel, [&] { return logic->SetTransparentIndex(logic->UpperLeftIndex()); }, 160},
        {s.button, [&] { return logic->Remove(State::Pressed); }, 111},
        {s.panel, [&] { return logic->Remove(State::Released); }, 158},
        {s.button, [&] { return logic->SetTransparentIndex(-1); }, 113}};
    // SetTarget comes before every step, since a step acts on whichever widget the logic targets.
    // Each step must succeed and record its own undo type.
    for (const Step& step : steps) {
        logic->SetTarget(&doc, step.widget);
        EXPECT_TRUE(step.change()) << step.type;
        EXPECT_EQ(NewestUndoType(), step.type);
    }
    // Nine steps must give nine undo entries: no step may record more than one.
    EXPECT_EQ(UndoCount(), static_cast<int>(steps.size()));
    EXPECT_TRUE(doc.GetModified());
    // Removing keeps the size the picture gave.
    EXPECT_EQ(s.panel->GetDimension(), CDimension(30, 40));
    // Index -1 in the button's second bitmap slot means no pressed picture after the removal.
    EXPECT_EQ(s.button->GetBitmap(1), -1);
    // Undoes all nine steps, then redoes them, twice, against the state from before the first
    // step.
    ExpectUndoRedo(static_cast<int>(steps.size()), before);
}

TEST_F(BitmapPage, NoChangeRecordsNothing) {
    const QImage a = CBitmapImport::ToGreys(Photo(40, 30));
    logic->SetTarget(&doc, s.button);
    ASSERT_TRUE(logic->Apply(State::Released, a));
    ASSERT_TRUE(logic->SetTransparentIndex(5));
    const std::string before = State();
    const int undo = UndoCount();
    EXPECT_FALSE(logic->Apply(State::Released, a)); // the same picture again
    EXPECT_FALSE(logic->Remove(State::Pressed));    // nothing to remove
    EXPECT_FALSE(logic->SetTransparentIndex(5));    // the same colour
    EXPECT_FALSE(logic->SetTransparentIndex(16));   // no such grey
    // 321 pixels high is over the 320 limit, so it is refused without an undo step.
    EXPECT_FALSE(logic->Apply(State::Released, CBitmapImport::ToGreys(Photo(20, 321))));
    // A null image is refused as well.
    EXPECT_FALSE(logic->Apply(State::Released, QImage()));
    logic->SetTarget(&doc, s.panel);
    EXPECT_FALSE(logic->Apply(State::Pressed, a)); // a panel has one picture
    EXPECT_EQ(State(), before);
    EXPECT_EQ(UndoCount(), undo);
}

TEST_F(BitmapPage, TheTransparentColourIsRememberedAndTheUpperLeftPixelFound) {
    logic->SetTarget(&doc, s.panel);
    // A fresh registry holds no remembered colour, so the logic starts at its first transparent
    // index.
    EXPECT_EQ(logic->RememberedIndex(), CBitmapLogic::FirstTransparentIndex);
    EXPECT_EQ(logic->UpperLeftIndex(), -1); // no picture yet
    QImage picture = Photo(16, 16);
    // The upper left pixel is set to a plain grey, so its index does not depend on the photo's
    // pattern.
    picture.setPixel(0, 0, qRgb(0x44, 0x44, 0x44));
    ASSERT_TRUE(logic->Apply(State::Released, CBitmapImport::ToGreys(picture)));
    EXPECT_EQ(logic->UpperLeftIndex(), 4);
    ASSERT_TRUE(logic->SetTransparentIndex(logic->UpperLeftIndex()));
    EXPECT_EQ(s.panel->GetTransparentColorIndex(), 4);
    // A transparent index switches the widget's transparency flag on, and it is saved in the
    // registry as the remembered colour.
    EXPECT_EQ(s.panel->GetTransparency(), 1);
    EXPECT_EQ(registry->GetRegistryValue(CBitmapLogic::TransparencySetting), 4);
    EXPECT_EQ(logic->RememberedIndex(), 4);
    // Back to the default: drawn opaque, the remembered colour stays.
    ASSERT_TRUE(logic->SetTransparentIndex(-1));
    EXPECT_EQ(s.panel->GetTransparentColorIndex(), -1);
    EXPECT_EQ(s.panel->GetTransparency(), 0);
    EXPECT_EQ(logic->RememberedIndex(), 4);
    // The device binary carries the widget's transparent grey.
    ASSERT_TRUE(logic->SetTransparentIndex(9));
    const CDeviceBinaryContent content = CDeviceBinaryCollector::Collect(doc, false);
    bool found = false;
    // Only panel items that carry a picture are checked, and at least one of them must be found.
    for (const CDeviceBinaryContent::Item& item : content.items)
        if (item.kind == CDeviceBinaryContent::ItemKind::Panel &&
            item.bitmaps[0] != CDeviceBinaryContent::NoBitmap) {
            EXPECT_EQ(item.transparent, 9);
            found = true;
        }
    EXPECT_TRUE(found);
}
