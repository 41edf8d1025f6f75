/*
 * Puts CSelectBrandLogic behind the shared database dialog. The logic is shown with the given ids
 * when the dialog first appears, and OK lets it write the choice into m_data before closing.
 */
#include "DlgSelectBrand.h"

#include "CeDatabase.h"

CDlgSelectBrand::CDlgSelectBrand(CCeDatabase& database, const std::string& connectString,
                                 const CExtendedData& data, CTraceLog* log, QWidget* parent)
    : CDlgIrDatabase(tr(Title), "DlgSelectBrand", parent), m_logic(database, connectString, log),
      m_data(data) {}

void CDlgSelectBrand::OpenLogic() {
    m_logic.Show(m_data);
}

void CDlgSelectBrand::accept() {
    m_logic.Ok(m_data);
    QDialog::accept();
}

CDlgSelectBrand::Chooser CDlgSelectBrand::MakeChooser(CPrompt& prompt, const CRegistry* settings,
                                                      std::string connect, CTraceLog* log) {
    // The chooser keeps the prompt by reference and the settings as a pointer, so both must
    // outlive it. Each call builds a fresh database object and dialog. A code set id of -1 after
    // OK counts as no choice.
    return [&prompt, settings, connect = std::move(connect),
            log](QWidget* parent, const CExtendedData& data) -> std::optional<CExtendedData> {
        CCeDatabase database(prompt, settings, log);
        CDlgSelectBrand dialog(database, connect, data, log, parent);
        if (dialog.exec() != Accepted ||
            dialog.GetExtendedData().GetCodeSetId().GetCodeSetId() == -1)
            return std::nullopt;
        return dialog.GetExtendedData();
    };
}
