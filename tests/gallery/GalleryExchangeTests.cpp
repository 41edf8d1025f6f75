#include "ActionIRCode.h"
#include "Compression.h"
#include "GalleryExchangeFixture.h"
#include "GalleryExport.h"
#include "GallerySql.h"
#include "ModelDocument.h"
#include "ProductRecord.h"
#include "RecSetGalBitmaps.h"
#include "SqliteFile.h"
#include "TestActions.h"
#include "WidgetButton.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <functional>
#include <set>

namespace {

std::string Text(const QByteArray& bytes) {
    return bytes.toStdString();
}

} // namespace

// Export, then import into an empty gallery with Replace: every row and every bitmap file is
// as it was, the default button too.
TEST_P(GalleryExchange, ExportThenReplaceIntoAnEmptyGalleryGivesTheSameGallery) {
    Fill("", 10);
    const std::string rows = Rows();
    const auto files = BitmapFiles();
    ASSERT_EQ(files.size(), 6u);
    const std::string path = Export("Gallery.gef");
    EXPECT_EQ(CCompression::GetGlobalComment(path), "V_1_0_0_0");

    ResetGallery();
    ASSERT_TRUE(BitmapFiles().empty());
    m_prompt.Reply(CPrompt::Answer::No); // Replace
    ASSERT_TRUE(m_gallery->ImportGallery(path)) << m_gallery->GetLastError();
    const auto& shown = m_prompt.GetShown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].text, CFactoryGallery::ImportQuestion);
    EXPECT_EQ(shown[shown.size() - 2].buttons, CPrompt::Buttons::MergeReplaceCancel);
    EXPECT_EQ(m_prompt.LastText(), CFactoryGallery::ImportedMessage);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(BitmapFiles(), files);
    EXPECT_TRUE(Files(ImportFolder()).empty());
    EXPECT_TRUE(QDir(QString::fromStdString(ImportFolder())).isEmpty());
}

// Merge into a full gallery: imported bitmaps join the categories of the same names, new
// names become new categories, buttons come along with their actions, and the gallery keeps
// its own default button. Replace into a full gallery leaves only the export's entries.
TEST_P(GalleryExchange, MergeAddsToCategoriesOfTheSameNameAndReplaceStartsAfresh) {
    Fill("", 10);
    const std::string path = Export("Gallery.gef");
    const std::string exported = Rows();
    ResetGallery();
    Fill("", 90);
    const std::int32_t ownDefault = m_gallery->GetDefaultButtonID();
    const std::int32_t other = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Zebra");
    ASSERT_NE(m_gallery->AddNewBitmapToGalleryDB(Picture("z.bmp", 1), other), -1);

    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
    const auto bitmapCategories = m_gallery->GetCategories(GalleryGroup::Bitmaps);
    ASSERT_EQ(bitmapCategories.size(), 3u);
    EXPECT_EQ(
        m_gallery->GetBitmaps(m_gallery->FindCategory(GalleryGroup::Bitmaps, "Arrows")).size(), 4u);
    EXPECT_EQ(
        m_gallery->GetBitmaps(m_gallery->FindCategory(GalleryGroup::Bitmaps, "O'Brien")).size(),
        4u);
    EXPECT_EQ(m_gallery->GetBitmaps(other).size(), 1u);
    const std::int32_t keys = m_gallery->FindCategory(GalleryGroup::Buttons, "Keys");
    const auto buttons = m_gallery->GetButtons(keys);
    ASSERT_EQ(buttons.size(), 4u);
    // The imported ones after the gallery's own two.
    std::vector<std::int32_t> order;
    for (const GalleryButtonRow& button : buttons)
        order.push_back(button.id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(m_gallery->GetDefaultButtonID(), ownDefault);
    // 7 own files and 6 imported, each row's file there.
    EXPECT_EQ(BitmapFiles().size(), 13u);
    for (const auto& bitmap : m_gallery->GetAllBitmaps())
        EXPECT_TRUE(QFile::exists(QString::fromStdString(m_gallery->GetBitmapPath(bitmap.id))));
    CModelDocument document;
    std::unique_ptr<CWidgetButton> imported(
        m_gallery->ReadButton(buttons.back().id, document, CProductRecord::ZT4700DocType));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->GetLabel(), "Key 1");
    ASSERT_EQ(imported->GetNrOfActions(), 2);
    EXPECT_EQ(static_cast<CActionIRCode*>(imported->GetAction(1))->GetCode().GetNrOfCodeElements(),
              6);

    // Replace: only the export's bitmaps, categories and buttons are left.
    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Replace));
    EXPECT_EQ(m_gallery->GetCategories(GalleryGroup::Bitmaps).size(), 2u);
    EXPECT_EQ(m_gallery->GetAllBitmaps().size(), 4u);
    EXPECT_EQ(m_gallery->GetButtons(m_gallery->FindCategory(GalleryGroup::Buttons, "Keys")).size(),
              2u);
    EXPECT_EQ(BitmapFiles().size(), 6u);
    EXPECT_NE(m_gallery->GetDefaultButtonID(), -1);
    EXPECT_NE(Rows(), exported); // same entries under new identifiers
}

// Buttons are not imported when the gallery's schema version is not 1; bitmaps still are.
TEST_P(GalleryExchange, ButtonsStayOutOfAGalleryOfAnotherSchemaVersion) {
    Fill("", 10);
    const std::string path = Export("Gallery.gef");
    ResetGallery();
    RunSql("UPDATE GENERAL SET GEN_DB_VERSION = 0 WHERE GEN_ID = 0;");
    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
    EXPECT_EQ(m_gallery->GetAllBitmaps().size(), 4u);
    EXPECT_TRUE(m_gallery->GetCategories(GalleryGroup::Buttons).empty());
    EXPECT_EQ(BitmapFiles().size(), 4u);
}

// A fault in the middle of an import, a failing statement or a bitmap file gone, leaves the
// gallery exactly as it was, rows and files, even after Replace had deleted everything.
TEST_P(GalleryExchange, AFaultMidImportLeavesTheGalleryAsItWas) {
    Fill("", 10);
    const std::string path = Export("Gallery.gef");
    ResetGallery();
    Fill("Own ", 90);
    const std::string rows = Rows();
    const auto files = BitmapFiles();

    struct Fault {
        const char* name;
        std::function<bool(const std::string&)> hook;
    };
    int count = 0;
    const std::string importBitmaps = ImportFolder() + "/Bitmaps";
    const Fault faults[] = {
        {"a failing code row insert",
         [&](const std::string& sql) {
             return sql.find("INSERT INTO ACT_COD") == std::string::npos || ++count < 7;
         }},
        {"a bitmap file gone",
         [&](const std::string& sql) {
             if (sql.find("INSERT INTO BITMAPS") != std::string::npos && ++count == 3)
                 QDir(QString::fromStdString(importBitmaps)).removeRecursively();
             return true;
         }},
        {"a failing place of the last button",
         [&](const std::string& sql) {
             return sql.find("INSERT INTO CAT_BUT") == std::string::npos || ++count < 2;
         }},
    };
    for (const Fault& fault : faults) {
        for (const auto mode : {CGalleryImporter::Mode::Replace, CGalleryImporter::Mode::Merge}) {
            SCOPED_TRACE(std::string(fault.name) +
                         (mode == CGalleryImporter::Mode::Merge ? " (merge)" : " (replace)"));
            count = 0;
            m_gallery->GetSql()->SetStatementHook(fault.hook);
            EXPECT_FALSE(m_gallery->ImportGallery(path, mode));
            m_gallery->GetSql()->SetStatementHook({});
            EXPECT_EQ(m_prompt.LastText(), CFactoryGallery::ImportFailedMessage);
            EXPECT_EQ(Rows(), rows);
            EXPECT_EQ(BitmapFiles(), files);
            EXPECT_TRUE(QDir(QString::fromStdString(ImportFolder())).isEmpty());
        }
    }
}

// Bad export files are refused with a message that says why, and the gallery is unchanged.
TEST_P(GalleryExchange, BadExportFilesAreRefusedAndChangeNothing) {
    Fill("", 10);
    const std::string good = Export("Good.gef");
    const std::string rows = Rows();
    const auto files = BitmapFiles();

    // Not a ZIP archive.
    const std::string notZip = Path("NotZip.gef");
    {
        QFile file(QString::fromStdString(notZip));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no archive");
    }
    // A database file of another schema.
    const std::string otherDb = Path("other.db");
    {
        CSqliteFile database;
        std::string error;
        QFile(QString::fromStdString(otherDb)).open(QIODevice::WriteOnly);
        ASSERT_TRUE(database.Open(otherDb, true, error)) << error;
        QSqlQuery(database.Database()).exec("CREATE TABLE GENERAL (GEN_ID INTEGER)");
    }
    QFile otherDbFile(QString::fromStdString(otherDb));
    ASSERT_TRUE(otherDbFile.open(QIODevice::ReadOnly));
    const std::string otherDbBytes = Text(otherDbFile.readAll());

    auto replace = [](const std::string& name, const std::string& bytes) {
        return [name, bytes](std::vector<CCompression::File>& entries) {
            for (auto& entry : entries)
                if (entry.name == name)
                    entry.bytes = bytes;
        };
    };
    struct Case {
        const char* name;
        std::string path;
        std::string message; // a part of the message shown
    };
    const Case cases[] = {
        {"not a ZIP", notZip, "not a readable ZIP archive"},
        {"another comment",
         Repack(
             good, "V2.gef", [](auto&) {}, "V_2_0_0_0"),
         CFactoryGallery::WrongVersionMessage},
        {"no comment",
         Repack(
             good, "None.gef", [](auto&) {}, ""),
         CFactoryGallery::WrongVersionMessage},
        {"an entry leading out",
         Repack(good, "Out.gef",
                [](auto& entries) {
                    entries.push_back({"../outside.txt", "x"});
                }),
         "names a path outside the folder"},
        {"a database that is no database", Repack(good, "NoDb.gef", replace("Gallery.db", "junk")),
         "is not a database of the embedded engine"},
        {"a database of another schema",
         Repack(good, "Schema.gef", replace("Gallery.db", otherDbBytes)), "not a gallery database"},
        {"a missing bitmap",
         Repack(good, "Missing.gef",
                [](auto& entries) {
                    std::erase_if(entries,
                                  [](const auto& e) { return e.name == "Bitmaps/bmp1.bmp"; });
                }),
         "Bitmaps/bmp1.bmp is missing"},
        {"a bitmap that is no picture",
         Repack(good, "Junk.gef", replace("Bitmaps/bmp2.bmp", "junk")),
         "Bitmaps/bmp2.bmp is not a bitmap picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompt.Reply(CPrompt::Answer::No); // Replace, if it gets as far as asking
        EXPECT_FALSE(m_gallery->ImportGallery(c.path));
        EXPECT_NE(m_prompt.LastText().find(c.message), std::string::npos) << m_prompt.LastText();
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(BitmapFiles(), files);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("home/outside.txt"))));
        m_prompt.Clear();
    }
}

// Cancel at the question stops before anything is unpacked; a failed export leaves an
// earlier file as it was.
TEST_P(GalleryExchange, CancelAndAFailedExportChangeNothing) {
    Fill("", 10);
    const std::string path = Export("Gallery.gef");
    const std::string rows = Rows();
    m_prompt.Reply(CPrompt::Answer::Cancel);
    EXPECT_FALSE(m_gallery->ImportGallery(path));
    EXPECT_EQ(Rows(), rows);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ImportFolder() + "/Gallery.db")));

    QFile earlier(QString::fromStdString(path));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(BitmapFolder() + "/bmp0.bmp")));
    EXPECT_FALSE(m_gallery->ExportGallery(path));
    EXPECT_EQ(m_prompt.LastText(), CFactoryGallery::ExportFailedMessage);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
}

// Deleting a category keeps its pictures and buttons: "All" lists every one of them, and
// none is left in the database or on the disk without a way to reach it.
TEST_P(GalleryExchange, DeletingACategoryKeepsItsEntriesUnderAll) {
    Fill("", 10);
    const auto files = BitmapFiles();
    ASSERT_EQ(m_gallery->GetAllBitmaps().size(), 4u);
    for (const auto& [group, name] :
         {std::pair{GalleryGroup::Bitmaps, "Arrows"}, std::pair{GalleryGroup::Buttons, "Keys"}}) {
        const std::int32_t id = m_gallery->FindCategory(group, name);
        m_prompt.Reply(CPrompt::Answer::Yes);
        ASSERT_TRUE(group == GalleryGroup::Bitmaps
                        ? m_gallery->DeleteBitmapCategoryFromGalleryDB(id)
                        : m_gallery->DeleteButtonCategoryFromGalleryDB(id));
    }
    // The two pictures of "Arrows" with those of "O'Brien"; a button's own picture is part of
    // its button, not an entry of its own.
    EXPECT_EQ(m_gallery->GetAllBitmaps().size(), 4u);
    EXPECT_EQ(m_gallery->GetBitmapIds(-1).size(), 4u);
    const auto buttons = m_gallery->GetButtons(-1);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].label, "Key 1");
    EXPECT_EQ(BitmapFiles(), files);
    // Deleted from "All", a picture and a button go with their files.
    m_prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_TRUE(m_gallery->DeleteBitmapFromGalleryDB(m_gallery->GetAllBitmaps().front().id));
    m_prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_TRUE(m_gallery->DeleteButtonFromGalleryDB(buttons[0].id));
    EXPECT_EQ(m_gallery->GetAllBitmaps().size(), 3u);
    EXPECT_EQ(BitmapFiles().size(), 4u);
}

// Merging a file a second time adds nothing; a picture the gallery holds already, under
// whatever category, is not copied again but joins the category of the export.
TEST_P(GalleryExchange, MergingWhatIsAlreadyThereAddsNothing) {
    Fill("", 10);
    const std::string path = Export("Gallery.gef");
    std::string rows = Rows();
    auto files = BitmapFiles();
    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
    EXPECT_EQ(Rows(), rows) << "merged into the gallery it came from";
    EXPECT_EQ(BitmapFiles(), files);

    ResetGallery();
    Fill("Own ", 90);
    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
    rows = Rows();
    files = BitmapFiles();
    ASSERT_EQ(files.size(), 12u);
    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
    EXPECT_EQ(Rows(), rows) << "merged a second time";
    EXPECT_EQ(BitmapFiles(), files);

    // The first picture of "Arrows", already in a category "Mine".
    ResetGallery();
    const std::int32_t mine = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Mine");
    const std::int32_t own =
        m_gallery->AddNewBitmapToGalleryDB(Picture("same.bmp", 10, 0, 0), mine);
    ASSERT_NE(own, -1);
    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Merge));
    const auto arrows =
        m_gallery->GetBitmaps(m_gallery->FindCategory(GalleryGroup::Bitmaps, "Arrows"));
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].id, own);
    EXPECT_EQ(m_gallery->GetAllBitmaps().size(), 4u);
    EXPECT_EQ(BitmapFiles().size(), 6u);
}

// Replace leaves the files of the export's rows and no other: not those of pictures whose
// category was deleted, nor files no row names.
TEST_P(GalleryExchange, ReplaceLeavesNoFileBehind) {
    Fill("", 10);
    const std::string path = Export("Gallery.gef");
    std::multiset<QByteArray> exported;
    for (const auto& [name, bytes] : BitmapFiles())
        exported.insert(bytes);
    ResetGallery();
    Fill("Own ", 90);
    const std::int32_t gone = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Gone");
    ASSERT_NE(m_gallery->AddNewBitmapToGalleryDB(Picture("gone.bmp", 200), gone), -1);
    m_prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_TRUE(m_gallery->DeleteBitmapCategoryFromGalleryDB(gone));
    {
        QFile stray(QString::fromStdString(BitmapFolder() + "/bmp999.bmp"));
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
        stray.write("left over");
    }

    ASSERT_TRUE(m_gallery->ImportGallery(path, CGalleryImporter::Mode::Replace))
        << m_gallery->GetLastError();
    std::multiset<QByteArray> left;
    std::set<std::string> names;
    for (const auto& [name, bytes] : BitmapFiles()) {
        left.insert(bytes);
        names.insert(name);
    }
    EXPECT_EQ(left, exported);
    std::set<std::string> rowNames;
    CGallerySql* sql = m_gallery->GetSql();
    std::vector<GalleryBitmapRow> rows;
    ASSERT_TRUE(CRecSetGalBitmaps(*sql).ListRows(rows));
    for (const GalleryBitmapRow& row : rows)
        rowNames.insert(row.fileName);
    EXPECT_EQ(names, rowNames);
}

INSTANTIATE_TEST_SUITE_P(Servers, GalleryExchange, testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);
