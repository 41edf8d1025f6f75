/*
 * Shows a read-only summary of the selection for the placeholder tab and for pages without an
 * editor. ShowTarget keeps a copy of the target, and UpdatePage rebuilds the form from it each
 * time. A widget gets its label, position and size. A folder gets its name, and a device folder
 * also gets its hidden and template flags. LabelOf finds the label by the widget's concrete type
 * and returns an empty string for buttons and panels it does not recognise.
 */
#include "PropPgeReadOnly.h"

#include "FolderDevice.h"
#include "Latin1Text.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString LabelOf(const CWidget& widget) {
    if (const auto* button = dynamic_cast<const CWidgetButton*>(&widget))
        return CLatin1Text::ToString(button->GetLabel());
    if (const auto* panel = dynamic_cast<const CWidgetPanel*>(&widget))
        return CLatin1Text::ToString(panel->GetLabel());
    return {};
}

} // namespace

CPropPgeReadOnly::CPropPgeReadOnly(CPropertySheetPlan::Page page, QWidget* parent)
    : CPropertyPage(parent), m_page(page) {
    // The object name is "page" plus the tab title, so a page whose tab title is X is named pageX;
    // the placeholder uses the fixed word Placeholder instead.
    setObjectName(
        QString("page%1").arg(page == CPropertySheetPlan::Page::Placeholder
                                  ? QString("Placeholder")
                                  : QString::fromStdString(CPropertySheetPlan::TabTitle(page))));
    auto* layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    layout->addStretch();
    m_note = new QLabel(this);
    m_note->setObjectName("labelNote");
    m_note->setWordWrap(true);
    // The note is greyed so it reads as a hint, not as a value.
    m_note->setEnabled(false);
    layout->addWidget(m_note);
}

void CPropPgeReadOnly::ShowTarget(const CPropertyTarget& target) {
    m_target = target;
    UpdatePage();
}

void CPropPgeReadOnly::AddRow(const QString& name, const QString& value, const char* objectName) {
    auto* field = new QLabel(value, this);
    field->setObjectName(objectName);
    // Values can be selected with the mouse and copied, but not edited.
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_form->addRow(name, field);
}

void CPropPgeReadOnly::UpdatePage() {
    // Rows are removed rather than updated, because the set of rows depends on the kind of target.
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    // The placeholder page shows only the hint, whatever the target is.
    if (m_target.IsEmpty() || m_page == CPropertySheetPlan::Page::Placeholder) {
        m_note->setText(tr("Select a button, a panel, a page or a device to see its properties."));
        return;
    }
    // When the target holds a widget, the widget is shown and the folder branch is not reached.
    if (const CWidget* widget = m_target.widget) {
        const CPoint position = widget->GetPosition();
        const CDimension size = widget->GetDimension();
        AddRow(tr("Label:"), LabelOf(*widget), "valueLabel");
        AddRow(tr("Position:"), QString("%1, %2").arg(position.x).arg(position.y), "valuePosition");
        AddRow(tr("Size:"), QString("%1 x %2").arg(size.GetWidth()).arg(size.GetHeight()),
               "valueSize");
    } else if (const CFolder* folder = m_target.folder) {
        AddRow(tr("Name:"), CLatin1Text::ToString(folder->GetFolderName()), "valueName");
        if (const auto* device = dynamic_cast<const CFolderDevice*>(folder)) {
            AddRow(tr("Hidden:"), device->IsHidden() ? tr("Yes") : tr("No"), "valueHidden");
            AddRow(tr("Template:"), device->IsDeviceTemplate() ? tr("Yes") : tr("No"),
                   "valueTemplate");
        }
    }
    // The note is set after the rows, on every non-empty path, replacing the hint.
    m_note->setText(tr("This page shows the values; they are changed on the canvas and in the "
                       "tree for now."));
}
