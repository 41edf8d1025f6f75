/*
 * Builds and drives the colour page. A button page gets a released or pressed choice, and every
 * page gets two grey swatch grids (label and background), a preview and a note about colours
 * outside the palette. CColourLogic holds the target, the state and the chosen colours. UpdatePage
 * copies all of that into the widgets, and it runs at construction, on ShowTarget and after every
 * input. A swatch click goes through Choose, which asks the logic, redraws, and emits
 * refreshRequested with RefreshColours only when the model changed. A state toggle changes only
 * the logic's state and redraws.
 */
#include "PropPgeColour.h"

#include "AppearanceTarget.h"
#include "DocVorn.h"
#include "GreySwatchGrid.h"
#include "IconPalette.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The size of the preview pixmap, of the fixed preview label and of the rectangle drawn in it.
constexpr int PreviewWidth = 120;
constexpr int PreviewHeight = 36;

} // namespace

CPropPgeColour::CPropPgeColour(Kind kind, QWidget* parent) : CPropertyPage(parent), m_kind(kind) {
    auto* layout = new QVBoxLayout(this);
    // Only a button gets the state radios; for any other kind m_released and m_pressed stay null,
    // which UpdatePage checks before using them.
    if (kind == Kind::Button) {
        auto* state = new QGroupBox(tr("State"), this);
        state->setObjectName("groupState");
        auto* states = new QHBoxLayout(state);
        m_released = new QRadioButton(tr("&Released"), state);
        m_released->setObjectName("radioReleased");
        m_pressed = new QRadioButton(tr("&Pressed"), state);
        m_pressed->setObjectName("radioPressed");
        states->addWidget(m_released);
        states->addWidget(m_pressed);
        states->addStretch();
        layout->addWidget(state);
        // Only the released radio is connected. The two radios share a parent and so are
        // exclusive: checking Pressed unchecks Released, and this one handler sees every switch,
        // with true meaning Released and false meaning Pressed.
        connect(m_released, &QRadioButton::toggled, this, [this](bool on) {
            m_logic.SetState(on ? CColourLogic::State::Released : CColourLogic::State::Pressed);
            UpdatePage();
        });
    }
    auto* colours = new QGroupBox(tr("Colours"), this);
    colours->setObjectName("groupColours");
    auto* grid = new QVBoxLayout(colours);
    grid->addWidget(new QLabel(tr("Label colour:"), colours));
    grid->addWidget(m_label = AddGrid("swatchLabel"));
    grid->addWidget(new QLabel(tr("Background colour:"), colours));
    grid->addWidget(m_background = AddGrid("swatchBackground"));
    layout->addWidget(colours);

    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(new QLabel(tr("Preview:"), this));
    m_preview = new QLabel(this);
    m_preview->setObjectName("labelPreview");
    m_preview->setFixedSize(PreviewWidth, PreviewHeight);
    previewRow->addWidget(m_preview);
    previewRow->addStretch();
    layout->addLayout(previewRow);
    m_other = new QLabel(tr("A colour that is none of the remote's greys is not marked."), this);
    m_other->setObjectName("labelOtherColour");
    m_other->setWordWrap(true);
    layout->addWidget(m_other);
    layout->addStretch();

    connect(m_label, &CGreySwatchGrid::chosen, this,
            [this](int index) { Choose(Part::Label, index); });
    connect(m_background, &CGreySwatchGrid::chosen, this,
            [this](int index) { Choose(Part::Background, index); });
    UpdatePage();
}

// The prefix is handed to the grid itself and also forms its object name.
CGreySwatchGrid* CPropPgeColour::AddGrid(const char* prefix) {
    auto* grid = new CGreySwatchGrid(prefix, this);
    grid->setObjectName(QString(prefix) + "es");
    return grid;
}

// The logic gets the document and the widget of this page's kind. UpdatePage then shows either
// that widget's colours or disabled, empty controls.
void CPropPgeColour::ShowTarget(const CPropertyTarget& target) {
    m_logic.SetTarget(target.document, CAppearanceTarget::WidgetOf(target, m_kind));
    UpdatePage();
}

void CPropPgeColour::UpdatePage() {
    // Names are built index by index, so names[i] always labels palette[i].
    const std::vector<ColorRef> palette = m_logic.Palette();
    std::vector<QString> names;
    for (std::size_t i = 0; i < palette.size(); ++i)
        names.push_back(
            QString::fromStdString(CColourLogic::SwatchName(static_cast<int>(i), palette[i])));
    if (m_released) {
        // Blocks the connected radio so that setting the check marks here does not call SetState
        // and UpdatePage again. The pressed radio needs no blocker because nothing listens to it.
        const QSignalBlocker blocker(m_released);
        const bool released = m_logic.GetState() == CColourLogic::State::Released;
        m_released->setChecked(released);
        m_pressed->setChecked(!released);
        m_released->setEnabled(m_logic.HasTarget());
        m_pressed->setEnabled(m_logic.HasTarget());
    }
    // The colours go in before the choices, so each choice index refers to the new palette.
    m_label->SetColours(palette, names);
    m_background->SetColours(palette, names);
    m_label->SetChoice(m_logic.Choice(Part::Label));
    m_background->SetChoice(m_logic.Choice(Part::Background));
    // The note appears only with a target and only when the label or the background colour matched
    // no swatch, which the grid reports as a negative choice.
    m_other->setVisible(m_logic.HasTarget() &&
                        (m_label->Choice() < 0 || m_background->Choice() < 0));
    ShowPreview();
}

void CPropPgeColour::Choose(Part part, int index) {
    // The page is redrawn even when the logic refuses, so the grid falls back to the logic's
    // choice. The sheet is only asked to refresh when the model changed.
    const bool changed = m_logic.Choose(part, index);
    UpdatePage();
    if (changed)
        emit refreshRequested(CColourLogic::RefreshColours);
}

// The label on its background as the remote shows the state.
void CPropPgeColour::ShowPreview() {
    QPixmap pixmap(PreviewWidth, PreviewHeight);
    // Stays transparent without a target, so an empty page shows an empty preview.
    pixmap.fill(Qt::transparent);
    if (m_logic.HasTarget()) {
        QPainter p(&pixmap);
        p.setPen(CIconPalette::Outline());
        p.setBrush(CGreySwatchGrid::ToQColor(m_logic.Colour(Part::Background)));
        // One less than the size, because an outlined rectangle covers one pixel more than its
        // width and height. For 120 by 36 the outline runs from 0 to 119 and from 0 to 35, inside
        // the pixmap.
        p.drawRect(0, 0, PreviewWidth - 1, PreviewHeight - 1);
        p.setPen(CGreySwatchGrid::ToQColor(m_logic.Colour(Part::Label)));
        p.drawText(pixmap.rect(), Qt::AlignCenter, tr("Label"));
    }
    m_preview->setPixmap(pixmap);
}
