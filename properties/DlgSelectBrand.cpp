#include "DlgSelectBrand.h"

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
