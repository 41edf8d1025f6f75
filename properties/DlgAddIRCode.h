#pragma once

#include "AddIRCodeLogic.h"
#include "DlgIrDatabase.h"
#include "ExtendedData.h"
#include "FunctionID.h"

#include <functional>
#include <optional>
#include <string>

class CCeDatabase;
class CPrompt;
class CRegistry;
class CTraceLog;
class QLineEdit;
class QListWidget;

// The "Add IR Code" dialog of the IR code database: the device settings' three lists and the
// list "Functions:" with a filter line above it (typing into either narrows the functions).
// The caller may disable the three upper lists, so that only the function can be chosen.
// After OK, GetExtendedData and GetFunctionID hold the published ids (-1 for all when the
// database has no row for the choice).
class CDlgAddIRCode : public CDlgIrDatabase {
    Q_OBJECT

public:
    static constexpr const char* Title = "Add IR Code";

    CDlgAddIRCode(CCeDatabase& database, const std::string& connectString,
                  const CExtendedData& data, CFunctionID function, bool upperListsEnabled,
                  CTraceLog* log = nullptr, QWidget* parent = nullptr);

    const CExtendedData& GetExtendedData() const { return m_data; }
    CFunctionID GetFunctionID() const { return m_function; }
    const CAddIRCodeLogic& GetLogic() const { return m_logic; }
    // After OK: the chosen function's name and code text.
    const CAddIRCodeLogic::ChosenCode& GetChosenCode() const { return m_chosen; }

    // "From database..." of the IR code dialog: runs this dialog over the data source of the
    // connect string, on the choice made last time (the model's defaults at first), and
    // answers the chosen function's name and code; nothing for Cancel. The connection is
    // opened each time and closed again.
    using CodeChooser = std::function<std::optional<CAddIRCodeLogic::ChosenCode>(QWidget*)>;
    static CodeChooser MakeCodeChooser(CPrompt& prompt, const CRegistry* settings,
                                       std::string connect, CTraceLog* log = nullptr);

public slots:
    void accept() override;

protected:
    CIrDatabaseChoice& Logic() override { return m_logic; }
    void OpenLogic() override;
    void ShowLists() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hides the functions that do not hold the filter text; when the chosen one is hidden,
    // the first one shown is chosen.
    void ApplyFilter();

    CAddIRCodeLogic m_logic;
    CExtendedData m_data;
    CFunctionID m_function;
    CAddIRCodeLogic::ChosenCode m_chosen;
    QLineEdit* m_filter;
    QListWidget* m_functions;
    bool m_filling = false;
};
