/*
 * Lays out the action page of a button and forwards each control to CButtonActionsLogic, which
 * holds the owner, the action lines, the selection and the mode. Every command runs in the logic,
 * then Done redraws the page with Show and emits changed when the logic reports a change of the
 * model. Show rebuilds the list, the special-action combo and the radio buttons from the logic
 * under m_showing and signal blockers, so redrawing never feeds selections back. Key handling is
 * split between BeforeKey and AfterKey, each first handing the list's current row to the logic.
 */
#include "PropPgeButtonActions.h"

#include "ActionIcons.h"
#include "ActionListView.h"
#include "ActionOwner.h"
#include "FolderDevice.h"
#include "Latin1Text.h"
#include "WidgetButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

CPropPgeButtonActions::CPropPgeButtonActions(CActionDialogs& dialogs, CPrompt& prompt,
                                             CRegistry* registry, QWidget* parent)
    : CPropertyPage(parent), m_logic(dialogs, prompt, registry) {
    setObjectName("PropPgeButtonActions");
    BuildControls();
    Connect();
    // Shows the owner-less state, so every control starts disabled.
    Show();
}

QPushButton* CPropPgeButtonActions::AddButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // A focused push button does not become the default button, so Return is not taken by it.
    button->setAutoDefault(false);
    return button;
}

void CPropPgeButtonActions::BuildControls() {
    m_radioActions = new QRadioButton(tr("Normal Actions"), this);
    m_radioActions->setObjectName("radioActions");
    m_radioGids = new QRadioButton(tr("Special Action"), this);
    m_radioGids->setObjectName("radioGids");
    auto* features = new QLabel(tr("Features:"), this);
    m_comboGids = new QComboBox(this);
    m_comboGids->setObjectName("comboGids");
    features->setBuddy(m_comboGids);

    auto* modes = new QHBoxLayout;
    modes->addWidget(m_radioActions);
    modes->addWidget(m_radioGids);
    modes->addSpacing(12);
    modes->addWidget(features);
    modes->addWidget(m_comboGids, 1);

    m_list = new CActionListView(this);
    m_list->setObjectName("listActions");
    m_list->setIconSize(QSize(16, 16));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumWidth(220);

    m_addBeep = AddButton("buttonAddBeep", tr("Add Beep ..."));
    m_addDelay = AddButton("buttonAddDelay", tr("Add Delay ..."));
    m_addIRCode = AddButton("buttonAddIRCode", tr("Add IR Code ..."));
    m_createJump = AddButton("buttonCreateJump", tr("Create Jump ..."));
    m_createLink = AddButton("buttonCreateLink", tr("Create Link ..."));
    m_delete = AddButton("buttonDelete", tr("Delete Action"));
    m_moveUp = new QToolButton(this);
    m_moveUp->setObjectName("buttonMoveUp");
    m_moveUp->setIcon(CActionIcons::Move(CActionIcons::Up));
    m_moveUp->setToolTip(tr("Move action up"));
    m_moveDown = new QToolButton(this);
    m_moveDown->setObjectName("buttonMoveDown");
    m_moveDown->setIcon(CActionIcons::Move(CActionIcons::Down));
    m_moveDown->setToolTip(tr("Move action down"));

    auto* moves = new QHBoxLayout;
    moves->addWidget(m_moveUp);
    moves->addWidget(m_moveDown);
    moves->addStretch();
    auto* commands = new QVBoxLayout;
    for (QPushButton* button :
         {m_addBeep, m_addDelay, m_addIRCode, m_createJump, m_createLink, m_delete})
        commands->addWidget(button);
    commands->addLayout(moves);
    commands->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(commands);
    auto* page = new QVBoxLayout(this);
    page->addLayout(modes);
    page->addLayout(body, 1);

    // Tab runs from the radio buttons through the combo and the list to the first command button.
    setTabOrder(m_radioActions, m_radioGids);
    setTabOrder(m_radioGids, m_comboGids);
    setTabOrder(m_comboGids, m_list);
    setTabOrder(m_list, m_addBeep);
}

void CPropPgeButtonActions::Connect() {
    // Each command is a logic member answering whether the model changed; Done gets that answer.
    auto command = [this](QAbstractButton* button, bool (CButtonActionsLogic::*run)()) {
        connect(button, &QAbstractButton::clicked, this, [this, run] { Done((m_logic.*run)()); });
    };
    command(m_addBeep, &CButtonActionsLogic::OnAddbeep);
    command(m_addDelay, &CButtonActionsLogic::OnAdddelay);
    command(m_addIRCode, &CButtonActionsLogic::OnAddircode);
    command(m_createJump, &CButtonActionsLogic::OnCreatejump);
    command(m_createLink, &CButtonActionsLogic::OnCreatelink);
    command(m_delete, &CButtonActionsLogic::OnDelete);
    command(m_moveUp, &CButtonActionsLogic::OnMoveup);
    command(m_moveDown, &CButtonActionsLogic::OnMovedown);
    // The mode and special-action handlers return nothing, so a change is found by comparing the
    // owner's GID before and after.
    auto gidCommand = [this](const std::function<void()>& run) {
        const std::int32_t before = CActionOwner::GetGID(m_logic.GetOwner());
        run();
        Done(CActionOwner::GetGID(m_logic.GetOwner()) != before);
    };
    connect(m_radioActions, &QRadioButton::clicked, this,
            [this, gidCommand] { gidCommand([this] { m_logic.OnActiontypeActions(); }); });
    connect(m_radioGids, &QRadioButton::clicked, this,
            [this, gidCommand] { gidCommand([this] { m_logic.OnActiontypeGids(); }); });
    // activated comes only from the user's choice, unlike currentIndexChanged, so refilling the
    // combo in ShowGIDs starts no command.
    connect(m_comboGids, &QComboBox::activated, this, [this, gidCommand](int entry) {
        gidCommand([this, entry] { m_logic.OnSelchangeGid(entry); });
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // m_showing keeps row changes made while Show runs from being handed back to the logic.
        if (!m_showing)
            m_logic.Select(row);
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Done(m_logic.OnDblclkActions(index.row())); });
    m_list->SetKeyHandlers([this](int key) { return BeforeKey(key); }, [this] { AfterKey(); });
}

void CPropPgeButtonActions::SetOwner(CDocVorn* document, CWidgetButton* button) {
    m_logic.SetOwner(document, button);
    Show();
}

void CPropPgeButtonActions::SetOwner(CDocVorn* document, CFolderDevice* device) {
    m_logic.SetOwner(document, device);
    Show();
}

void CPropPgeButtonActions::SetOwner(CDocVorn* document, CHardkey* key, CFolder* keyFolder) {
    m_logic.SetOwner(document, key, keyFolder);
    Show();
}

void CPropPgeButtonActions::Clear() {
    m_logic.Clear();
    Show();
}

void CPropPgeButtonActions::ShowTarget(const CPropertyTarget& target) {
    // A button widget becomes the owner; a folder device does only when no widget is targeted;
    // anything else clears the page. The hard-key overload is not reached from here.
    if (auto* button = dynamic_cast<CWidgetButton*>(target.widget))
        SetOwner(target.document, button);
    else if (auto* device = dynamic_cast<CFolderDevice*>(target.folder);
             device != nullptr && target.widget == nullptr)
        SetOwner(target.document, device);
    else
        Clear();
}

void CPropPgeButtonActions::UpdatePage() {
    // The selection is read before the logic refreshes its lines and is restored only if it still
    // names a line: a selection of 3 with two lines after the update is not restored.
    const int selected = m_logic.GetSelection();
    m_logic.UpdatePage();
    if (selected >= 0 && selected < static_cast<int>(m_logic.GetLines().size()))
        m_logic.Select(selected);
    Show();
}

void CPropPgeButtonActions::Done(bool modelChanged) {
    Show();
    if (modelChanged)
        emit changed();
}

// ---- Showing the logic's state ----

void CPropPgeButtonActions::Show() {
    m_showing = true;
    ShowLines();
    ShowGIDs();
    Enable();
    m_showing = false;
}

void CPropPgeButtonActions::ShowLines() {
    // The blocker stops clear and setCurrentRow from emitting currentRowChanged.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const CActionLine& line : m_logic.GetLines()) {
        auto* item = new QListWidgetItem(QIcon(CActionIcons::Action(line.icon)),
                                         CLatin1Text::ToString(line.text), m_list);
        // Each item keeps its line's index under Qt::UserRole.
        item->setData(Qt::UserRole, line.index);
    }
    // A selection of -1 leaves no current row.
    m_list->setCurrentRow(m_logic.GetSelection());
}

void CPropPgeButtonActions::ShowGIDs() {
    const QSignalBlocker blocker(m_comboGids);
    m_comboGids->clear();
    for (const CButtonActionsLogic::GIDEntry& entry : m_logic.GetGIDs())
        m_comboGids->addItem(CLatin1Text::ToString(entry.name), entry.value);
    m_comboGids->setCurrentIndex(m_logic.GetGIDChoice());
    const bool actions = m_logic.GetMode() == CButtonActionsLogic::Mode::Actions;
    m_radioActions->setChecked(actions);
    m_radioGids->setChecked(!actions);
}

void CPropPgeButtonActions::Enable() {
    const bool owner = m_logic.GetOwner() != nullptr;
    // Example: an owner in special-action mode enables the combo and both radios and disables the
    // list and every command button; with no owner everything is disabled.
    const bool actions = owner && m_logic.GetMode() == CButtonActionsLogic::Mode::Actions;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_list, m_addBeep, m_addDelay, m_addIRCode, m_createJump,
                                         m_createLink, m_delete, m_moveUp, m_moveDown})
        control->setEnabled(actions);
    m_comboGids->setEnabled(owner && !actions);
    m_radioActions->setEnabled(owner);
    m_radioGids->setEnabled(owner);
}

// ---- Keys ----

bool CPropPgeButtonActions::BeforeKey(int key) {
    // The logic takes the list's current row first, so that the key acts on the row the user sees.
    m_logic.Select(m_list->currentRow());
    CButtonActionsLogic::Key which = CButtonActionsLogic::Key::Other;
    if (key == Qt::Key_Delete)
        which = CButtonActionsLogic::Key::Delete;
    else if (key == Qt::Key_Up)
        which = CButtonActionsLogic::Key::Up;
    else if (key == Qt::Key_Down)
        which = CButtonActionsLogic::Key::Down;
    const bool modelChanged = m_logic.OnKeydownActions(which);
    // Only Delete is finished here, redrawing the page and returning true; Up, Down and other keys
    // return false whatever the logic answered.
    if (which != CButtonActionsLogic::Key::Delete)
        return false;
    Done(modelChanged);
    return true;
}

void CPropPgeButtonActions::AfterKey() {
    m_logic.Select(m_list->currentRow());
    m_logic.AfterKeydown();
    // Blocked so that setting the row does not call Select again through currentRowChanged.
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentRow(m_logic.GetSelection());
}
