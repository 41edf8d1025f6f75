#pragma once

#include <cstdint>
#include <string>

// The identity of a remote model: what the type header of its files, the identification of
// a connected remote, the file dialogs and the gallery read.
struct CProductRecord {
    std::int32_t docType = 0;
    std::string modelName;
    std::string oemId;   // compared with the identifier a connected remote reports
    std::string oemText; // the maker's name as the remote shows it
    std::string fileFilter;
    std::string importFilter;
    std::int32_t versionMajor = 0;
    std::int32_t versionMinor = 0;
    std::int32_t further1 = 0;
    std::int32_t further2 = 0;
    std::string saveFolderSetting;
    std::string packAndGoFolderSetting;
    std::string makeExeFolderSetting;
    std::string text1;
    // Connect strings of the gallery databases; user and password are added from the
    // settings when a connection is opened, never stored here.
    std::string galleryConnect;
    std::string galleryImportConnect;
    std::int32_t flag = 0;
    std::string text2;
    // Connect string of the IR code database of this model.
    std::string irDatabaseConnect;

    // The document type of the ZT4700's configurations; the gallery's buttons are user
    // buttons in them.
    static constexpr std::int32_t ZT4700DocType = 9;
    // The connect string of the ZT4700's gallery database.
    static constexpr const char* ZT4700GalleryConnect = "ODBC;DSN=ZT4700_EDIT_GALLERY";

    // The record of the ZT4700.
    static CProductRecord ZT4700();
};
