/*
 * Adds a filterable function list to the IR database dialog by overriding Logic, OpenLogic and
 * ShowLists. OpenLogic starts the logic on the given data and function. ShowLists calls the base
 * version, rebuilds the rows from the logic's function entries and reapplies the filter. On OK the
 * chosen code is copied before m_logic.Ok is given m_data and m_function. MakeCodeChooser wraps
 * the dialog in a callable that remembers the last accepted choice.
 */
#include "DlgAddIRCode.h"

#include "CeDatabase.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <memory>

CDlgAddIRCode::CDlgAddIRCode(CCeDatabase& database, const std::string& connectString,
                             const CExtendedData& data, CFunctionID function,
                             bool upperListsEnabled, CTraceLog* log, QWidget* parent)
    : CDlgIrDatabase(tr(Title), "DlgAddIRCode", parent),
      m_logic(database, connectString, upperListsEnabled, log), m_data(data), m_function(function),
      m_filter(new QLineEdit(this)), m_functions(new QListWidget(this)) {
    auto* label = new QLabel(tr("Functions:"), this);
    label->setBuddy(m_functions);
    m_filter->setObjectName("editFunctionFilter");
    m_filter->setPlaceholderText(tr("Type to narrow the list"));
    m_filter->setClearButtonEnabled(true);
    m_functions->setObjectName("listFunctions");
    m_functions->setMinimumHeight(180);
    // Key presses for the list come to eventFilter first.
    m_functions->installEventFilter(this);
    Body()->addWidget(label);
    Body()->addWidget(m_filter);
    Body()->addWidget(m_functions);
    SetUpperListsEnabled(upperListsEnabled);
    // The function widgets come after the buttons the base dialog made: put them back in
    // reading order.
    setTabOrder(findChild<QWidget*>("comboCodeSet"), m_filter);
    setTabOrder(m_filter, m_functions);
    setTabOrder(m_functions, findChild<QWidget*>("buttonOk"));
    connect(m_filter, &QLineEdit::textChanged, this, &CDlgAddIRCode::ApplyFilter);
    connect(m_functions, &QListWidget::currentRowChanged, this, [this](int row) {
        // While ShowLists refills the list, the row changes caused by clear and addItem are not
        // passed on, so they cannot alter the logic's choice.
        if (!m_filling)
            m_logic.ChooseFunction(row);
    });
}

void CDlgAddIRCode::OpenLogic() {
    m_logic.Show(m_data, m_function);
}

void CDlgAddIRCode::ShowLists() {
    CDlgIrDatabase::ShowLists();
    m_filling = true;
    m_functions->clear();
    for (const auto& entry : m_logic.GetFunctions().GetEntries())
        m_functions->addItem(QString::fromLatin1(entry.text.data(), qsizetype(entry.text.size())));
    m_functions->setCurrentRow(m_logic.GetFunctions().GetSelection());
    m_filling = false;
    // The filter text survives a refill, so it is applied again to the new rows.
    ApplyFilter();
}

void CDlgAddIRCode::ApplyFilter() {
    // Entries are shown with fromLatin1 and the filter is converted with toLatin1, so the match
    // compares the same bytes.
    const std::string typed = m_filter->text().toLatin1().toStdString();
    int first = -1;
    for (int row = 0; row < m_functions->count(); ++row) {
        const bool shown = CIrChoiceList::Matches(
            m_logic.GetFunctions().GetEntries()[std::size_t(row)].text, typed);
        m_functions->item(row)->setHidden(!shown);
        if (shown && first < 0)
            first = row;
    }
    const int current = m_functions->currentRow();
    // When no row matches, first stays -1 and the current row is left as it is, even though it is
    // hidden.
    if (first >= 0 && (current < 0 || m_functions->item(current)->isHidden()))
        m_functions->setCurrentRow(first);
}

// Typing into the functions list goes into the filter line.
bool CDlgAddIRCode::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_functions && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only printable characters go to the filter; arrows, Enter and other keys keep their list
        // behaviour.
        if (!text.isEmpty() && text.at(0).isPrint()) {
            m_filter->setFocus();
            m_filter->insert(text);
            return true;
        }
    }
    return CDlgIrDatabase::eventFilter(watched, event);
}

void CDlgAddIRCode::accept() {
    m_chosen = m_logic.GetChosenCode();
    m_logic.Ok(m_data, m_function);
    QDialog::accept();
}

CDlgAddIRCode::CodeChooser CDlgAddIRCode::MakeCodeChooser(CPrompt& prompt,
                                                          const CRegistry* settings,
                                                          std::string connect, CTraceLog* log) {
    struct Last {
        CExtendedData data;
        CFunctionID function;
    };
    // This is shared by every call of the returned chooser, so each run opens on the choice of the
    // last accepted run; a cancelled run leaves it unchanged.
    auto last = std::make_shared<Last>();
    return [&prompt, settings, connect = std::move(connect), log,
            last](QWidget* parent) -> std::optional<CAddIRCodeLogic::ChosenCode> {
        // A new database object serves each run and is destroyed when the call returns.
        CCeDatabase database(prompt, settings, log);
        CDlgAddIRCode dialog(database, connect, last->data, last->function, true, log, parent);
        if (dialog.exec() != Accepted)
            return std::nullopt;
        last->data = dialog.GetExtendedData();
        last->function = dialog.GetFunctionID();
        return dialog.GetChosenCode();
    };
}
