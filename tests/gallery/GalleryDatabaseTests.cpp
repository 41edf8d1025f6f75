/*
 * Tests the gallery database layer on each server: identifier allocation per table, category names
 * kept as plain data, adding and refusing pictures, confirmed deletion, and two connections adding
 * at once. The tests work through the fixture's m_gallery. They compare Rows(), a snapshot of the
 * tables, and BitmapFiles(), the stored picture files by name, before and after an operation. This
 * shows that refused or failed operations leave both unchanged. AllocatorCases pairs each table's
 * allocator with an insert, so one loop covers all ten tables.
 */
#include "BitmapImport.h"
#include "CeBitmap.h"
#include "CeDatabase.h"
#include "GalleryFixture.h"
#include "GallerySql.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <set>
#include <thread>

namespace {

using Allocator = std::int32_t (CFactoryGallery::*)();

// One table for the allocator test. name labels the trace, allocate is the gallery member that
// hands out the table's next identifier, and insert adds one row.
struct AllocatorCase {
    const char* name;
    Allocator allocate;
    const char* insert; // a row with identifier 41
};

// Every insert uses 41 as the identifier, so 0 to 40 stay unused and the row count differs from
// the next identifier.
const AllocatorCase AllocatorCases[] = {
    {"CATEGORIES", &CFactoryGallery::GetNewCategoryID,
     "INSERT INTO CATEGORIES (CAT_ID, CAT_NAME) VALUES (41, 'x');"},
    {"GRP_CAT", &CFactoryGallery::GetNewCategoryGroupID,
     "INSERT INTO GRP_CAT (GC_ID, GC_GRP_ID, GC_CAT_ID) VALUES (41, 0, 0);"},
    {"CAT_BMP", &CFactoryGallery::GetNewCategoryBitmapID,
     "INSERT INTO CAT_BMP (CBM_ID, CBM_CAT_ID, CBM_BMP_ID) VALUES (41, 0, 0);"},
    {"BITMAPS", &CFactoryGallery::GetNewBitmapID,
     "INSERT INTO BITMAPS (BMP_ID, BMP_FILENAME) VALUES (41, 'bmp41.bmp');"},
    {"CAT_BUT", &CFactoryGallery::GetNewCategoryButtonID,
     "INSERT INTO CAT_BUT (CBU_ID, CBU_CAT_ID, CBU_BUT_ID, CBU_ORDERNR) VALUES (41, 0, 0, 0);"},
    {"BUTTONS", &CFactoryGallery::GetNewButtonID, "INSERT INTO BUTTONS (BUT_ID) VALUES (41);"},
    {"ACTIONS", &CFactoryGallery::GetNewActionId, "INSERT INTO ACTIONS (ACT_ID) VALUES (41);"},
    {"BUT_ACT", &CFactoryGallery::GetNewButtonActionID,
     "INSERT INTO BUT_ACT (BUT_ACT_ID, BA_BUT_ID, BA_ACT_ID) VALUES (41, 0, 0);"},
    {"CODES", &CFactoryGallery::GetNewCodesID,
     "INSERT INTO CODES (COD_ID, COD_CODE) VALUES (41, 0);"},
    {"ACT_COD", &CFactoryGallery::GetNewActionCodeID,
     "INSERT INTO ACT_COD (ACO_ID, ACO_ACT_ID, ACO_COD_ID, ACO_ORDERNR) VALUES (41, 0, 0, 0);"},
};

} // namespace

// Every table's allocator gives 0 in an empty table, the largest identifier plus one after
// rows (with gaps) are in, and -1 when the table cannot be read.
TEST_P(CGalleryTest, EachAllocatorStartsAtZeroAndFollowsTheLargestIdentifier) {
    for (const AllocatorCase& c : AllocatorCases) {
        SCOPED_TRACE(c.name);
        // The allocator is called through a member pointer on the fixture's gallery. Each table is
        // checked while still empty, before its own insert.
        EXPECT_EQ((m_gallery.get()->*c.allocate)(), 0);
        RunSql(c.insert);
        // The expected value is 41 + 1, because the allocator follows the largest identifier, not
        // the row count of 1.
        EXPECT_EQ((m_gallery.get()->*c.allocate)(), 42);
    }
    // Dropping the table makes the next allocation fail, and the error text must name the table.
    RunSql("DROP TABLE CODES;");
    EXPECT_EQ(m_gallery->GetNewCodesID(), -1);
    EXPECT_NE(m_gallery->GetLastError().find("CODES"), std::string::npos);
}

// Names with quotes and SQL in them are stored and found as they are and change no query;
// Latin-1 letters survive.
TEST_P(CGalleryTest, CategoryNamesWithQuotesAreDataNotSql) {
    // The names cover quotes of both kinds, a complete injected statement, and one byte above 127.
    const std::vector<std::string> names{"O'Brien", "x'); DROP TABLE CATEGORIES; --",
                                         "say \"cheese\"", "Caf\xE9"};
    std::set<std::int32_t> ids;
    for (const std::string& name : names) {
        const std::int32_t id = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, name);
        ASSERT_NE(id, -1) << m_gallery->GetLastError();
        ids.insert(id);
        EXPECT_EQ(m_gallery->FindCategory(GalleryGroup::Bitmaps, name), id);
        // A category is found only in its own group.
        EXPECT_EQ(m_gallery->FindCategory(GalleryGroup::Buttons, name), -1);
    }
    // Four additions to an empty database give the distinct identifiers 0 to 3.
    EXPECT_EQ(ids, (std::set<std::int32_t>{0, 1, 2, 3}));
    std::vector<std::string> listed;
    for (const GalleryCategoryRow& row : m_gallery->GetCategories(GalleryGroup::Bitmaps))
        listed.push_back(row.name);
    std::vector<std::string> sorted = names;
    // GetCategories lists categories by name, so the expected list is the names in std::string
    // order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);
    // Category 0 is "O'Brien", the first one added. After renaming, only the new name finds it.
    ASSERT_TRUE(m_gallery->RenameCategory(0, "O'Neil"));
    EXPECT_EQ(m_gallery->FindCategory(GalleryGroup::Bitmaps, "O'Neil"), 0);
    EXPECT_EQ(m_gallery->FindCategory(GalleryGroup::Bitmaps, "O'Brien"), -1);
}

// A bitmap is copied in as bmp<id>.bmp; a file that is no picture is refused with a message
// and leaves nothing behind.
TEST_P(CGalleryTest, AddingABitmapCopiesAPictureAndRefusesOtherFiles) {
    const std::int32_t icons = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Icons");
    const std::string red = Picture("red.bmp", 255);
    const std::int32_t first = m_gallery->AddNewBitmapToGalleryDB(red, icons);
    const std::int32_t second =
        m_gallery->AddNewBitmapToGalleryDB(Picture("blue.bmp", 0, 0, 255), icons);
    ASSERT_EQ(first, 0) << m_gallery->GetLastError();
    ASSERT_EQ(second, 1);
    EXPECT_EQ(m_gallery->GetBitmaps(icons),
              (std::vector<GalleryBitmapRow>{{0, "bmp0.bmp"}, {1, "bmp1.bmp"}}));
    EXPECT_EQ(m_gallery->GetAllBitmaps().size(), 2u);
    // The lists' identifiers alone, in the same order, per category and for "All".
    const std::int32_t more = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "More");
    ASSERT_GE(m_gallery->AddNewBitmapToGalleryDB(Picture("green.bmp", 0, 255), more), 0);
    EXPECT_EQ(m_gallery->GetBitmapIds(icons), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(m_gallery->GetBitmapIds(more), (std::vector<std::int32_t>{2}));
    // Passing -1 lists every category, so the identifiers from both categories come back together
    // in one list.
    EXPECT_EQ(m_gallery->GetBitmapIds(-1), (std::vector<std::int32_t>{0, 1, 2}));
    QFile original(QString::fromStdString(red));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // A BMP is stored as exactly the bytes it was read from.
    EXPECT_EQ(BitmapFiles().at("bmp0.bmp"), original.readAll());

    const std::string before = Rows();
    {
        QFile text(QString::fromStdString(Path("pictures/notes.bmp")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("just some text");
    }
    // Plain text named .bmp is refused because of its content, despite its extension.
    EXPECT_EQ(m_gallery->AddNewBitmapToGalleryDB(Path("pictures/notes.bmp"), icons), -1);
    EXPECT_NE(m_prompt.LastText().find("is not a BMP or PNG picture"), std::string::npos);
    EXPECT_EQ(Rows(), before);
    // The count is still three, so the refused file added nothing.
    EXPECT_EQ(BitmapFiles().size(), 3u);
}

// A PNG picture goes in as a bitmap file of its picture in the remote's greys, as a bitmap
// page would take it; files the pages refuse are refused with the pages' messages, leaving
// nothing behind.
TEST_P(CGalleryTest, AddingAPngStoresItsGreysAndRefusesWhatThePagesRefuse) {
    const std::int32_t icons = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Icons");
    // Each pixel gets its own mix, e.g. (2, 1) is qRgb(40, 35, 27), so the grey conversion is
    // checked on varied input.
    QImage photo(12, 7, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 20, y * 35, (x + y) * 9));
    }
    const std::string png = Path("photo.png");
    ASSERT_TRUE(photo.save(QString::fromStdString(png), "PNG"));
    ASSERT_EQ(m_gallery->AddNewBitmapToGalleryDB(png, icons), 0) << m_gallery->GetLastError();
    CCeBitmap stored;
    ASSERT_TRUE(stored.SetBitmap(m_gallery->GetBitmapPath(0)));
    // The stored file, read back and converted to RGB888, must equal ToGreys applied to the source
    // image.
    EXPECT_EQ(stored.GetBitmap()->convertToFormat(QImage::Format_RGB888),
              CBitmapImport::ToGreys(photo));

    const std::string before = Rows();
    // A bitmap cut short after its headers.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(Picture("cut.bmp", 9, 9, 9, 40, 30)), 200));
    // wide.bmp is one pixel wider than the 240 limit in its message, so it checks the bound
    // exactly.
    const struct {
        std::string path;
        std::string message;
    } refused[] = {
        {Path("pictures/cut.bmp"),
         "The picture \"cut.bmp\" is damaged or incomplete and could not be read."},
        {Picture("wide.bmp", 1, 2, 3, 241, 2),
         "The picture \"wide.bmp\" is 241 x 2 pixels; the remote shows pictures of at most "
         "240 x 320 pixels."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(m_gallery->AddNewBitmapToGalleryDB(c.path, icons), -1);
        EXPECT_EQ(m_prompt.LastText(), c.message);
    }
    EXPECT_EQ(Rows(), before);
    // Only the stored file of the PNG remains.
    EXPECT_EQ(BitmapFiles().size(), 1u);
}

// Deleting asks first; "No" keeps everything. A bitmap's file goes only once the deletion is
// committed: a deletion that fails keeps row and file.
TEST_P(CGalleryTest, DeletingAsksFirstAndRemovesTheFileOnlyAfterTheCommit) {
    const std::int32_t icons = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Icons");
    const std::int32_t bitmap = m_gallery->AddNewBitmapToGalleryDB(Picture("a.bmp", 9), icons);
    ASSERT_NE(bitmap, -1);
    const std::string before = Rows();

    // A No answer returns false and changes no row.
    m_prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(m_gallery->DeleteBitmapFromGalleryDB(bitmap));
    EXPECT_EQ(m_prompt.LastText(), "Are you sure to delete this bitmap");
    EXPECT_EQ(Rows(), before);

    // The hook returns false for the statement that deletes the bitmap row, making that step fail.
    // Both the rows and the file must then stay.
    m_gallery->GetSql()->SetStatementHook([](const std::string& sql) {
        return sql.find("DELETE FROM BITMAPS") == std::string::npos;
    });
    EXPECT_FALSE(m_gallery->DeleteBitmapFromGalleryDB(bitmap));
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(BitmapFiles().count("bmp0.bmp"), 1u);

    // An empty hook lets every statement through again.
    m_gallery->GetSql()->SetStatementHook({});
    EXPECT_TRUE(m_gallery->DeleteBitmapFromGalleryDB(bitmap));
    EXPECT_TRUE(m_gallery->GetBitmaps(icons).empty());
    EXPECT_TRUE(BitmapFiles().empty());

    m_prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(m_gallery->DeleteBitmapCategoryFromGalleryDB(icons));
    EXPECT_EQ(m_prompt.LastText(), "Are you sure to delete this category");
    EXPECT_EQ(m_gallery->GetCategories(GalleryGroup::Bitmaps).size(), 1u);
    // Without a scripted No, the category deletion goes through.
    EXPECT_TRUE(m_gallery->DeleteBitmapCategoryFromGalleryDB(icons));
    EXPECT_TRUE(m_gallery->GetCategories(GalleryGroup::Bitmaps).empty());
}

// Two editors adding categories to one database at once: every addition succeeds and no
// identifier is given out twice.
TEST_P(CGalleryTest, TwoEditorsSharingTheDatabaseNeverGetTheSameIdentifier) {
    constexpr int PerEditor = 25;
    // Each list is written only by its own thread.
    std::vector<std::int32_t> got[2];
    auto editor = [&](int which) {
        // Each thread has its own prompt, connection and gallery over the same m_connect, so the
        // two editors meet only in the database.
        CScriptedPrompt prompt;
        CCeDatabase database(prompt, m_settings.get());
        // If a connection cannot open, that editor's list stays empty and the size check below
        // fails.
        if (!database.OpenDatabase(m_connect))
            return;
        CFactoryGallery gallery(database, prompt, nullptr, BitmapFolder(), ImportFolder());
        for (int i = 0; i < PerEditor; ++i)
            got[which].push_back(gallery.AddNewCategoryToGalleryDB(
                GalleryGroup::Buttons, "editor " + std::to_string(which)));
    };
    std::thread first(editor, 0);
    std::thread second(editor, 1);
    first.join();
    second.join();
    std::set<std::int32_t> ids;
    for (const auto& list : got) {
        ASSERT_EQ(list.size(), std::size_t(PerEditor));
        for (const std::int32_t id : list) {
            EXPECT_NE(id, -1);
            ids.insert(id);
        }
    }
    // Fifty distinct identifiers mean no identifier was handed out twice.
    EXPECT_EQ(ids.size(), std::size_t(2 * PerEditor));
    EXPECT_EQ(m_gallery->GetCategories(GalleryGroup::Buttons).size(), std::size_t(2 * PerEditor));
}

INSTANTIATE_TEST_SUITE_P(Servers, CGalleryTest, testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);
