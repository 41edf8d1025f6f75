#pragma once

#include "ExtendedData.h"
#include "IrDatabaseChoice.h"

// The "Device Settings" dialog over the IR code database: the type of device, brand and code
// set of a device. Showing it opens the data source and turns the stored published
// identifiers into internal keys (FillInternalIDs) to choose the lists' entries; OK turns the
// chosen keys back into published identifiers (FillIDs) and closes the data source; Cancel
// closes it.
class CSelectBrandLogic : public CIrDatabaseChoice {
public:
    using CIrDatabaseChoice::CIrDatabaseChoice;

    // Opens the data source and loads the lists for the device's identifiers.
    void Show(const CExtendedData& data);
    // Writes the published device, brand and code set ids into data, -1 for all when the
    // database has no row for the chosen keys; closes the data source.
    void Ok(CExtendedData& data);

    // The internal keys of published identifiers; -1 for all when there are none.
    CIrCodeDatabase::Ids FillInternalIDs(const CExtendedData& data);
    // The published identifiers of the chosen keys; -1 for all when there are none.
    CIrCodeDatabase::Ids FillIDs();
};
