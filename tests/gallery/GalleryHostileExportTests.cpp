/*
 * Checks that an export file whose database holds more than the gallery's plain tables, or more
 * than the limits allow, is refused with a message that names the cause. Each case leaves rows,
 * bitmap files and the import folder as they were. The fixture builds hostile archives by taking
 * the good export's database and putting in one made from the shipped schema script, with some
 * tables dropped and statements added. A second test uses a statement hook and a replaced import
 * runner to cancel an import, or refuse its commit, and checks that nothing is kept.
 */
#include "AppPaths.h"
#include "GalleryExchangeFixture.h"
#include "GalleryImportGuard.h"
#include "GallerySql.h"
#include "SqlScript.h"

#include <QDir>
#include <chrono>

namespace {

// The statements of the gallery's own schema script, with those naming a table in `without`
// left out.
std::vector<std::string> Schema(const std::vector<std::string>& without = {}) {
    CSqlScript script;
    std::string error;
    EXPECT_TRUE(script.Load(CAppPaths::FindShippedFile("schema/gallery.sql"), error)) << error;
    std::vector<std::string> statements;
    for (const std::string& statement : script.GetStatements()) {
        bool left = false;
        for (const std::string& table : without)
            left = left || statement.find("TABLE " + table + " ") != std::string::npos;
        if (!left)
            statements.push_back(statement);
    }
    return statements;
}

std::vector<std::string> Plus(std::vector<std::string> statements,
                              const std::vector<std::string>& more) {
    // The copy is taken by value, so Schema's result can be passed straight in.
    statements.insert(statements.end(), more.begin(), more.end());
    return statements;
}

} // namespace

// An export file comes from outside. Its database is read only when it holds the gallery's
// plain tables alone, within bounds: anything else is refused at once with a message that
// names it, and the gallery stays as it was.
class GalleryHostileExport : public GalleryExchange {
protected:
    void SetUp() override {
        GalleryExchange::SetUp();
        if (HasFatalFailure())
            return;
        // Every case starts from an export of this fill. The rows and files are snapshotted after
        // the export, and ExpectUnchanged compares against these members.
        Fill("", 10);
        m_good = Export("Good.gef");
        m_rows = Rows();
        m_files = BitmapFiles();
    }

    void ExpectUnchanged() {
        EXPECT_EQ(Rows(), m_rows);
        EXPECT_EQ(BitmapFiles(), m_files);
        // An empty import folder means nothing unpacked was left behind, whether the import was
        // refused or cancelled.
        EXPECT_TRUE(QDir(QString::fromStdString(ImportFolder())).isEmpty());
    }

    std::string m_good;
    std::string m_rows;
    std::map<std::string, QByteArray> m_files;
};

TEST_P(GalleryHostileExport, ADatabaseOfMoreThanThePlainTablesIsRefusedAtOnce) {
    using Limits = CGalleryImportGuard::Limits;
    struct Case {
        const char* name;
        std::vector<std::string> statements; // empty: the good export itself
        Limits limits;
        std::string message;
    };
    // Without the checks, several cases would never end or would grow without bound. The recursive
    // CTEs have no stop, zeroblob asks for 100000000 bytes per row, and the duplicate key turns
    // each join into a product. The row case inserts i from 0 through 50, which is 51 rows against
    // a limit of 50. The last case gives a zero time limit, so even the good export fails.
    const Case cases[] = {
        {"recursive views with the tables' columns",
         Plus(Schema({"BITMAPS", "CAT_BMP"}),
              {"CREATE VIEW BITMAPS AS WITH RECURSIVE r(BMP_ID, BMP_FILENAME) AS (SELECT 0,"
               " 'bmp0.bmp' UNION ALL SELECT BMP_ID + 1, BMP_FILENAME FROM r) SELECT * FROM r",
               "CREATE VIEW CAT_BMP AS WITH RECURSIVE r(CBM_ID, CBM_CAT_ID, CBM_BMP_ID) AS"
               " (SELECT 0, 0, 0 UNION ALL SELECT CBM_ID + 1, 0, CBM_ID + 1 FROM r)"
               " SELECT * FROM r"}),
         {},
         "it holds the view \"BITMAPS\""},
        {"a trigger",
         Plus(Schema(), {"CREATE TRIGGER grow AFTER INSERT ON CODES BEGIN"
                         " INSERT INTO CODES (COD_ID, COD_CODE) VALUES (NEW.COD_ID + 1, 0); END"}),
         {},
         "it holds the trigger \"grow\""},
        {"an index",
         Plus(Schema(), {"CREATE INDEX byte ON CODES (COD_CODE)"}),
         {},
         "it holds the index \"byte\""},
        {"a table of its own",
         Plus(Schema(), {"CREATE TABLE EXTRA (X INTEGER)"}),
         {},
         "it holds the table \"EXTRA\""},
        {"a computed column",
         Plus(Schema({"CATEGORIES"}), {"CREATE TABLE CATEGORIES (CAT_ID INTEGER NOT NULL PRIMARY"
                                       " KEY, CAT_NAME AS (zeroblob(100000000)))"}),
         {},
         "the column CAT_NAME of CATEGORIES is computed"},
        {"a category in its group twice (every join a product)",
         Plus(Schema({"GRP_CAT"}),
              {"CREATE TABLE GRP_CAT (GC_ID INTEGER, GC_GRP_ID INTEGER, GC_CAT_ID INTEGER)",
               "INSERT INTO CATEGORIES VALUES (0, 'A')", "INSERT INTO GRP_CAT VALUES (0, 0, 0)",
               "INSERT INTO GRP_CAT VALUES (1, 0, 0)"}),
         {},
         "the table GRP_CAT holds the GC_CAT_ID \"0\" more than once"},
        {"an identifier twice",
         Plus(Schema({"CODES"}),
              {"CREATE TABLE CODES (COD_ID INTEGER, COD_CODE SMALLINT)",
               "INSERT INTO CODES VALUES (7, 1)", "INSERT INTO CODES VALUES (7, 2)"}),
         {},
         "the table CODES holds the COD_ID \"7\" more than once"},
        {"more rows than an import takes",
         Plus(Schema(), {"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE"
                         " i < 50) INSERT INTO CODES SELECT i, 1 FROM n"}),
         {50, CGalleryImportGuard::DefaultMaxTime},
         "the table CODES holds 51 rows, more than the 50 an import takes"},
        {"an import over its time",
         {},
         {CGalleryImportGuard::DefaultMaxRows, {}},
         "the import took longer than 0 seconds"},
    };
    // Numbers the hostile archives so each case gets its own file name.
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            c.statements.empty()
                ? m_good
                : WithDatabase(m_good, "hostile" + std::to_string(++made) + ".gef", c.statements);
        // Every case sets its own limits, because the limits stay on the factory between cases.
        m_gallery->SetImportLimits(c.limits);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
        // The five-second bound shows the refusal comes before any unbounded read.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_NE(m_prompt.LastText().find(c.message), std::string::npos) << m_prompt.LastText();
        ExpectUnchanged();
        // Cleared so the next case's LastText is its own message.
        m_prompt.Clear();
    }
}

// A cancel, in the middle of the import or at its last moment before the commit, leaves the
// gallery as it was, rows and files, and shows no failure.
TEST_P(GalleryHostileExport, ACancelledImportLeavesTheGalleryAsItWas) {
    // This test needs a gallery that already holds its own entries, so the snapshot from SetUp is
    // taken again after the refill.
    ResetGallery();
    Fill("Own ", 90);
    m_rows = Rows();
    m_files = BitmapFiles();
    struct Case {
        const char* name;
        int cancelAtBitmap; // the bitmap row whose insert asks to stop; 0: never
        bool refuseCommit;
    };
    // The mid-import case asks to stop at the third bitmap insert. The commit case never cancels,
    // but it refuses the commit.
    const Case cases[] = {{"mid-import", 3, false}, {"at the commit", 0, true}};
    for (const Case& c : cases) {
        for (const auto mode : {CGalleryImporter::Mode::Merge, CGalleryImporter::Mode::Replace}) {
            SCOPED_TRACE(c.name);
            bool cancelled = false;
            int inserts = 0;
            // Every statement still runs; the hook only sets the flag. With cancelAtBitmap 0 it
            // never matches, since inserts counts from 1. The flag and the counter are made anew
            // for each mode.
            m_gallery->GetSql()->SetStatementHook([&](const std::string& sql) {
                if (sql.find("INSERT INTO BITMAPS") != std::string::npos &&
                    ++inserts == c.cancelAtBitmap)
                    cancelled = true;
                return true;
            });
            // The runner hands the import work a guard whose cancel and commit answers come from
            // the case rather than from the default.
            m_gallery->SetImportRunner([&](const CFactoryGallery::ImportWork& work) {
                CGalleryImportGuard guard;
                guard.SetCancelled([&] { return cancelled; });
                guard.SetCommit([&] { return !c.refuseCommit; });
                return work(guard);
            });
            EXPECT_FALSE(m_gallery->ImportGallery(m_good, mode));
            // Cleared before the checks, so the snapshot's own statements run without the hook.
            m_gallery->GetSql()->SetStatementHook({});
            EXPECT_EQ(m_gallery->GetLastError(), CGalleryImportGuard::CancelledText);
            EXPECT_NE(m_prompt.LastText(), CFactoryGallery::ImportFailedMessage);
            ExpectUnchanged();
        }
    }
    // Without the cancel the same import goes through.
    m_gallery->SetImportRunner({});
    EXPECT_TRUE(m_gallery->ImportGallery(m_good, CGalleryImporter::Mode::Merge))
        << m_gallery->GetLastError();
    EXPECT_EQ(m_prompt.LastText(), CFactoryGallery::ImportedMessage);
}

INSTANTIATE_TEST_SUITE_P(Servers, GalleryHostileExport,
                         testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);
