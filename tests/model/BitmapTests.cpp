/*
 * Tests how CCeBitmap loads Windows bitmap files made by CBmpWriter at every depth and in both row
 * orders. The test files are kept in a fixture's temporary folder. Each loaded picture becomes an
 * RGB888 QImage, and its checksum is a CRC-32/MPEG-2 over the unpadded RGB rows, so any file of
 * the same picture gives the same checksum. Malformed files, missing sources and unknown resource
 * ids are refused, and a refusal leaves earlier state alone. CBitmapSet pools bitmaps with equal
 * pixels and dimensions under one index and counts the users of each entry. Released entries stay
 * as null slots, and additions are written to a trace log at the Bitmap threshold.
 */
#include "BitmapSet.h"
#include "BmpWriter.h"
#include "CeBitmap.h"
#include "Crc32Mpeg2.h"
#include "TraceLog.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Grid = CBmpWriter::Grid;
using RowOrder = CBmpWriter::RowOrder;

const CBmpWriter::Rgb Red{255, 0, 0};
const CBmpWriter::Rgb Green{0, 255, 0};
const CBmpWriter::Rgb Blue{0, 0, 255};
const CBmpWriter::Rgb White{255, 255, 255};
const CBmpWriter::Rgb Black{0, 0, 0};
const CBmpWriter::Rgb Slate{10, 20, 30};

// Three wide so that a 24-bit row (9 bytes) is padded, both in files and in QImage.
const Grid TwoColours = {{Red, Black, Black}, {Black, Black, Red}};
// Six distinct colours need at least a 4-bit palette, so the 1-bit case uses TwoColours instead.
const Grid SixColours = {{Red, Green, Blue}, {White, Black, Slate}};
// The picture built into the tests' resources as id 100.
const Grid& Resource100 = SixColours;
constexpr unsigned short Resource100Id = 100;

// Computes the checksum a loaded bitmap should report: the writer's RGB bytes row by row with no
// padding.
std::uint32_t ChecksumOf(const Grid& grid) {
    const std::vector<std::uint8_t> bytes = CBmpWriter::RgbBytes(grid);
    return CCrc32Mpeg2::Compute(bytes.data(), bytes.size());
}

// A valid 3 by 2 red image in PNG form, used as a readable picture that is not a bitmap file.
std::vector<std::uint8_t> PngBytes() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// Patches a little-endian 32-bit header field of an encoded file.
std::vector<std::uint8_t> WithField(std::vector<std::uint8_t> bytes, std::size_t at,
                                    std::int32_t value) {
    // The value goes through an unsigned cast, so negative inputs such as -3 or INT32_MIN are
    // stored as their two's-complement bytes.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    return bytes;
}

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t dropped) {
    // The number of bytes dropped must not exceed the length of the file.
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// A run-length encoded 8-bit file: the picture's palette and header, the given stream.
std::vector<std::uint8_t> Rle8File(const Grid& paletteSource, std::vector<std::uint8_t> stream) {
    // The 8-bit encoding keeps the palette and headers; its pixel rows are then dropped. Each row
    // takes width bytes padded to four, so the 4 by 2 palette grid loses 2 rows of 4 bytes.
    std::vector<std::uint8_t> bytes = CBmpWriter::Encode(paletteSource, 8);
    const std::size_t rowBytes = (paletteSource[0].size() + 3) / 4 * 4;
    bytes.resize(bytes.size() - rowBytes * paletteSource.size());
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    // Offsets 30 and 34 are the compression and image-size fields of the 40-byte info header that
    // follows the 14-byte file header.
    bytes = WithField(bytes, 30, 1); // BI_RLE8
    return WithField(bytes, 34, static_cast<std::int32_t>(stream.size()));
}

// Bitmap files in a temporary folder.
class BitmapFileTest : public ::testing::Test {
protected:
    // Only builds the path; no file is created.
    std::string PathOf(const std::string& name) const {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }
    // A failed write is recorded but the path is still returned, so the load that follows fails as
    // well.
    std::string Write(const std::string& name, const Grid& grid, int bitsPerPixel,
                      RowOrder order = RowOrder::BottomUp) const {
        const std::string path = PathOf(name);
        EXPECT_TRUE(CBmpWriter::WriteFile(path, grid, bitsPerPixel, order)) << name;
        return path;
    }
    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const std::string path = PathOf(name);
        EXPECT_TRUE(CBmpWriter::WriteBytes(path, bytes)) << name;
        return path;
    }

    // The folder and the files written into it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// ---- One picture, however its file stores it ----------------------------------------------

struct StoredPicture {
    const char* name;
    const Grid* grid;
    int bitsPerPixel;
    RowOrder order;
};

// Covers each depth the writer supports and both row orders at 8 and 24 bits.
const StoredPicture StoredPictures[] = {
    {"1bpp", &TwoColours, 1, RowOrder::BottomUp},
    {"4bpp", &SixColours, 4, RowOrder::BottomUp},
    {"8bpp", &SixColours, 8, RowOrder::BottomUp},
    {"24bpp", &SixColours, 24, RowOrder::BottomUp},
    {"32bpp", &SixColours, 32, RowOrder::BottomUp},
    {"8bppTopDown", &SixColours, 8, RowOrder::TopDown},
    {"24bppTopDown", &SixColours, 24, RowOrder::TopDown},
};

// Makes gtest print the case name in failure messages.
void PrintTo(const StoredPicture& picture, std::ostream* out) {
    *out << picture.name;
}

class StoredPictureTest : public BitmapFileTest,
                          public ::testing::WithParamInterface<StoredPicture> {};

TEST_P(StoredPictureTest, LoadsAsTheSameRgbPixels) {
    const StoredPicture& p = GetParam();
    CCeBitmap bitmap;
    ASSERT_TRUE(bitmap.SetBitmap(Write("picture.bmp", *p.grid, p.bitsPerPixel, p.order)));

    // CDimension takes the height first: 2 rows of 3 pixels.
    EXPECT_EQ(bitmap.GetDimension(), CDimension(2, 3)); // height first
    const QImage* display = bitmap.GetBitmap();
    ASSERT_NE(display, nullptr);
    // Every depth is converted to the same 24-bit format, so one comparison serves all cases.
    ASSERT_EQ(display->format(), QImage::Format_RGB888);
    const std::vector<std::uint8_t> expected = CBmpWriter::RgbBytes(*p.grid);
    for (int y = 0; y < display->height(); ++y) {
        // Only the first 9 bytes of each scan line are compared, 3 pixels of 3 bytes; QImage pads
        // each line to 12 bytes.
        const std::vector<std::uint8_t> row(display->constScanLine(y),
                                            display->constScanLine(y) + 9);
        EXPECT_EQ(row, std::vector<std::uint8_t>(expected.begin() + 9 * y,
                                                 expected.begin() + 9 * (y + 1)))
            << "row " << y;
    }
    // The scan-line padding of the display rows is left out of the checksum.
    EXPECT_EQ(bitmap.GetChecksum(), ChecksumOf(*p.grid));
}

INSTANTIATE_TEST_SUITE_P(Depths, StoredPictureTest, ::testing::ValuesIn(StoredPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Loading --------------------------------------------------------------------------------

TEST_F(BitmapFileTest, RefusesFilesThatAreNotWholeWindowsBitmaps) {
    // Offsets 18 and 22 are the width and height fields. Dropping size minus 14 leaves only the
    // file header, and dropping size minus 54 leaves both headers with no pixels. At 8 bits the
    // pixel data is 2 rows of 4 bytes, so dropping 30 bytes also removes 22 bytes of the palette.
    const std::vector<std::uint8_t> good = CBmpWriter::Encode(SixColours, 24);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"png renamed", PngBytes()},
        {"file header only", Truncated(good, good.size() - 14)},
        {"headers only", Truncated(good, good.size() - 54)},
        {"last row cut short", Truncated(good, 5)},
        {"8bpp palette cut short", Truncated(CBmpWriter::Encode(SixColours, 8), 30)},
        {"zero width", WithField(good, 18, 0)},
        {"zero height", WithField(good, 22, 0)},
        {"wider than 4096", WithField(good, 18, 4097)},
        {"negative width", WithField(good, 18, -3)},
        {"lowest height", WithField(good, 22, INT32_MIN)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCeBitmap bitmap;
        EXPECT_FALSE(bitmap.SetBitmap(WriteBytes("bad.bmp", c.bytes)));
        EXPECT_EQ(bitmap.GetBitmap(), nullptr);
        // After a refusal the bitmap has no image and reports a dimension of -1 by -1.
        EXPECT_EQ(bitmap.GetDimension(), CDimension(-1, -1));
    }
    CCeBitmap missing;
    EXPECT_FALSE(missing.SetBitmap(PathOf("missing.bmp")));
    EXPECT_FALSE(missing.SetBitmap(std::string()));
}

// Run-length encoded files may skip pixels; those take palette entry 0, never stale memory.
TEST_F(BitmapFileTest, PixelsARunLengthFileSkipsAreCleared) {
    // Red is palette entry 0 here, so any pixel the stream skips must come out red.
    const Grid palette = {{Red, Green, Red, Green}, {Red, Green, Red, Green}};
    // Two green pixels at the start of the bottom row, then the end of the bitmap.
    const std::string path = WriteBytes("rle8.bmp", Rle8File(palette, {2, 1, 0, 1}));
    CCeBitmap bitmap;
    ASSERT_TRUE(bitmap.SetBitmap(path));
    // Grid rows run top first, so the file's bottom row, written first by the stream, is the last
    // row here.
    const Grid expected = {{Red, Red, Red, Red}, {Green, Green, Red, Red}};
    EXPECT_EQ(bitmap.GetChecksum(), ChecksumOf(expected));
}

TEST_F(BitmapFileTest, LimitsEachSideTo4096Pixels) {
    const struct {
        int width;
        int height;
        bool loads;
    } cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Grid grid(c.height, std::vector<CBmpWriter::Rgb>(c.width, Slate));
        CCeBitmap bitmap;
        EXPECT_EQ(bitmap.SetBitmap(Write("large.bmp", grid, 8)), c.loads);
        EXPECT_EQ(bitmap.GetDimension(),
                  c.loads ? CDimension(c.height, c.width) : CDimension(-1, -1));
    }
}

TEST_F(BitmapFileTest, FailedLoadKeepsThePreviousImage) {
    CCeBitmap bitmap;
    ASSERT_TRUE(bitmap.SetBitmap(Write("good.bmp", SixColours, 8)));
    // Keeps a copy of the image to compare with after the refused loads.
    const QImage before = *bitmap.GetBitmap();

    const std::string garbage = WriteBytes("garbage.bmp", PngBytes());
    EXPECT_FALSE(bitmap.SetBitmap(garbage));
    // A null source bitmap and the unknown resource id 999 are refused in the same way as the
    // unreadable file.
    EXPECT_FALSE(bitmap.SetBitmap(static_cast<const CCeBitmap*>(nullptr)));
    EXPECT_FALSE(bitmap.SetBitmap(static_cast<unsigned short>(999)));

    ASSERT_NE(bitmap.GetBitmap(), nullptr);
    EXPECT_EQ(*bitmap.GetBitmap(), before);
    EXPECT_EQ(bitmap.GetDimension(), CDimension(2, 3));
    EXPECT_EQ(bitmap.GetChecksum(), ChecksumOf(SixColours));
}

TEST_F(BitmapFileTest, CopiesAnotherBitmap) {
    CCeBitmap source;
    ASSERT_TRUE(source.SetBitmap(Write("source.bmp", SixColours, 4)));
    CCeBitmap copy;
    ASSERT_TRUE(copy.SetBitmap(&source));
    EXPECT_EQ(copy.GetChecksum(), source.GetChecksum());
    EXPECT_EQ(copy.GetDimension(), source.GetDimension());
    ASSERT_NE(copy.GetBitmap(), nullptr);
    // The copy owns its own image object, with pixels equal to the source's.
    EXPECT_NE(copy.GetBitmap(), source.GetBitmap());
    EXPECT_EQ(*copy.GetBitmap(), *source.GetBitmap());

    const CCeBitmap unloaded;
    CCeBitmap target;
    // Copying from a bitmap that holds no image is refused and loads nothing.
    EXPECT_FALSE(target.SetBitmap(&unloaded));
    EXPECT_EQ(target.GetBitmap(), nullptr);
}

TEST_F(BitmapFileTest, SavedFileReloadsWithTheSameChecksum) {
    CCeBitmap original;
    // The source is stored top-down; the saved file must reload to the same checksum and dimension
    // whatever row order it is written in.
    ASSERT_TRUE(original.SetBitmap(Write("original.bmp", SixColours, 8, RowOrder::TopDown)));
    ASSERT_TRUE(original.SaveBitmapToFile(PathOf("saved.bmp")));

    CCeBitmap reloaded;
    ASSERT_TRUE(reloaded.SetBitmap(PathOf("saved.bmp")));
    EXPECT_EQ(reloaded.GetChecksum(), original.GetChecksum());
    EXPECT_EQ(reloaded.GetDimension(), original.GetDimension());

    // Saving fails into a folder that does not exist, and a bitmap with no image cannot be saved.
    EXPECT_FALSE(original.SaveBitmapToFile(PathOf("no/such/folder/saved.bmp")));
    EXPECT_FALSE(CCeBitmap().SaveBitmapToFile(PathOf("unloaded.bmp")));
}

TEST(CeBitmapResourceTest, LoadsABuiltInImageById) {
    // Resource ids map to paths under the bitmaps prefix of the Qt resource system.
    EXPECT_EQ(CCeBitmap::ResourcePath(Resource100Id), QStringLiteral(":/bitmaps/100"));
    CCeBitmap bitmap;
    ASSERT_TRUE(bitmap.SetBitmap(Resource100Id));
    EXPECT_EQ(bitmap.GetDimension(), CDimension(2, 3));
    EXPECT_EQ(bitmap.GetChecksum(), ChecksumOf(Resource100));

    CCeBitmap unknown;
    EXPECT_FALSE(unknown.SetBitmap(static_cast<unsigned short>(101)));
    EXPECT_EQ(unknown.GetBitmap(), nullptr);
}

// ---- The pool -------------------------------------------------------------------------------

class BitmapSetTest : public BitmapFileTest {
protected:
    // A fresh, empty pool for each test.
    CBitmapSet m_set;
};

// Whatever depth a file stores a picture at, the pool holds the picture once.
TEST_F(BitmapSetTest, SamePictureAtAnyDepthIsPooledOnce) {
    const int first = m_set.AddBitmap(Write("eight.bmp", TwoColours, 8));
    ASSERT_EQ(first, 0);
    // The same pixels stored at 8 and 24 bits give one entry, so pooling compares pixels and not
    // file bytes; the second user raises the count to 2.
    EXPECT_EQ(m_set.AddBitmap(Write("twentyfour.bmp", TwoColours, 24)), first);
    EXPECT_EQ(m_set.GetBitmap(first)->GetRef(), 2);

    int users = 2;
    for (int depth : {1, 4, 32}) {
        SCOPED_TRACE(depth);
        const std::string name = "depth" + std::to_string(depth) + ".bmp";
        EXPECT_EQ(m_set.AddBitmap(Write(name, TwoColours, depth)), first);
        // Each further depth adds one more user, giving counts of 3, 4 and 5.
        EXPECT_EQ(m_set.GetBitmap(first)->GetRef(), ++users);
    }
    EXPECT_EQ(m_set.AddBitmap(Write("topdown.bmp", TwoColours, 24, RowOrder::TopDown)), first);
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 1);
}

TEST_F(BitmapSetTest, CountsUsersAndReleasesTheLastOne) {
    const std::string path = Write("picture.bmp", SixColours, 24);
    ASSERT_EQ(m_set.AddBitmap(path), 0);
    ASSERT_EQ(m_set.AddBitmap(path), 0);
    EXPECT_EQ(m_set.GetBitmap(0)->GetRef(), 2);

    // Each removal takes away one user; at zero the slot becomes null but stays in the list, and
    // further removals of it are refused.
    EXPECT_TRUE(m_set.RemoveBitmap(0));
    ASSERT_NE(m_set.GetBitmap(0), nullptr);
    EXPECT_EQ(m_set.GetBitmap(0)->GetRef(), 1);

    EXPECT_TRUE(m_set.RemoveBitmap(0));
    EXPECT_EQ(m_set.GetBitmap(0), nullptr);
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 1);
    EXPECT_EQ(m_set.GetDimension(0), CDimension(-1, -1));

    EXPECT_FALSE(m_set.RemoveBitmap(0));
    EXPECT_FALSE(m_set.RemoveBitmap(-1));
    EXPECT_FALSE(m_set.RemoveBitmap(1));
}

// A reader that met the same file bytes before pools them again by index.
TEST_F(BitmapSetTest, AddingAReferenceCountsLikeAddingThePictureAgain) {
    const std::string path = Write("picture.bmp", SixColours, 24);
    ASSERT_EQ(m_set.AddBitmap(path), 0);
    // Returns the same index and adds a user without creating an entry.
    EXPECT_EQ(m_set.AddReference(0, path), 0);
    EXPECT_EQ(m_set.GetBitmap(0)->GetRef(), 2);
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 1);
    EXPECT_TRUE(m_set.RemoveBitmap(0));
    EXPECT_TRUE(m_set.RemoveBitmap(0));
    // Released, missing and negative entries take no reference.
    for (int index : {0, 1, -1})
        EXPECT_EQ(m_set.AddReference(index, path), -1) << index;
}

TEST_F(BitmapSetTest, ReleasedEntriesAreNotReused) {
    const std::string six = Write("six.bmp", SixColours, 24);
    ASSERT_EQ(m_set.AddBitmap(six), 0);
    ASSERT_EQ(m_set.AddBitmap(Write("two.bmp", TwoColours, 24)), 1);
    ASSERT_TRUE(m_set.RemoveBitmap(0));

    // Even the released picture itself comes back at the end.
    EXPECT_EQ(m_set.AddBitmap(six), 2);
    EXPECT_EQ(m_set.GetBitmap(0), nullptr);
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 3);
    EXPECT_EQ(m_set.GetDimension(2), CDimension(2, 3));
}

TEST_F(BitmapSetTest, UnreadableFilePoolsNothing) {
    // Each refused source returns -1 and appends no entry.
    EXPECT_EQ(m_set.AddBitmap(PathOf("missing.bmp")), -1);
    EXPECT_EQ(m_set.AddBitmap(WriteBytes("garbage.bmp", PngBytes())), -1);
    EXPECT_EQ(m_set.AddBitmap(static_cast<unsigned short>(101)), -1);
    EXPECT_EQ(m_set.AddBitmap(static_cast<const CCeBitmap*>(nullptr)), -1);
    const CCeBitmap unloaded;
    EXPECT_EQ(m_set.AddBitmap(&unloaded), -1);
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 0);
}

TEST_F(BitmapSetTest, DifferentPicturesGetTheirOwnEntries) {
    // A line across and the same line down have the same pixel bytes.
    const Grid across = {{Slate, Slate, Slate, Slate}};
    // Both lines hold the same four RGB triples, so their checksums match; only the dimensions
    // tell them apart.
    const Grid down = {{Slate}, {Slate}, {Slate}, {Slate}};
    EXPECT_EQ(m_set.AddBitmap(Write("across.bmp", across, 24)), 0);
    EXPECT_EQ(m_set.AddBitmap(Write("down.bmp", down, 24)), 1);
    EXPECT_EQ(m_set.AddBitmap(Write("six.bmp", SixColours, 24)), 2);
    EXPECT_EQ(m_set.GetDimension(0), CDimension(1, 4));
    EXPECT_EQ(m_set.GetDimension(1), CDimension(4, 1));
    EXPECT_FALSE(m_set.Compare(m_set.GetBitmap(0), m_set.GetBitmap(1)));
    // Compare is false for differing dimensions and for a null bitmap.
    EXPECT_FALSE(m_set.Compare(m_set.GetBitmap(0), nullptr));
}

TEST_F(BitmapSetTest, BitmapFormSharesAnEqualImageAndKeepsItsOwnCopy) {
    ASSERT_EQ(m_set.AddBitmap(Write("file.bmp", SixColours, 24)), 0);
    CCeBitmap outside;
    ASSERT_TRUE(outside.SetBitmap(Write("other.bmp", SixColours, 8)));
    // The 8-bit outside bitmap equals the 24-bit entry, so it adds a user to entry 0.
    EXPECT_EQ(m_set.AddBitmap(&outside), 0);
    EXPECT_EQ(m_set.GetBitmap(0)->GetRef(), 2);

    CCeBitmap different;
    ASSERT_TRUE(different.SetBitmap(Write("two.bmp", TwoColours, 1)));
    ASSERT_EQ(m_set.AddBitmap(&different), 1);
    // A new picture given by pointer is stored as the set's own copy, and the caller's bitmap
    // keeps a count of 0.
    EXPECT_NE(m_set.GetBitmap(1), &different);
    EXPECT_EQ(m_set.GetBitmap(1)->GetChecksum(), different.GetChecksum());
    EXPECT_EQ(different.GetRef(), 0);
}

TEST_F(BitmapSetTest, ResourceAndFileOfOnePictureShareAnEntry) {
    ASSERT_EQ(m_set.AddBitmap(Resource100Id), 0);
    // The built-in resource and a file of the same picture pool together.
    EXPECT_EQ(m_set.AddBitmap(Write("same.bmp", Resource100, 8)), 0);
    EXPECT_EQ(m_set.GetBitmap(0)->GetRef(), 2);
}

TEST_F(BitmapSetTest, IndicesOutsideTheListAreRefused) {
    ASSERT_EQ(m_set.AddBitmap(Write("picture.bmp", SixColours, 24)), 0);
    // Negative, just-past-the-end and far-out indexes all give null and -1 by -1.
    for (int index : {-1, 1, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(m_set.GetBitmap(index), nullptr);
        EXPECT_EQ(m_set.GetDimension(index), CDimension(-1, -1));
    }
}

TEST_F(BitmapSetTest, SetBitmapLetsAnotherOwnerKeepTheBitmaps) {
    ASSERT_EQ(m_set.AddBitmap(Write("picture.bmp", SixColours, 24)), 0);
    CCeBitmap* taken = m_set.GetBitmap(0);
    // Empties the list without destroying its bitmaps, so the test must delete the one it took.
    m_set.SetBitmap();
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 0);
    EXPECT_EQ(taken->GetRef(), 1); // still alive: the set did not destroy it
    delete taken;

    ASSERT_EQ(m_set.AddBitmap(Write("picture.bmp", SixColours, 24)), 0);
    m_set.RemoveAllBitmaps();
    EXPECT_EQ(m_set.GetNrOfBitmaps(), 0);
}

class BitmapSetTraceTest : public BitmapSetTest {
protected:
    void SetUp() override {
        // The temporary folder already exists here, because fixture members are built before SetUp
        // runs.
        ASSERT_TRUE(m_log.Open(PathOf("trace.log")));
        m_set.SetTraceLog(&m_log);
    }
    std::vector<std::string> Messages() const {
        std::ifstream file(m_log.GetPath());
        std::vector<std::string> messages;
        for (std::string line; std::getline(file, line);) {
            // Drops everything up to the first " - " on each line, keeping just the message text.
            const std::size_t dash = line.find(" - ");
            messages.push_back(dash == std::string::npos ? line : line.substr(dash + 3));
        }
        return messages;
    }

    CTraceLog m_log;
};

TEST_F(BitmapSetTraceTest, TracesEachAdditionAtLevelFive) {
    m_log.SetThreshold(CTraceLog::Bitmap);
    const std::string path = Write("two.bmp", TwoColours, 24);
    CCeBitmap outside;
    ASSERT_TRUE(outside.SetBitmap(path));
    CCeBitmap other;
    ASSERT_TRUE(other.SetBitmap(Write("across.bmp", {{Blue, Blue}}, 24)));

    // Resources are traced by id, files by path, and bitmaps given by pointer as CCeBitmap. The
    // missing file and the reference to index 7 write nothing.
    m_set.AddBitmap(Resource100Id);
    m_set.AddBitmap(Resource100Id);
    m_set.AddBitmap(path);
    m_set.AddBitmap(path);
    m_set.AddBitmap(&outside);
    m_set.AddBitmap(&other);
    m_set.AddBitmap(PathOf("missing.bmp"));
    // Index 1 is the two-colour file's entry; the name is only used in the trace, so this file
    // need not exist.
    m_set.AddReference(1, "again.bmp");
    m_set.AddReference(7, "nowhere.bmp");

    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Bitmap ADDED: res_id 100",
                              "Bitmap INCREASED: res_id 100",
                              "Bitmap ADDED: " + path,
                              "Bitmap INCREASED: " + path,
                              "Bitmap INCREASED: CCeBitmap",
                              "Bitmap ADDED: CCeBitmap",
                              "Bitmap INCREASED: again.bmp",
                          }));
}

TEST_F(BitmapSetTraceTest, StaysQuietBelowLevelFive) {
    // One below the Bitmap threshold, pool additions write nothing.
    m_log.SetThreshold(CTraceLog::Bitmap - 1);
    m_set.AddBitmap(Resource100Id);
    m_set.AddBitmap(Resource100Id);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
