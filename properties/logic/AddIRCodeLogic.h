#pragma once

#include "ExtendedData.h"
#include "FunctionID.h"
#include "IrDatabaseChoice.h"

// The "Add IR Code" dialog over the IR code database: the device settings' three lists and
// "Functions:". The caller may disable the three upper lists, so that only the function can
// be chosen. Showing it opens the data source and turns the stored published identifiers into
// internal keys (FillInternalIDs: with the function first, else without it); OK turns the
// chosen keys back into published identifiers (FillIDs) and closes the data source; Cancel
// closes it.
class CAddIRCodeLogic : public CIrDatabaseChoice {
public:
    CAddIRCodeLogic(CCeDatabase& database, std::string connect, bool upperListsEnabled,
                    CTraceLog* log = nullptr);

    bool AreUpperListsEnabled() const { return m_upperListsEnabled; }
    const CIrChoiceList& GetFunctions() const { return m_functions; }

    bool ChooseDevice(int index) override;
    bool ChooseBrand(int index) override;
    bool ChooseCodeSet(int index) override;
    bool ChooseFunction(int index) { return m_functions.Select(index); }

    void Show(const CExtendedData& data, CFunctionID function);
    // Writes the published ids into data and function, -1 for all when the database has no
    // row for the chosen keys; closes the data source.
    void Ok(CExtendedData& data, CFunctionID& function);

    // The chosen function's name and IR code text (empty when the database holds none), while
    // the data source is open, before Ok.
    struct ChosenCode {
        std::string name; // Latin-1
        std::string text;
    };
    ChosenCode GetChosenCode();

    CIrCodeDatabase::Ids FillInternalIDs(const CExtendedData& data, CFunctionID function);
    CIrCodeDatabase::Ids FillIDs();

private:
    void LoadBelowCodeSets(std::int32_t functionKey) override;

    bool m_upperListsEnabled;
    CIrChoiceList m_functions;
};
