/*
 * Adds a fourth list, the functions, to the shared device, brand and code-set choice, and a switch
 * that can lock the upper three. Show opens the data source and loads the lists at the internal
 * keys found from the stored published ids; the function list is filled for the three chosen keys.
 * GetChosenCode reads the chosen function's code while the source is open, and Ok writes the
 * published ids back and closes the source.
 */
#include "AddIRCodeLogic.h"

#include <utility>

CAddIRCodeLogic::CAddIRCodeLogic(CCeDatabase& database, std::string connect, bool upperListsEnabled,
                                 CTraceLog* log)
    : CIrDatabaseChoice(database, std::move(connect), log), m_upperListsEnabled(upperListsEnabled) {
}

bool CAddIRCodeLogic::ChooseDevice(int index) {
    // With the upper lists disabled every choice among them is refused with false and never
    // reaches the base class.
    return m_upperListsEnabled && CIrDatabaseChoice::ChooseDevice(index);
}

bool CAddIRCodeLogic::ChooseBrand(int index) {
    return m_upperListsEnabled && CIrDatabaseChoice::ChooseBrand(index);
}

bool CAddIRCodeLogic::ChooseCodeSet(int index) {
    return m_upperListsEnabled && CIrDatabaseChoice::ChooseCodeSet(index);
}

void CAddIRCodeLogic::LoadBelowCodeSets(std::int32_t functionKey) {
    // Functions are read for the device, brand and code set chosen now; functionKey is passed on
    // to Reload with them.
    Reload(m_functions, functionKey, [&] {
        return Database().GetFunctions(GetDevices().GetKey(), GetBrands().GetKey(),
                                       GetCodeSets().GetKey());
    });
}

void CAddIRCodeLogic::Show(const CExtendedData& data, CFunctionID function) {
    OpenAndLoad([&] { return FillInternalIDs(data, function); });
}

CIrCodeDatabase::Ids CAddIRCodeLogic::FillInternalIDs(const CExtendedData& data,
                                                      CFunctionID function) {
    CIrCodeDatabase::Ids published{data.GetDeviceId().GetDeviceId(), data.GetBrandId().GetBrandId(),
                                   data.GetCodeSetId().GetCodeSetId(), function.GetFunctionId()};
    CIrCodeDatabase::Ids keys = Database().FindInternalKeys(published);
    // When the lookup with the function finds no device and the database has not failed, a second
    // lookup without the function still places the three upper lists.
    if (keys.device == -1 && !Database().Failed())
        keys = Database().FindInternalKeys(published.device, published.brand, published.codeSet);
    // Records a failure of either lookup before the keys are handed back.
    NoteFailure();
    return keys;
}

CIrCodeDatabase::Ids CAddIRCodeLogic::FillIDs() {
    return Database().FindPublishedIds({GetDevices().GetKey(), GetBrands().GetKey(),
                                        GetCodeSets().GetKey(), m_functions.GetKey()});
}

CAddIRCodeLogic::ChosenCode CAddIRCodeLogic::GetChosenCode() {
    const int chosen = m_functions.GetSelection();
    // With no function selected the chosen code is empty in both name and text.
    if (chosen < 0)
        return {};
    return {m_functions.GetEntries()[std::size_t(chosen)].text,
            Database().GetCode(GetCodeSets().GetKey(), m_functions.GetKey())};
}

void CAddIRCodeLogic::Ok(CExtendedData& data, CFunctionID& function) {
    // The ids are looked up and written while the data source is still open; CloseDatabase comes
    // last.
    const CIrCodeDatabase::Ids ids = FillIDs();
    SetIds(ids, data);
    function.SetFunctionId(ids.function);
    CloseDatabase();
}
