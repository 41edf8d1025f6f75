/*
 * Builds the shared inputs of the gallery export and import tests. Fill writes a recognisable
 * gallery, Export writes it to a file, and Repack and WithDatabase derive changed export files
 * from a good one. Both derived helpers read the archive with CCompression, change its entries,
 * and pack them again under the test folder.
 */
#include "GalleryExchangeFixture.h"

#include "ActionIRCode.h"
#include "ModelDocument.h"
#include "SqliteFile.h"
#include "TestActions.h"
#include "WidgetButton.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

void GalleryExchange::Fill(const std::string& prefix, int shade) {
    // Two bitmap categories get two pictures each. Picture receives the shade, the index and the
    // category identifier.
    for (const std::string& category : {prefix + "Arrows", prefix + "O'Brien"}) {
        const std::int32_t id =
            m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, category);
        for (int i = 0; i < 2; ++i)
            ASSERT_NE(m_gallery->AddNewBitmapToGalleryDB(
                          Picture(category + std::to_string(i) + ".bmp", shade, i, id), id),
                      -1)
                << m_gallery->GetLastError();
    }
    const std::int32_t buttons =
        m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Buttons, prefix + "Keys");
    CModelDocument document;
    for (int i = 0; i < 2; ++i) {
        // Each button lasts one iteration and adds its picture to the shared local document.
        CWidgetButton button;
        button.SetDocument(&document);
        button.SetLabel(prefix + "Key " + std::to_string(i));
        const int picture = document.SetBitmap(Picture("key.bmp", shade, 50 + i, 9));
        button.SetBitmap(0, picture, document.GetBitmapDimension(picture));
        button.SetDimension(20 + i, 10);
        button.AddAction(CTestActions::Beep(5, 800 + i, 50));
        auto* learned = static_cast<CActionIRCode*>(CTestActions::IRCode(2, "Learned"));
        CCode code;
        for (int byte = 0; byte < 5 + i; ++byte)
            code.AddCodeElement(std::uint8_t(byte * 40 + shade));
        learned->SetCode(code);
        button.AddAction(learned);
        const std::int32_t id = m_gallery->AddNewButtonToGalleryDB(button, buttons);
        ASSERT_NE(id, -1) << m_gallery->GetLastError();
        // The second button becomes the default, so an import can be checked for it.
        if (i == 1) {
            ASSERT_TRUE(m_gallery->SetDefaultButton(id));
        }
    }
}

std::string GalleryExchange::Export(const std::string& name) {
    const std::string path = Path(name);
    EXPECT_TRUE(m_gallery->ExportGallery(path)) << m_gallery->GetLastError();
    // A successful export ends with the fixed ExportedMessage prompt.
    EXPECT_EQ(m_prompt.LastText(), CFactoryGallery::ExportedMessage);
    return path;
}

std::string
GalleryExchange::Repack(const std::string& good, const std::string& name,
                        const std::function<void(std::vector<CCompression::File>&)>& edit,
                        const std::string& comment) {
    std::vector<CCompression::File> files;
    EXPECT_TRUE(CCompression::Read(good, files)) << CCompression::GetReadError();
    edit(files);
    std::vector<CCompression::Entry> entries;
    for (const CCompression::File& file : files)
        entries.push_back({file.name, {file.bytes}});
    const std::string path = Path(name);
    EXPECT_TRUE(CCompression::Compress(entries, path, comment));
    return path;
}

std::string GalleryExchange::WithDatabase(const std::string& good, const std::string& name,
                                          const std::vector<std::string>& statements) {
    const std::string file = Path(name + ".db");
    // Any file left from an earlier run is removed, and an empty one is created before the
    // database opens it.
    QFile::remove(QString::fromStdString(file));
    QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly);
    {
        CSqliteFile database;
        std::string error;
        EXPECT_TRUE(database.Open(file, true, error)) << error;
        for (const std::string& statement : statements) {
            QSqlQuery query(database.Database());
            EXPECT_TRUE(query.exec(QString::fromStdString(statement)))
                << statement << ": " << query.lastError().text().toStdString();
        }
    }
    QFile made(QString::fromStdString(file));
    EXPECT_TRUE(made.open(QIODevice::ReadOnly));
    const std::string bytes = made.readAll().toStdString();
    // Only the Gallery.db entry is replaced. If no entry has that name, the archive is repacked
    // unchanged.
    return Repack(good, name, [&bytes](std::vector<CCompression::File>& entries) {
        for (CCompression::File& entry : entries) {
            if (entry.name == "Gallery.db")
                entry.bytes = bytes;
        }
    });
}
