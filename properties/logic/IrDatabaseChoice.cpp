/*
 * Keeps the device, brand and code set lists of an IR code database as a chain, where each list is
 * queried with the keys chosen in the lists above it. OpenAndLoad opens the data source and loads
 * the chain from the top, and each Choose method reloads only the lists below the one that
 * changed. Once a query fails, the lists below it are emptied without asking the database again,
 * and the first failure text is kept for the dialog.
 */
#include "IrDatabaseChoice.h"

#include "CeDatabase.h"

#include <utility>

CIrDatabaseChoice::CIrDatabaseChoice(CCeDatabase& database, std::string connect, CTraceLog* log)
    : m_database(database), m_connect(std::move(connect)), m_queries(database, log) {}

CIrDatabaseChoice::~CIrDatabaseChoice() = default;

void CIrDatabaseChoice::OpenAndLoad(const std::function<CIrCodeDatabase::Ids()>& fillInternalIDs) {
    m_failure.clear();
    if (!m_database.OpenDatabase(m_connect)) {
        m_failure = "the data source of " + m_connect + " could not be opened";
        // The lists are still run through the chain, so each one is loaded or cleared rather than
        // left holding entries from an earlier opening.
        LoadLists({});
        return;
    }
    // fillInternalIDs may query the database itself, so its failure flag is taken before the lists
    // load. If turning the stored ids into keys failed, the whole chain is emptied at once.
    const CIrCodeDatabase::Ids keys = fillInternalIDs();
    m_chainFailed = m_queries.Failed();
    LoadLists(keys);
    // Checked only after a failure: a good database pays nothing for it.
    if (!m_failure.empty() && !m_queries.CheckSchema())
        m_failure = m_queries.GetLastError();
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
    // Only the first failure is kept, because m_failure is filled only while it is empty. Later
    // failures of the same chain would name a consequence rather than the cause.
    if (m_failure.empty() && m_queries.Failed())
        m_failure = m_queries.GetLastError();
}

void CIrDatabaseChoice::Reload(CIrChoiceList& list, std::int32_t key,
                               const std::function<CIrCodeDatabase::List()>& query) {
    // A failure further up the chain skips the query entirely. The list is cleared so it cannot
    // show entries that belong to an older key.
    if (m_chainFailed) {
        list.Clear();
        return;
    }
    list.Load(query(), key);
    // The flag is read right after this list's query, so every list below it in the same chain
    // sees this failure.
    m_chainFailed = m_queries.Failed();
    NoteFailure();
}

void CIrDatabaseChoice::LoadLists(const CIrCodeDatabase::Ids& keys) {
    // Brands are queried with m_devices.GetKey(), the key Load has just chosen, so the order
    // device, then brand, then code set is required.
    Reload(m_devices, keys.device, [&] { return m_queries.GetDevices(); });
    LoadBrands(keys);
}

void CIrDatabaseChoice::LoadBrands(const CIrCodeDatabase::Ids& keys) {
    Reload(m_brands, keys.brand, [&] { return m_queries.GetBrands(m_devices.GetKey()); });
    LoadCodeSets(keys);
}

void CIrDatabaseChoice::LoadCodeSets(const CIrCodeDatabase::Ids& keys) {
    Reload(m_codeSets, keys.codeSet,
           [&] { return m_queries.GetCodeSets(m_devices.GetKey(), m_brands.GetKey()); });
    LoadBelowCodeSets(keys.function);
}

bool CIrDatabaseChoice::ChooseDevice(int index) {
    if (!m_devices.Select(index))
        return false;
    // Clearing the flag lets a fresh user choice query again even after the chain failed earlier.
    // LoadBrands({}) passes empty keys, so each lower list takes its first entry.
    m_chainFailed = false;
    LoadBrands({});
    return true;
}

bool CIrDatabaseChoice::ChooseBrand(int index) {
    if (!m_brands.Select(index))
        return false;
    m_chainFailed = false;
    LoadCodeSets({});
    return true;
}

bool CIrDatabaseChoice::ChooseCodeSet(int index) {
    if (!m_codeSets.Select(index))
        return false;
    m_chainFailed = false;
    // -1 is passed as the function key because a new code set carries no stored function to
    // choose.
    LoadBelowCodeSets(-1);
    return true;
}

// Each raw id is wrapped in its own id type before it is written into data.
void CIrDatabaseChoice::SetIds(const CIrCodeDatabase::Ids& ids, CExtendedData& data) {
    data.SetDeviceId(CDeviceID(ids.device));
    data.SetBrandId(CBrandID(ids.brand));
    data.SetCodeSetId(CCodeSetID(ids.codeSet));
}
