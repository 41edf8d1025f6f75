/*
 * Converts between a device's published ids and the database's internal keys. Show loads the lists
 * from internal keys found through the base class's database; Ok writes back the published ids of
 * the chosen keys and closes the database.
 */
#include "SelectBrandLogic.h"

void CSelectBrandLogic::Show(const CExtendedData& data) {
    // The key lookup runs as the loader given to OpenAndLoad.
    OpenAndLoad([&] { return FillInternalIDs(data); });
}

CIrCodeDatabase::Ids CSelectBrandLogic::FillInternalIDs(const CExtendedData& data) {
    const CIrCodeDatabase::Ids keys = Database().FindInternalKeys(
        data.GetDeviceId().GetDeviceId(), data.GetBrandId().GetBrandId(),
        data.GetCodeSetId().GetCodeSetId());
    NoteFailure();
    return keys;
}

CIrCodeDatabase::Ids CSelectBrandLogic::FillIDs() {
    return Database().FindPublishedIds(GetDevices().GetKey(), GetBrands().GetKey(),
                                       GetCodeSets().GetKey());
}

void CSelectBrandLogic::Ok(CExtendedData& data) {
    const CIrCodeDatabase::Ids ids = FillIDs();
    SetIds(ids, data);
    CloseDatabase();
}
