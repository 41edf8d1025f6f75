#pragma once

#include "DlgIrDatabase.h"
#include "ExtendedData.h"
#include "SelectBrandLogic.h"

#include <string>

class CCeDatabase;
class CTraceLog;

// The "Device Settings" dialog: the type of device, brand and code set of a device, chosen
// from the IR code database. After OK, GetExtendedData holds the published ids (-1 for all
// when the database has no row for the choice); every other field stays as it was given.
class CDlgSelectBrand : public CDlgIrDatabase {
    Q_OBJECT

public:
    static constexpr const char* Title = "Device Settings";

    // connectString is the document's connect string of the IR code database; database is the
    // application's IR code database object, opened while the dialog is shown.
    CDlgSelectBrand(CCeDatabase& database, const std::string& connectString,
                    const CExtendedData& data, CTraceLog* log = nullptr, QWidget* parent = nullptr);

    const CExtendedData& GetExtendedData() const { return m_data; }
    const CSelectBrandLogic& GetLogic() const { return m_logic; }

public slots:
    void accept() override;

protected:
    CIrDatabaseChoice& Logic() override { return m_logic; }
    void OpenLogic() override;

private:
    CSelectBrandLogic m_logic;
    CExtendedData m_data;
};
