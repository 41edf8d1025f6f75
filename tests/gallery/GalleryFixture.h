#pragma once

#include "FactoryGallery.h"
#include "IrDatabaseFixture.h"

#include <QByteArray>
#include <map>
#include <memory>
#include <string>

// A gallery of the test's own on the chosen server (the data source of the IR database
// fixture, loaded with the gallery's schema), its bitmaps and import folders in the test's
// application folder, and the factory over it.
class CGalleryFixture : public CIrDatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An empty gallery again: the database emptied and loaded with the schema, the bitmap
    // files gone, a new factory.
    void ResetGallery();
    // A small picture file of one colour under the test folder.
    std::string Picture(const std::string& name, int red, int green = 0, int blue = 0,
                        int width = 3, int height = 2);
    // Every row of the gallery as text.
    std::string Rows();
    // The bitmap folder's files by name, with their bytes.
    std::map<std::string, QByteArray> Files(const std::string& folder) const;
    std::map<std::string, QByteArray> BitmapFiles() const { return Files(BitmapFolder()); }
    std::string BitmapFolder() const { return Path("home/Gallery/Bitmaps"); }
    std::string ImportFolder() const { return Path("home/Import"); }

    std::unique_ptr<CFactoryGallery> m_gallery;
};

// The fixture on each server in turn.
class CGalleryTest : public CGalleryFixture, public testing::WithParamInterface<IrServer> {
protected:
    IrServer Server() const override { return GetParam(); }
};
