/*
 * Lays out the preferences window from the item table of CPreferences and moves values between its
 * controls and that model. The constructor makes one form page per entry of Pages and one control
 * per item through MakeControl, named by ControlName so that Find can reach it later by object
 * name. It then adds a group box per data source. Reload and ShowValues copy values from m_logic
 * into the controls through Show, and Collect copies them back through Read and the data-source
 * fields. Apply collects, checks, may ask m_modeSwitch, stores, emits Applied and reloads.
 */
#include "DlgPreferences.h"

#include "DataSourceSetup.h"
#include "NumberText.h"
#include "Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Kind = CPreferences::Kind;
using SourceKind = CDataSourceSettings::Kind;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Object names of a data source's widgets: part "Port" and source "X" give "dsPort_X". Each later
// lookup rebuilds the same name from the same two parts.
QString SourceName(const char* part, const std::string& source) {
    return QString("ds%1_%2").arg(part, Text(source));
}

// What each data source holds, for the title of its box.
QString Purpose(const std::string& source) {
    // Any source name other than the two matched here is titled as the gallery import.
    if (source == "QM140DAT")
        return "IR code database";
    if (source == "ZT4700_EDIT_GALLERY")
        return "Gallery";
    return "Gallery import";
}

// Numbers and short choices keep their own width instead of stretching across the page.
QWidget* Narrow(QWidget* control) {
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    control->setMinimumWidth(110);
    return control;
}

} // namespace

// forms maps each page name to its form so every item lands on its page. forms.at throws
// std::out_of_range for a page missing from Pages, and the data-source boxes need a page named
// "Data Sources".
CDlgPreferences::CDlgPreferences(const CRegistry& registry, const CPortSource& ports,
                                 CPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_logic(registry, ports) {
    setObjectName("preferencesDialog");
    setWindowTitle(Title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("preferencesPages");
    std::map<std::string, QFormLayout*> forms;
    for (const std::string& page : CPreferences::Pages()) {
        auto* widget = new QWidget;
        widget->setObjectName("preferencesPage" + Text(page).remove(' '));
        auto* form = new QFormLayout(widget);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        forms[page] = form;
        tabs->addTab(widget, Text(page));
    }
    for (const CPreferences::Item& item : CPreferences::Items()) {
        QWidget* control = MakeControl(item);
        control->setObjectName(ControlName(item.setting));
        control->setToolTip(item.tip);
        QFormLayout* form = forms.at(item.page);
        // A check box carries its own label text, so it takes a whole row without a separate
        // label.
        if (item.kind == Kind::Flag) {
            form->addRow(control);
            continue;
        }
        auto* label = new QLabel(QString(item.label) + ":");
        label->setToolTip(item.tip);
        // The buddy ties the label to the control, so the label's mnemonic moves keyboard focus
        // there.
        label->setBuddy(control);
        form->addRow(label, control);
    }
    AddDataSources(forms.at("Data Sources"));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("preferencesOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("preferencesCancel");
    buttons->button(QDialogButtonBox::Apply)->setObjectName("preferencesApply");
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgPreferences::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgPreferences::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &CDlgPreferences::Apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Reload runs last, once every control exists, because Show finds the controls by object name.
    Reload();
}

// Splits the setting at every run of characters other than ASCII letters and digits, drops empty
// pieces and upper-cases the first letter of each: "grid.columns" gives "prefGridColumns".
QString CDlgPreferences::ControlName(const std::string& setting) {
    QString name = "pref";
    for (const QString& word :
         Text(setting).split(QRegularExpression("[^A-Za-z0-9]+"), Qt::SkipEmptyParts))
        name += word.left(1).toUpper() + word.mid(1);
    return name;
}

// The widget type chosen here is the only thing Read and Show later use to tell the kinds apart.
// The types are a check box, an integer spin box, a decimal spin box, a fixed or editable combo,
// or a line edit.
QWidget* CDlgPreferences::MakeControl(const CPreferences::Item& item) {
    switch (item.kind) {
    case Kind::Flag:
        return new QCheckBox(item.label);
    case Kind::Number: {
        auto* spin = new QSpinBox;
        spin->setRange(item.minimum, item.maximum);
        spin->setSuffix(item.unit);
        return Narrow(spin);
    }
    case Kind::Seconds: {
        auto* spin = new QDoubleSpinBox;
        // Seconds items hold their bounds in tenths: minimum 5 and maximum 300 give a range of 0.5
        // to 30.0, stepped by 0.1.
        spin->setRange(item.minimum / 10.0, item.maximum / 10.0);
        spin->setDecimals(1);
        spin->setSingleStep(0.1);
        spin->setSuffix(item.unit);
        return Narrow(spin);
    }
    case Kind::Choice: {
        auto* combo = new QComboBox;
        // Each entry keeps the size as item data, which Read returns and Show matches; size 0 is
        // shown as "None".
        for (const int size : CPreferences::FontSizes())
            combo->addItem(size == 0 ? "None" : QString::number(size), size);
        return Narrow(combo);
    }
    case Kind::Port: {
        // The ports found, and room to type any device path.
        auto* combo = new QComboBox;
        combo->setEditable(true);
        // A typed path stays only in the edit field; Read resolves it through the port list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMinimumContentsLength(28);
        combo->lineEdit()->setPlaceholderText("none: pick one or type a device path");
        return combo;
    }
    case Kind::Secret: {
        auto* edit = new QLineEdit;
        edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    // Text and Folder fall through to the shared line edit below; only Folder gets the clear
    // button and placeholder.
    case Kind::Text:
    case Kind::Folder:
        break;
    }
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(260);
    if (item.kind == Kind::Folder) {
        edit->setClearButtonEnabled(true);
        edit->setPlaceholderText("none chosen yet");
    }
    return edit;
}

// Builds one group box per source that CDataSourceSetup lists, with a kind selector, a file row
// and three server rows; ShowKind later hides the rows that do not apply. The lambdas capture name
// by value, so each one keeps its own source after the loop moves on.
void CDlgPreferences::AddDataSources(QFormLayout* form) {
    for (const CDataSourceSetup::Source& known : CDataSourceSetup::Sources()) {
        const std::string name = known.name;
        auto* box = new QGroupBox(Purpose(name) + " (" + Text(name) + ")");
        box->setObjectName(SourceName("Box", name));
        auto* rows = new QFormLayout(box);
        rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        // The fields of every box start in one column, whichever rows show.
        const auto label = [box](const char* text) {
            auto* shown = new QLabel(text);
            // The width is the advance of the longest label text plus 8 pixels.
            shown->setMinimumWidth(box->fontMetrics().horizontalAdvance("Database file:") + 8);
            return shown;
        };
        auto* kind = new QComboBox;
        kind->setObjectName(SourceName("Kind", name));
        // The item data holds the SourceKind as an int, and ShowKind, ShowValues and Collect all
        // read that data, not the row number.
        kind->addItem("SQLite database file", int(SourceKind::File));
        kind->addItem("PostgreSQL server", int(SourceKind::Server));
        kind->setToolTip("Where the data source keeps its rows: a database file of its own, "
                         "or a database on a PostgreSQL server shared with others.");
        rows->addRow(label("Kept in:"), kind);
        auto* file = new QLineEdit;
        file->setObjectName(SourceName("File", name));
        file->setToolTip("The SQLite database file; the set-up made it in the application "
                         "folder.");
        rows->addRow(label("Database file:"), file);
        auto* host = new QLineEdit;
        host->setObjectName(SourceName("Host", name));
        host->setToolTip("The server's host name or address.");
        rows->addRow(label("Server:"), host);
        auto* port = new QSpinBox;
        port->setObjectName(SourceName("Port", name));
        // Port 0 cannot be chosen; the spin box clamps a stored value outside 1..65535 when it is
        // shown.
        port->setRange(1, 65535);
        port->setToolTip("The server's TCP port (PostgreSQL's own is 5432).");
        Narrow(port);
        rows->addRow(label("Port:"), port);
        auto* database = new QLineEdit;
        database->setObjectName(SourceName("Database", name));
        database->setToolTip("The database on the server.");
        rows->addRow(label("Database:"), database);
        auto* test = new QPushButton("Test connection");
        test->setObjectName(SourceName("Test", name));
        test->setToolTip("Opens the data source as shown here, with the database user and "
                         "password, and says what is wrong.");
        test->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        rows->addRow(QString(), test);
        form->addRow(box);
        // Changing the kind swaps the visible rows at once; nothing is stored until Apply.
        connect(kind, &QComboBox::currentIndexChanged, this, [this, name] { ShowKind(name); });
        connect(test, &QPushButton::clicked, this, [this, name] { TestConnection(name); });
    }
}

// Returns null when no child of that type has the name. The callers rely on each name having been
// created in the constructor.
template <typename Widget> Widget* CDlgPreferences::Find(const QString& name) const {
    return findChild<Widget*>(name);
}

// The file row shows for a file source and the host, port and database rows for a server source,
// so only one set is visible at a time.
void CDlgPreferences::ShowKind(const std::string& source) {
    const bool server = Find<QComboBox>(SourceName("Kind", source))->currentData().toInt() ==
                        int(SourceKind::Server);
    auto* rows = static_cast<QFormLayout*>(Find<QGroupBox>(SourceName("Box", source))->layout());
    rows->setRowVisible(Find<QWidget>(SourceName("File", source)), !server);
    for (const char* part : {"Host", "Port", "Database"})
        rows->setRowVisible(Find<QWidget>(SourceName(part, source)), server);
}

void CDlgPreferences::Reload() {
    std::string error;
    // A failed load is reported, but the controls are still filled from whatever m_logic holds.
    if (!m_logic.Load(error))
        m_prompt.Tell(error, Title, CPrompt::Icon::Warning);
    ShowValues();
}

// Turns each control back into the text the settings store: "1" or "0" for a check box, the
// integer for a spin box, one decimal through CNumberText for seconds, and the item data for the
// font-size combo. For the editable port combo it is the path the port list gives for the shown
// text. Anything else is the line edit that MakeControl makes for Text, Folder and Secret.
QString CDlgPreferences::Read(const CPreferences::Item& item) const {
    QWidget* control = Find<QWidget>(ControlName(item.setting));
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? "1" : "0";
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return QString::number(spin->value());
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
        return Text(CNumberText::OneDecimal(spin->value()));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Only the port control is editable, so isEditable tells it apart from the font-size
        // combo.
        if (combo->isEditable())
            return Text(m_logic.GetPort().PathOf(combo->currentText().toStdString()));
        return combo->currentData().toString();
    }
    return static_cast<QLineEdit*>(control)->text();
}

void CDlgPreferences::Show(const CPreferences::Item& item, const QString& value) {
    QWidget* control = Find<QWidget>(ControlName(item.setting));
    if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(value == "1");
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(value.toInt());
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
        spin->setValue(value.toDouble());
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable())
        combo->setCurrentIndex(std::max(0, combo->findData(value.toInt())));
    else if (combo) {
        // The port list is rebuilt on each Show, so ports found since the last reload appear. A
        // value that matches an entry's device path selects that entry; any other value goes into
        // the edit text with no row selected (index -1).
        combo->clear();
        for (const CPreferencesPort::Entry& entry : m_logic.GetPort().Entries())
            combo->addItem(Text(entry.text), Text(entry.devicePath));
        const int listed = combo->findData(value);
        combo->setCurrentIndex(listed);
        if (listed < 0)
            combo->setEditText(value);
    } else
        static_cast<QLineEdit*>(control)->setText(value);
}

// Each source's kind is set before ShowKind runs, so the rows shown match the stored kind.
void CDlgPreferences::ShowValues() {
    for (const CPreferences::Item& item : CPreferences::Items())
        Show(item, Text(m_logic.Get(item.setting)));
    for (const CDataSourceSettings::Source& source : m_logic.GetDataSources().GetSources()) {
        auto* kind = Find<QComboBox>(SourceName("Kind", source.name));
        kind->setCurrentIndex(kind->findData(int(source.kind)));
        Find<QLineEdit>(SourceName("File", source.name))->setText(Text(source.file));
        Find<QLineEdit>(SourceName("Host", source.name))->setText(Text(source.host));
        Find<QSpinBox>(SourceName("Port", source.name))->setValue(source.port);
        Find<QLineEdit>(SourceName("Database", source.name))->setText(Text(source.database));
        ShowKind(source.name);
    }
}

// Writes the controls into m_logic only; nothing is stored until Store. A known source that
// m_logic does not hold is skipped.
void CDlgPreferences::Collect() {
    for (const CPreferences::Item& item : CPreferences::Items())
        m_logic.Set(item.setting, Read(item).toStdString());
    for (const CDataSourceSetup::Source& known : CDataSourceSetup::Sources()) {
        CDataSourceSettings::Source* source = m_logic.GetDataSources().Find(known.name);
        if (!source)
            continue;
        source->kind =
            SourceKind(Find<QComboBox>(SourceName("Kind", known.name))->currentData().toInt());
        const auto text = [&](const char* part) {
            return Find<QLineEdit>(SourceName(part, known.name))->text().trimmed().toStdString();
        };
        // Only the entries of the chosen kind are kept.
        source->file = source->kind == SourceKind::File ? text("File") : std::string();
        source->host = source->kind == SourceKind::Server ? text("Host") : std::string();
        source->database = source->kind == SourceKind::Server ? text("Database") : std::string();
        // The port is kept whatever the kind, unlike the text fields just above.
        source->port = Find<QSpinBox>(SourceName("Port", known.name))->value();
    }
}

// Tests the collected values, which are not stored yet, with the login m_logic holds; those values
// also stay collected in m_logic.
void CDlgPreferences::TestConnection(const std::string& name) {
    Collect();
    const CDataSourceSettings::Source* source = m_logic.GetDataSources().Find(name);
    if (!source)
        return;
    const std::string problem = CDataSourceSettings::TestConnection(*source, m_logic.GetLogin());
    if (problem.empty())
        m_prompt.Tell("The data source " + name + " answers.", Title, CPrompt::Icon::Information);
    else
        m_prompt.Tell(problem, Title, CPrompt::Icon::Warning);
}

// The check covers every collected value before anything is stored. The mode switch is asked only
// when Advanced Mode changes, and the changes are taken from Pending before Store runs. Reload
// afterwards shows the values as stored.
bool CDlgPreferences::Apply() {
    Collect();
    if (const std::string problem = m_logic.Check(); !problem.empty()) {
        m_prompt.Tell(problem + "\n\nNothing was stored.", Title, CPrompt::Icon::Warning);
        return false;
    }
    const CPreferences::Changes changes = m_logic.Pending();
    // With no m_modeSwitch set, a mode change is stored without asking.
    if (changes.advancedMode && m_modeSwitch && !m_modeSwitch())
        return false;
    std::string error;
    if (!m_logic.Store(error)) {
        m_prompt.Tell(error, Title, CPrompt::Icon::Warning);
        return false;
    }
    if (changes.Any())
        emit Applied(changes);
    Reload();
    return true;
}

void CDlgPreferences::accept() {
    // OK closes the window only after a successful Apply; on failure it stays open with what was
    // typed.
    if (Apply())
        QDialog::accept();
}
