/*
 * Gives each test a fresh gallery over the IR database fixture, plus helpers that write one-colour
 * bitmap files and take snapshots of the gallery's rows and of a folder's files, so a test can
 * compare before and after. ResetGallery runs after the base SetUp, since it empties and reopens
 * the base fixture's database. It releases the factory first, so no factory is left over that
 * database while it is emptied.
 */
#include "GalleryFixture.h"

#include "AppPaths.h"
#include "BmpWriter.h"
#include "GallerySchema.h"
#include "GallerySql.h"

#include <QDir>
#include <QFile>

void CGalleryFixture::SetUp() {
    CIrDatabaseFixture::SetUp();
    // ResetGallery's ASSERTs only return from ResetGallery itself, so it is skipped when the base
    // setup has already failed fatally.
    if (!HasFatalFailure())
        ResetGallery();
}

void CGalleryFixture::TearDown() {
    // The factory goes before the base tear down because it was built over the fixture's database.
    m_gallery.reset();
    CIrDatabaseFixture::TearDown();
}

void CGalleryFixture::ResetGallery() {
    m_gallery.reset();
    ResetDatabase();
    const std::string schema = CAppPaths::FindShippedFile("schema/gallery.sql");
    ASSERT_FALSE(schema.empty()) << "schema/gallery.sql is not beside the test program";
    QFile file(QString::fromStdString(schema));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RunSql(file.readAll().toStdString());
    // Files left by an earlier test or reset go, so BitmapFiles starts empty.
    QDir(QString::fromStdString(BitmapFolder())).removeRecursively();
    ASSERT_TRUE(OpenDatabase()) << ReadLog();
    m_gallery = std::make_unique<CFactoryGallery>(*m_database, m_prompt, &m_log, BitmapFolder(),
                                                  ImportFolder());
}

std::string CGalleryFixture::Picture(const std::string& name, int red, int green, int blue,
                                     int width, int height) {
    const std::string path = Path("pictures/" + name);
    QDir().mkpath(QString::fromStdString(Path("pictures")));
    const CBmpWriter::Rgb colour{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
    // Height rows of width pixels each: the defaults give a 3 by 2 picture. EXPECT rather than
    // ASSERT, because the function returns a value.
    const CBmpWriter::Grid grid(std::size_t(height), std::vector<CBmpWriter::Rgb>(width, colour));
    EXPECT_TRUE(CBmpWriter::WriteFile(path, grid, 24));
    return path;
}

std::string CGalleryFixture::Rows() {
    std::string text;
    CGallerySql* sql = m_gallery->GetSql();
    // The whole dump is compared as one string between snapshots; when the dump fails, the text
    // may be partial and the error is shown.
    EXPECT_TRUE(sql && CGallerySchema::Dump(*sql, text)) << (sql ? sql->GetLastError() : "");
    return text;
}

std::map<std::string, QByteArray> CGalleryFixture::Files(const std::string& folder) const {
    std::map<std::string, QByteArray> files;
    const QDir dir(QString::fromStdString(folder));
    // Only plain and hidden files, no subfolders. A file that cannot be opened is left out of the
    // map.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name.toStdString()] = file.readAll();
    }
    return files;
}
