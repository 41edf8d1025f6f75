/*
 * Builds the ZT4700's product record by value. Fields it does not set (further1, further2, text1,
 * text2) keep their defaults of zero or empty.
 */
#include "ProductRecord.h"

CProductRecord CProductRecord::ZT4700() {
    CProductRecord record;
    record.docType = ZT4700DocType;
    record.modelName = "ZT4700";
    record.oemId = "45323";
    record.oemText = "HALVEX";
    record.fileFilter = "Halvex Tessaro (ZT4700) Configuration Files (*.zcf)|*.zcf|";
    record.importFilter = "Halvex Tessaro (ZT4700) Configuration File(*.zcf)|*.ccf|";
    record.versionMajor = 1;
    record.versionMinor = 0;
    record.saveFolderSetting = "File Save Path";
    record.packAndGoFolderSetting = "Pack and Go Path";
    record.makeExeFolderSetting = "Make Exe Path";
    // This shares the class constant, so the record and other users of the gallery connect string
    // stay equal.
    record.galleryConnect = ZT4700GalleryConnect;
    record.galleryImportConnect = "ODBC;DSN=ZT4700_EDIT_IMPORT";
    record.flag = 1;
    record.irDatabaseConnect = "ODBC;DSN=QM140DAT";
    return record;
}
