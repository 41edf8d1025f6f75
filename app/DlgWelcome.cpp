/*
 * Builds the start-up window in which the user picks New, Open or Import, each with a list under
 * it, and records every pick in the CWelcomeChoice it is given. Toggling a radio button calls
 * OnChoice, which stores the choice and enables only that choice's list. List selection and the
 * show-at-start box write straight into the choice. OK and a double click end in accept, which
 * takes the result from CWelcomeChoice::Accept; Cancel takes it from Cancel. Run wraps the whole
 * exchange for a caller that holds the registry and the file lists.
 */
#include "DlgWelcome.h"

#include "CommandIcons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Choice = CWelcomeChoice::Choice;

// Lists are as tall as their entries (up to a handful), so that nothing scrolls needlessly.
void FitHeight(QListWidget* list, int visibleRows) {
    // Shows at least 2 rows and at most visibleRows, with 18 pixels per row when the first row has
    // no size hint. For example, 7 entries and visibleRows 5 give 5 rows, 90 pixels plus the
    // frames, and the rest scrolls.
    const int rows = std::min(std::max(list->count(), 2), visibleRows);
    const int rowHeight = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : 18;
    list->setFixedHeight(rows * rowHeight + 2 * list->frameWidth() + 2);
}

// The indent that puts a list below its radio button's text.
QWidget* Indented(QWidget* widget) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    // The 4 pixels below separate the list from the next radio button.
    layout->setContentsMargins(24, 0, 0, 4);
    layout->addWidget(widget);
    return holder;
}

} // namespace

CDlgWelcome::CDlgWelcome(CWelcomeChoice& choice, QWidget* parent)
    : QDialog(parent), m_choice(choice) {
    setObjectName("welcomeDialog");
    setWindowTitle("Welcome to Halvex Tessaro");
    setWindowIcon(CCommandIcons::Icon("tessaro"));
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setObjectName("welcomeIcon");
    icon->setPixmap(CCommandIcons::Pixmap("tessaro", 32));
    auto* title = new QLabel("<b>Halvex Tessaro</b> ZT4700 configuration editor");
    title->setObjectName("welcomeTitle");
    header->addWidget(icon);
    header->addWidget(title, 1);
    layout->addLayout(header);

    layout->addWidget(AddChoice(Choice::New, CWelcomeChoice::NewText, "newRadio"));
    m_kindList = MakeKindList();
    layout->addWidget(Indented(m_kindList));
    layout->addWidget(AddChoice(Choice::Open, CWelcomeChoice::OpenText, "openRadio"));
    m_openList = MakeFileList(Choice::Open, "openList");
    layout->addWidget(Indented(m_openList));
    layout->addWidget(AddChoice(Choice::Import, CWelcomeChoice::ImportText, "importRadio"));
    m_importList = MakeFileList(Choice::Import, "importList");
    layout->addWidget(Indented(m_importList));

    auto* showAtStart = new QCheckBox(CWelcomeChoice::ShowAtStartText);
    showAtStart->setObjectName("showAtStartCheck");
    showAtStart->setChecked(m_choice.GetShowAtStart());
    connect(showAtStart, &QCheckBox::toggled, this,
            [this](bool on) { m_choice.SetShowAtStart(on); });
    layout->addWidget(showAtStart);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("welcomeButtons");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgWelcome::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgWelcome::reject);
    layout->addWidget(buttons);

    // Called once at the end so that the lists' enabled state matches the initial choice.
    // AddChoice sets each radio checked before connecting it, so those toggles did not reach
    // OnChoice.
    OnChoice(m_choice.GetChoice());
}

QRadioButton* CDlgWelcome::AddChoice(Choice choice, const char* text, const char* name) {
    auto* radio = new QRadioButton(text);
    radio->setObjectName(name);
    radio->setChecked(m_choice.GetChoice() == choice);
    connect(radio, &QRadioButton::toggled, this, [this, choice](bool on) {
        if (on)
            OnChoice(choice);
    });
    return radio;
}

QListWidget* CDlgWelcome::MakeKindList() {
    auto* list = new QListWidget;
    list->setObjectName("kindList");
    for (const std::string& name : CWelcomeChoice::GetKindNames())
        list->addItem(QString::fromStdString(name));
    // The Kind value serves as the row number, so GetKindNames must list the names in the order of
    // the Kind enum.
    list->setCurrentRow(static_cast<int>(m_choice.GetKind()));
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1, no current row, is ignored.
        if (row >= 0)
            m_choice.SetKind(static_cast<CWelcomeChoice::Kind>(row));
    });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, list](QListWidgetItem* item) { OnDoubleClick(Choice::New, list->row(item)); });
    FitHeight(list, 2);
    return list;
}

QListWidget* CDlgWelcome::MakeFileList(Choice choice, const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    for (const std::string& path : m_choice.GetFiles(choice)) {
        const QFileInfo info(QString::fromStdString(path));
        auto* item = new QListWidgetItem(info.fileName(), list);
        item->setToolTip(QDir::toNativeSeparators(info.absolutePath()));
    }
    // The More Files entry always comes last, after the files.
    list->addItem(CWelcomeChoice::MoreFilesText);
    list->setCurrentRow(m_choice.GetIndex(choice));
    connect(list, &QListWidget::currentRowChanged, this, [this, choice](int row) {
        if (row >= 0)
            m_choice.SetIndex(choice, row);
    });
    connect(
        list, &QListWidget::itemDoubleClicked, this,
        [this, list, choice](QListWidgetItem* item) { OnDoubleClick(choice, list->row(item)); });
    FitHeight(list, 5);
    return list;
}

QListWidget* CDlgWelcome::ListOf(Choice choice) const {
    switch (choice) {
    case Choice::New:
        return m_kindList;
    case Choice::Open:
        return m_openList;
    case Choice::Import:
        return m_importList;
    }
    // Reached only by a Choice value outside the three cases.
    return nullptr;
}

void CDlgWelcome::OnChoice(Choice choice) {
    m_choice.SetChoice(choice);
    for (const Choice each : {Choice::New, Choice::Open, Choice::Import}) {
        if (QListWidget* list = ListOf(each))
            list->setEnabled(each == choice);
    }
}

// A double click on a kind sets it directly. On a file list, SetIndex may refuse the row, and then
// the dialog stays open; otherwise the double click acts as OK.
void CDlgWelcome::OnDoubleClick(Choice choice, int row) {
    if (choice == Choice::New)
        m_choice.SetKind(static_cast<CWelcomeChoice::Kind>(row));
    else if (!m_choice.SetIndex(choice, row))
        return;
    accept();
}

void CDlgWelcome::accept() {
    const std::optional<CWelcomeChoice::Result> result = m_choice.Accept();
    if (!result)
        return; // the file dialog of "More Files..." was cancelled: stay open
    m_result = *result;
    QDialog::accept();
}

void CDlgWelcome::reject() {
    // Cancel also produces a result, so GetResult has a value whichever way the dialog closed.
    m_result = m_choice.Cancel();
    QDialog::reject();
}

CWelcomeChoice::Result CDlgWelcome::Run(const CRegistry& registry, const CRecentFileList& recent,
                                        const CImportedFileList& imported, CPrompt& prompt,
                                        QWidget* parent) {
    // The choice object lives only for this call; the dialog writes into it and Run returns the
    // result the dialog kept.
    CWelcomeChoice choice(registry, recent, imported, prompt);
    CDlgWelcome dialog(choice, parent);
    dialog.exec();
    return dialog.GetResult();
}
