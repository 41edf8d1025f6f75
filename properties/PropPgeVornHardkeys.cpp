/*
 * Shows the hard keys of a device or system folder as checkable buttons laid over a picture of the
 * remote, and forwards presses and label edits to a CHardkeysLogic. Each slot of
 * CHardkeyLayout::Slots() gets one button, stored in m_keys at the slot's index, so Show and
 * eventFilter can map a button back to its slot. Show re-reads the logic after every press, target
 * change or refresh. It checks the current key, sets tool tips, hands the current key to the
 * embedded action list and ends with ShowLabel. Typed label text goes through the typing notice,
 * and changed() follows each change the logic reports.
 */
#include "PropPgeVornHardkeys.h"

#include "DlgLabel.h"
#include "Folder.h"
#include "Hardkey.h"
#include "IconPalette.h"
#include "LabelLogic.h"
#include "Latin1Text.h"
#include "PropPgeButtonActions.h"
#include "RemotePicture.h"
#include "RenderFonts.h"
#include "TypingNotice.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Key buttons are clear glass over the drawn keys: the picture shows through, the pressed
// key is tinted with the accent colour.
QString KeyStyle(const CHardkeyLayout::Slot& slot) {
    const QColor accent = CIconPalette::Accent();
    // The tint follows the drawn key's outline.
    const int radius = slot.shape == CHardkeyLayout::Shape::Rounded
                           ? 6
                           : std::min(slot.place.width, slot.place.height) / 2;
    // Placeholders %1 to %5 take the accent's name, its red, green and blue, and the radius. The
    // checked fill uses alpha 90 of 255, so the picture stays visible. Example: a 40 by 30 key
    // that is not Rounded gets radius 30 / 2 = 15.
    return QString("QPushButton { background: transparent; border: 1px solid transparent;"
                   " border-radius: %5px; }"
                   "QPushButton:hover { border: 1px solid %1; }"
                   "QPushButton:checked { background: rgba(%2, %3, %4, 90);"
                   " border: 2px solid %1; }")
        .arg(accent.name())
        .arg(accent.red())
        .arg(accent.green())
        .arg(accent.blue())
        .arg(radius);
}

// Labels and names are the remote's single bytes, shown as the remote draws them.
QString Latin1(const std::string& text) {
    return CLatin1Text::ToString(text);
}

} // namespace

CPropPgeVornHardkeys::CPropPgeVornHardkeys(CActionDialogs& dialogs, CPrompt& prompt,
                                           CRegistry* registry, QWidget* parent)
    : CPropertyPage(parent), m_prompt(prompt) {
    setObjectName("PropPgeVornHardkeys");
    // Controls are built before Show, because Show writes to each of them.
    BuildControls(dialogs, prompt, registry);
    Show();
}

QWidget* CPropPgeVornHardkeys::BuildPicture() {
    // The keys are children of the picture, so each slot's place is in the picture's coordinates.
    m_picture = new CRemotePicture(this);
    const auto& places = CHardkeyLayout::Slots();
    for (std::size_t s = 0; s < places.size(); ++s) {
        const CHardkeyLayout::Slot& slot = places[s];
        auto* key = new QPushButton(m_picture);
        key->setObjectName(slot.objectName);
        key->setCheckable(true);
        key->setAutoDefault(false);
        // Tab focus only: clicking a key leaves the keyboard focus where it was, for instance in
        // the label field.
        key->setFocusPolicy(Qt::TabFocus);
        key->setStyleSheet(KeyStyle(slot));
        key->setGeometry(slot.place.x, slot.place.y, slot.place.width, slot.place.height);
        key->setAccessibleName(slot.keyName);
        // Only firm keys are filtered, so only they open the label dialog on a double click.
        if (CHardkeyLayout::IsFirmKey(slot.keyIndex))
            key->installEventFilter(this);
        const int index = static_cast<int>(s);
        // The captured index is the slot's position in Slots() and in m_keys, not the key's
        // keyIndex.
        connect(key, &QPushButton::clicked, this, [this, index] { Press(index); });
        m_keys.push_back(key);
    }
    return m_picture;
}

void CPropPgeVornHardkeys::BuildControls(CActionDialogs& dialogs, CPrompt& prompt,
                                         CRegistry* registry) {
    QWidget* picture = BuildPicture();

    m_currentKey = new QLabel(this);
    m_currentKey->setObjectName("labelCurrentKey");
    auto* name = new QLabel(tr("Button name:"), this);
    m_label = new QLineEdit(this);
    m_label->setObjectName("editLabel");
    m_label->setMaxLength(64);
    name->setBuddy(m_label);
    m_labelButton = new QPushButton(tr("Label ..."), this);
    m_labelButton->setObjectName("buttonLabel");
    m_labelButton->setAutoDefault(false);
    m_labelButton->setToolTip(tr("Change the label the screen shows above this key"));

    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(name);
    labelRow->addWidget(m_label, 1);
    labelRow->addWidget(m_labelButton);

    m_actions = new CPropPgeButtonActions(dialogs, prompt, registry, this);
    m_actions->setObjectName("hardkeyActions");
    // The embedded action page's margins are removed so it lines up with the label row above it.
    m_actions->layout()->setContentsMargins(0, 0, 0, 0);

    m_notice = new CTypingNotice(this);

    auto* right = new QVBoxLayout;
    right->addWidget(m_currentKey);
    right->addLayout(labelRow);
    right->addWidget(m_notice);
    right->addWidget(m_actions, 1);

    auto* page = new QHBoxLayout(this);
    page->addWidget(picture, 0, Qt::AlignTop);
    page->addLayout(right, 1);

    connect(m_label, &QLineEdit::textEdited, this, [this] {
        // A character the remote cannot show is left out as it is typed, with a word why.
        if (m_logic.TypeLabel(m_notice->Take(*m_label)))
            emit changed();
        // Runs even when nothing changed, so the field is set back to the logic's text whenever
        // the two differ.
        ShowLabel();
    });
    connect(m_label, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Return or on losing focus; changed() follows only if
        // FinishLabel reports a change.
        if (m_logic.FinishLabel())
            emit changed();
    });
    connect(m_labelButton, &QPushButton::clicked, this, [this] { EditLabel(); });
    connect(m_actions, &CPropPgeButtonActions::changed, this, &CPropPgeVornHardkeys::changed);
}

void CPropPgeVornHardkeys::EditLabel() {
    CHardkey* key = m_logic.GetCurrentKey();
    // Does nothing without a current key, or while the logic keeps the label field disabled.
    if (!key || !m_label->isEnabled())
        return;
    // The dialog starts from the key's stored label; exec blocks until it closes.
    CDlgLabel dialog(key->GetHardkeyLabel(), m_prompt, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (m_logic.SetLabel(dialog.GetLabel()))
        emit changed();
    ShowLabel();
}

bool CPropPgeVornHardkeys::eventFilter(QObject* watched, QEvent* event) {
    // A double click on a filtered firm key selects it, then opens the dialog; the event is
    // consumed so the button gets no further handling of it.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t s = 0; s < m_keys.size(); ++s) {
            if (m_keys[s] == watched) {
                Press(static_cast<int>(s));
                EditLabel();
                return true;
            }
        }
    }
    return CPropertyPage::eventFilter(watched, event);
}

void CPropPgeVornHardkeys::ShowTarget(const CPropertyTarget& target) {
    // A notice left from typing belongs to the previous target.
    m_notice->Clear();
    m_logic.ShowTarget(target);
    Show();
}

void CPropPgeVornHardkeys::UpdatePage() {
    Show();
}

void CPropPgeVornHardkeys::Press(int slot) {
    m_notice->Clear();
    // The logic decides what pressing this slot means; the page only shows the result.
    m_logic.Press(slot);
    Show();
}

void CPropPgeVornHardkeys::Show() {
    const auto& places = CHardkeyLayout::Slots();
    CFolder* folder = m_logic.GetKeyFolder();
    for (std::size_t s = 0; s < places.size(); ++s) {
        // Signals stay blocked while the check state is set from the logic.
        const QSignalBlocker blocker(m_keys[s]);
        // A slot with a negative keyIndex is never checked; with no folder no key is checked and
        // every key is disabled.
        m_keys[s]->setChecked(folder && places[s].keyIndex >= 0 &&
                              places[s].keyIndex == m_logic.GetCurrentIndex());
        m_keys[s]->setEnabled(folder != nullptr);
        m_keys[s]->setToolTip(Latin1(m_logic.ToolTip(static_cast<int>(s))));
    }
    CHardkey* key = m_logic.GetCurrentKey();
    // With a key, its name; with a folder but no key, a prompt to choose one; otherwise nothing.
    m_currentKey->setText(key      ? tr("Hard key: %1").arg(Latin1(key->GetHardkeyName()))
                          : folder ? tr("Choose a key on the remote.")
                                   : QString());
    // The same key keeps the selected line of its list.
    if (key && m_actions->Logic().GetOwner() == key)
        m_actions->UpdatePage();
    else if (key)
        m_actions->SetOwner(m_logic.GetDocument(), key, folder);
    else
        m_actions->Clear();
    // The label row is refreshed last, after the current key is settled.
    ShowLabel();
}

void CPropPgeVornHardkeys::ShowLabel() {
    const CHardkeysLogic::LabelField field = m_logic.GetLabelField();
    const QString text = Latin1(field.text);
    // The text is rewritten only when it differs, so the cursor stays put while the user types.
    if (m_label->text() != text) {
        const QSignalBlocker blocker(m_label);
        m_label->setText(text);
    }
    // The field shows the label as the remote's screen does.
    m_label->setFont(field.enabled ? CRenderFonts::LabelFont(8, 1.5) : font());
    m_label->setEnabled(field.enabled);
    m_labelButton->setEnabled(field.enabled);
    CFolder* folder = m_logic.GetKeyFolder();
    // The two firm keys' labels are drawn on the picture; a missing folder or key gives an empty
    // label.
    auto labelOf = [folder](int index) {
        const CHardkey* key = folder ? folder->GetHardkey(index) : nullptr;
        return key ? Latin1(key->GetHardkeyLabel()) : QString();
    };
    m_picture->SetFirmLabels(labelOf(CHardkeyLayout::FirstFirmKey),
                             labelOf(CHardkeyLayout::SecondFirmKey));
}
