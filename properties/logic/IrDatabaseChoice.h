#pragma once

#include "ExtendedData.h"
#include "IrChoiceList.h"
#include "IrCodeDatabase.h"

#include <functional>
#include <string>

class CCeDatabase;
class CTraceLog;

// What the two IR code database dialogs share: the data source opened while the dialog is
// shown, and the lists "Type of device:", "Brand:" and "Code set: ", each reloaded when the
// list above it changes, with its first entry chosen.
//
// When the data source cannot be read (missing, empty, locked, not an IR code database) the
// lists stay empty, every identifier handed back is -1, and GetFailure tells why.
class CIrDatabaseChoice {
public:
    // connect is the document's connect string of the IR code database ("ODBC;DSN=QM140DAT").
    CIrDatabaseChoice(CCeDatabase& database, std::string connect, CTraceLog* log = nullptr);
    virtual ~CIrDatabaseChoice();
    CIrDatabaseChoice(const CIrDatabaseChoice&) = delete;
    CIrDatabaseChoice& operator=(const CIrDatabaseChoice&) = delete;

    const CIrChoiceList& GetDevices() const { return m_devices; }
    const CIrChoiceList& GetBrands() const { return m_brands; }
    const CIrChoiceList& GetCodeSets() const { return m_codeSets; }

    // A choice made by the user; the lists below are reloaded. False when nothing changed
    // (an index out of range, or the lists are disabled).
    virtual bool ChooseDevice(int index);
    virtual bool ChooseBrand(int index);
    virtual bool ChooseCodeSet(int index);

    // Cancel: closes the data source.
    void Cancel();
    bool IsDatabaseOpen() const;
    // Why the data source could not be read when the dialog opened; empty when it could.
    const std::string& GetFailure() const { return m_failure; }

protected:
    // Opens the data source, turns the stored ids into keys and loads the lists. When a query
    // fails, the schema is checked so that the failure names the table at fault.
    void OpenAndLoad(const std::function<CIrCodeDatabase::Ids()>& fillInternalIDs);
    void CloseDatabase();
    // Loads the lists from the top, choosing the entries of the given internal keys.
    void LoadLists(const CIrCodeDatabase::Ids& keys);
    // The lists below the code sets (the functions); none here.
    virtual void LoadBelowCodeSets(std::int32_t functionKey) { (void)functionKey; }
    // Reloads a list from query, choosing key; once a query of a chain of reloads failed, the
    // lists below are emptied without asking the database again (a locked database would
    // make each of them wait).
    void Reload(CIrChoiceList& list, std::int32_t key,
                const std::function<CIrCodeDatabase::List()>& query);
    // Keeps the first failure of the dialog's queries.
    void NoteFailure();
    CIrCodeDatabase& Database() { return m_queries; }
    // Writes published device, brand and code set ids into data.
    static void SetIds(const CIrCodeDatabase::Ids& ids, CExtendedData& data);

private:
    void LoadBrands(const CIrCodeDatabase::Ids& keys);
    void LoadCodeSets(const CIrCodeDatabase::Ids& keys);

    CCeDatabase& m_database;
    std::string m_connect;
    CIrCodeDatabase m_queries;
    CIrChoiceList m_devices;
    CIrChoiceList m_brands;
    CIrChoiceList m_codeSets;
    std::string m_failure;
    bool m_chainFailed = false;
};
