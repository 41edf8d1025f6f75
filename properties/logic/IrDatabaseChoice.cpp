#include "IrDatabaseChoice.h"

#include "CeDatabase.h"

#include <utility>

CIrDatabaseChoice::CIrDatabaseChoice(CCeDatabase& database, std::string connect, CTraceLog* log)
    : m_database(database), m_connect(std::move(connect)), m_queries(database, log) {}

CIrDatabaseChoice::~CIrDatabaseChoice() = default;

bool CIrDatabaseChoice::OpenDatabase() {
    m_failure.clear();
    if (!m_database.OpenDatabase(m_connect)) {
        m_failure = "the data source of " + m_connect + " could not be opened";
        return false;
    }
    if (!m_queries.CheckSchema()) {
        NoteFailure();
        return false;
    }
    return true;
}

void CIrDatabaseChoice::CloseDatabase() {
    m_database.CloseDatabase();
}

void CIrDatabaseChoice::Cancel() {
    CloseDatabase();
}

bool CIrDatabaseChoice::IsDatabaseOpen() const {
    return m_database.IsOpen();
}

void CIrDatabaseChoice::NoteFailure() {
    if (m_failure.empty() && m_queries.Failed())
        m_failure = m_queries.GetLastError();
}

void CIrDatabaseChoice::LoadLists(const CIrCodeDatabase::Ids& keys) {
    m_devices.Load(m_queries.GetDevices(), keys.device);
    NoteFailure();
    LoadBrands(keys);
}

void CIrDatabaseChoice::LoadBrands(const CIrCodeDatabase::Ids& keys) {
    m_brands.Load(m_queries.GetBrands(m_devices.GetKey()), keys.brand);
    NoteFailure();
    LoadCodeSets(keys);
}

void CIrDatabaseChoice::LoadCodeSets(const CIrCodeDatabase::Ids& keys) {
    m_codeSets.Load(m_queries.GetCodeSets(m_devices.GetKey(), m_brands.GetKey()), keys.codeSet);
    NoteFailure();
    LoadBelowCodeSets(keys.function);
}

bool CIrDatabaseChoice::ChooseDevice(int index) {
    if (!m_devices.Select(index))
        return false;
    LoadBrands({});
    return true;
}

bool CIrDatabaseChoice::ChooseBrand(int index) {
    if (!m_brands.Select(index))
        return false;
    LoadCodeSets({});
    return true;
}

bool CIrDatabaseChoice::ChooseCodeSet(int index) {
    if (!m_codeSets.Select(index))
        return false;
    LoadBelowCodeSets(-1);
    return true;
}

void CIrDatabaseChoice::SetIds(const CIrCodeDatabase::Ids& ids, CExtendedData& data) {
    data.SetDeviceId(CDeviceID(ids.device));
    data.SetBrandId(CBrandID(ids.brand));
    data.SetCodeSetId(CCodeSetID(ids.codeSet));
}
