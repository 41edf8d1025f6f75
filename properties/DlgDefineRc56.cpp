/*
 * Builds the two-tab RC code dialog over a CDefineRc56Form, which holds every field's text and the
 * chosen mode. Each line edit writes its text into the form on every change, and m_fields maps
 * each (page, field) pair back to its edit, so a fault the form reports can be shown on the right
 * widget. Leaving a tab or pressing OK asks the form to check the page. Only a page without a
 * fault can be left, and OK also stores the generated code.
 */
#include "DlgDefineRc56.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Room for eight digits, and for the frame and text margins of a line edit.
constexpr int FieldChars = 8;
constexpr int FieldPadding = 12;

} // namespace

CDlgDefineRc56::CDlgDefineRc56(CPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_tabs(new QTabWidget(this)) {
    setObjectName("DlgDefineRc56");
    setWindowTitle(tr("Define RC5/6 Code"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_tabs->setObjectName("tabsRcMode");
    // OnPageChanged and accept cast a tab index straight to Page, so these two addTab calls must
    // follow the order of Page's values.
    m_tabs->addTab(MakeRc56Page(), tr("RC5/6 Mode"));
    m_tabs->addTab(MakeRcmmPage(), tr("RC-MM Mode"));
    // Connected only after both tabs exist, so the currentChanged that adding the first tab emits
    // reaches no check.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CDlgDefineRc56::OnPageChanged);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("buttonOk");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("buttonCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDefineRc56::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDefineRc56::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CDlgDefineRc56::MakeRc56Page() {
    auto* page = new QWidget(m_tabs);
    page->setObjectName("pageRc56");
    auto* modes = new QGroupBox(tr("Mode"), page);
    modes->setObjectName("groupMode");
    auto* grid = new QGridLayout(modes);
    grid->addWidget(AddMode(Mode::Rc5, tr("RC5"), "radioRc5"), 0, 0);
    grid->addWidget(AddMode(Mode::Rc6Mode0, tr("RC6 mode 0"), "radioRc6Mode0"), 0, 1);
    grid->addWidget(AddMode(Mode::Rc5x, tr("RC5x"), "radioRc5x"), 1, 0);
    grid->addWidget(AddMode(Mode::Rc6Mode6A, tr("RC6 mode 6A"), "radioRc6Mode6A"), 1, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Customer Code"),
                 AddField(Page::Rc56, Field::CustomerCode, "editCustomerCode"));
    form->addRow(tr("System"), AddField(Page::Rc56, Field::System, "editSystem"));
    form->addRow(tr("Command"), AddField(Page::Rc56, Field::Command, "editCommand"));
    form->addRow(tr("Data"), AddField(Page::Rc56, Field::Data, "editData"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(modes);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* CDlgDefineRc56::MakeRcmmPage() {
    auto* page = new QWidget(m_tabs);
    page->setObjectName("pageRcmm");
    auto* text = new QLabel(tr("Define any basic mode (12 bit) RC-MM code."), page);
    text->setObjectName("labelRcmm");
    auto* form = new QFormLayout;
    form->addRow(tr("Mode"), AddField(Page::Rcmm, Field::RcmmMode, "editMode"));
    form->addRow(tr("Address"), AddField(Page::Rcmm, Field::Address, "editAddress"));
    form->addRow(tr("Data"), AddField(Page::Rcmm, Field::Data, "editRcmmData"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

// The edit starts with the form's current text, and every change goes straight back into the form.
// The form therefore holds what the checks read. The width allows eight '0' digits in the edit's
// font plus the padding.
QLineEdit* CDlgDefineRc56::AddField(Page page, Field field, const char* objectName) {
    auto* edit = new QLineEdit(QString::fromStdString(m_form.GetText(page, field)));
    edit->setObjectName(objectName);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(FieldChars, '0')) +
                          FieldPadding);
    connect(edit, &QLineEdit::textChanged, this, [this, page, field](const QString& text) {
        m_form.SetText(page, field, text.toStdString());
    });
    // Data appears on both pages, so the page is part of the key; that keeps editData and
    // editRcmmData apart.
    m_fields[{page, field}] = edit;
    return edit;
}

QRadioButton* CDlgDefineRc56::AddMode(Mode mode, const QString& text, const char* objectName) {
    auto* radio = new QRadioButton(text);
    radio->setObjectName(objectName);
    // toggled also fires for the radio button being switched off; only the one being checked
    // reaches OnModeChosen.
    connect(radio, &QRadioButton::toggled, this, [this, mode](bool checked) {
        if (checked)
            OnModeChosen(mode);
    });
    return radio;
}

// Only Customer Code and Data follow the mode. No radio button starts checked, so all fields stay
// enabled until a mode is chosen.
void CDlgDefineRc56::OnModeChosen(Mode mode) {
    m_form.SetMode(mode);
    for (const Field field : {Field::CustomerCode, Field::Data})
        m_fields.at({Page::Rc56, field})->setEnabled(m_form.IsEnabled(field));
}

void CDlgDefineRc56::ShowFault(Page page, const CDefineRc56Form::Fault& fault) {
    if (!fault.select)
        return;
    QLineEdit* edit = m_fields.at({page, fault.field});
    edit->setFocus();
    edit->selectAll();
}

// Qt has already switched to index, while m_page still holds the last tab that passed its check.
// Example: on tab 0 with a faulty field, clicking tab 1 runs LeavePage on page 0, the tab goes
// back to 0 and m_page stays 0. The switch back is done with signals blocked so it does not
// re-enter here.
void CDlgDefineRc56::OnPageChanged(int index) {
    if (index == m_page)
        return;
    const auto left = static_cast<Page>(m_page);
    const CDefineRc56Form::Fault fault = m_form.LeavePage(left, m_prompt);
    if (fault.field == Field::None) {
        m_page = index;
        return;
    }
    // The page at fault stays.
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_page);
    }
    ShowFault(left, fault);
}

// OK runs the same check as leaving the page and only builds the code of the page in view. Fields
// typed on the other tab are not used.
void CDlgDefineRc56::accept() {
    const auto page = static_cast<Page>(m_tabs->currentIndex());
    const CDefineRc56Form::Fault fault = m_form.LeavePage(page, m_prompt);
    if (fault.field != Field::None) {
        ShowFault(page, fault);
        return;
    }
    // m_generated is set only here, so GetGenerated has meaning only after an accepted run.
    m_generated = m_form.Generate(page);
    QDialog::accept();
}
