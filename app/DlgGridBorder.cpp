/*
 * Builds the modeless grid and border window from a table of three spin boxes, each bound to one
 * settings field. A changed value is written to the settings at once. The hint code Set returns is
 * emitted unless it says nothing changed. The window is placed from the stored position only on
 * its first showing, and every close saves its position before Closed is emitted.
 */
#include "DlgGridBorder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using Field = CGridBorderSettings::Field;

// The object names here also serve as keys: Reload finds each box again by its name in this table.
const struct {
    Field field;
    const char* label;
    const char* name;
} spinBoxes[] = {
    {Field::Columns, "Grid &Columns:", "gridColumnsSpin"},
    {Field::Rows, "Grid &Rows:", "gridRowsSpin"},
    {Field::Margin, "Border &Margin:", "borderMarginSpin"},
};

} // namespace

CDlgGridBorder::CDlgGridBorder(const CRegistry& registry, QWidget* parent)
    : QDialog(parent), m_settings(registry) {
    setObjectName("gridBorderDialog");
    setWindowTitle("Grid and Border");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const auto& spin : spinBoxes)
        AddSpinBox(form, spin.field, spin.label, spin.name);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName("closeButton");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the title on a window decoration.
    setMinimumWidth(240);
}

QSpinBox* CDlgGridBorder::AddSpinBox(QFormLayout* form, Field field, const char* label,
                                     const char* name) {
    const CGridBorderSettings::Range range = CGridBorderSettings::RangeOf(field);
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(range.minimum, range.maximum);
    spin->setValue(m_settings.Get(field));
    // Only the margin, a distance in pixels, shows a unit.
    spin->setSuffix(field == Field::Margin ? " px" : "");
    spin->setMinimumWidth(90);
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
        const int hint = m_settings.Set(field, value);
        if (hint != CGridBorderSettings::NoChange)
            emit SettingChanged(hint);
    });
    form->addRow(label, spin);
    return spin;
}

void CDlgGridBorder::Reload() {
    for (const auto& spin : spinBoxes) {
        auto* box = findChild<QSpinBox*>(spin.name);
        // Blocking signals stops the reloaded value from being written back to the settings and
        // broadcast again.
        const QSignalBlocker blocker(box);
        box->setValue(m_settings.Get(spin.field));
    }
}

void CDlgGridBorder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first showing places the window, so later showings keep wherever the user moved it.
    if (m_placed)
        return;
    m_placed = true;
    // Falls back to the primary screen when the window has none yet; with no screen at all, the
    // window stays where the system put it.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (const auto place =
            m_settings.RestorePosition(frameGeometry().size(), screen->availableGeometry()))
        move(*place);
}

void CDlgGridBorder::done(int result) {
    m_settings.SavePosition(pos());
    QDialog::done(result);
    emit Closed();
}
