#pragma once

#include "DlgIrDatabase.h"
#include "ExtendedData.h"
#include "SelectBrandLogic.h"

#include <functional>
#include <optional>
#include <string>

class CCeDatabase;
class CPrompt;
class CRegistry;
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

    // "Code Set..." of the device settings page: runs this dialog on the given ids over the
    // data source of the connect string and answers the chosen ids; nothing for Cancel or when
    // the database has no row for the choice.
    using Chooser = std::function<std::optional<CExtendedData>(QWidget*, const CExtendedData&)>;
    static Chooser MakeChooser(CPrompt& prompt, const CRegistry* settings, std::string connect,
                               CTraceLog* log = nullptr);

public slots:
    void accept() override;

protected:
    CIrDatabaseChoice& Logic() override { return m_logic; }
    void OpenLogic() override;

private:
    CSelectBrandLogic m_logic;
    CExtendedData m_data;
};
