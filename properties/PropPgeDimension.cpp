/*
 * Builds and drives the dimension page of a button or panel. It has four line edits in a Position
 * and a Size group; the edit at index i stands for Field(i) in every cast between them. An edit is
 * committed on editingFinished through Leave, which acts only on a modified field. Leave hands the
 * text to CDimensionLogic, shows the text the logic answers, and emits refreshRequested when the
 * answer carries a nonzero refresh. Before the logic shows a refusal it calls BringToFront.
 * UpdatePage rewrites all four fields from the logic and clears their modified flags.
 */
#include "PropPgeDimension.h"

#include "AppearanceTarget.h"
#include "DocVorn.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

CPropPgeDimension::CPropPgeDimension(Kind kind, CPrompt& prompt, QWidget* parent)
    : CPropertyPage(parent), m_kind(kind), m_logic(prompt) {
    auto* position = new QGroupBox(tr("Position"), this);
    position->setObjectName("groupPosition");
    auto* positionForm = new QFormLayout(position);
    // The array order (X, Y, Height, Width) is the order that the Field casts below depend on.
    positionForm->addRow(tr("&X:"), m_edits[0] = AddField("editX"));
    positionForm->addRow(tr("&Y:"), m_edits[1] = AddField("editY"));

    auto* size = new QGroupBox(tr("Size"), this);
    size->setObjectName("groupSize");
    auto* sizeForm = new QFormLayout(size);
    sizeForm->addRow(tr("&Height:"), m_edits[2] = AddField("editHeight"));
    sizeForm->addRow(tr("&Width:"), m_edits[3] = AddField("editWidth"));
    m_sizeNote = new QLabel(tr("The button's bitmap fixes its size."), size);
    m_sizeNote->setObjectName("labelSizeFixed");
    m_sizeNote->setWordWrap(true);
    sizeForm->addRow(m_sizeNote);

    // One label width in both groups, so that the four fields line up.
    int labelWidth = 0;
    // Only rows 0 and 1 have labels. The size note is added as a spanning row with no label item.
    for (QFormLayout* form : {positionForm, sizeForm})
        for (int row = 0; row < 2; ++row)
            labelWidth =
                std::max(labelWidth, form->itemAt(row, QFormLayout::LabelRole)->sizeHint().width());
    for (QFormLayout* form : {positionForm, sizeForm})
        for (int row = 0; row < 2; ++row)
            form->itemAt(row, QFormLayout::LabelRole)->widget()->setMinimumWidth(labelWidth);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(position);
    layout->addWidget(size);
    layout->addStretch();

    for (int i = 0; i < 4; ++i) {
        const auto field = static_cast<Field>(i);
        // Each lambda keeps its own Field, so one slot serves all four edits.
        connect(m_edits[i], &QLineEdit::editingFinished, this, [this, field] { Leave(field); });
    }
    // The logic calls this just before a refusal message, so the message appears over this page's
    // tab.
    m_logic.SetBeforeRefusal([this] { BringToFront(); });
    UpdatePage();
}

QLineEdit* CPropPgeDimension::AddField(const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaximumWidth(90);
    edit->setToolTip(tr("In pixels of the page; applied when you leave the field"));
    return edit;
}

void CPropPgeDimension::ShowTarget(const CPropertyTarget& target) {
    m_logic.SetTarget(target.document, CAppearanceTarget::WidgetOf(target, m_kind));
    UpdatePage();
}

void CPropPgeDimension::UpdatePage() {
    const bool active = m_logic.HasTarget();
    const bool sizeFixed = m_logic.IsSizeReadOnly();
    for (int i = 0; i < 4; ++i) {
        // Each refresh leaves the fields unmodified, so only typing makes the next Leave act.
        m_edits[i]->setText(QString::fromStdString(m_logic.Text(static_cast<Field>(i))));
        m_edits[i]->setModified(false);
        m_edits[i]->setEnabled(active);
        // Only height and width (indices 2 and 3) become read-only, and only while the bitmap
        // fixes the size.
        const bool readOnly = i >= 2 && sizeFixed;
        m_edits[i]->setReadOnly(readOnly);
        // A read-only field looks like the page behind it, so nobody tries to type there.
        QPalette look = palette();
        if (readOnly)
            look.setColor(QPalette::Base, look.color(QPalette::Window));
        m_edits[i]->setPalette(look);
    }
    m_sizeNote->setVisible(sizeFixed);
}

void CPropPgeDimension::Leave(Field field) {
    QLineEdit* edit = m_edits[static_cast<int>(field)];
    // The refusal message takes the focus away from the field: that leave is not the user's.
    if (m_leaving || !edit->isModified())
        return;
    m_leaving = true;
    // Cleared before the logic runs, so the same text is not applied a second time.
    edit->setModified(false);
    const CDimensionLogic::Result result = m_logic.Leave(field, edit->text().toStdString());
    // Shows the logic's answer, which may differ from what was typed.
    edit->setText(QString::fromStdString(result.text));
    edit->setModified(false);
    m_leaving = false;
    // A refresh of zero means the sheet has nothing to redraw.
    if (result.refresh != 0)
        emit refreshRequested(result.refresh);
}

void CPropPgeDimension::BringToFront() {
    // A page inside a QTabWidget sits in its internal stack, so the loop walks up until it finds a
    // tab widget that holds this page as a tab. If none is found, nothing changes.
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(above); tabs && tabs->indexOf(this) >= 0) {
            tabs->setCurrentWidget(this);
            return;
        }
    }
}
