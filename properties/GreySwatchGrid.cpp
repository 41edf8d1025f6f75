#include "GreySwatchGrid.h"

#include "IconPalette.h"

#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int SwatchSize = 22;
constexpr int Columns = 8;

} // namespace

CGreySwatchGrid::CGreySwatchGrid(const QString& prefix, QWidget* parent)
    : QWidget(parent), m_prefix(prefix) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The swatches keep together on the left however wide the page is.
    layout->setColumnStretch(Columns, 1);
}

QColor CGreySwatchGrid::ToQColor(ColorRef colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// The plain square, and for the chosen state the same square inside an accent frame.
QIcon CGreySwatchGrid::SwatchIcon(ColorRef colour) {
    QIcon icon;
    for (const bool chosen : {false, true}) {
        const QPixmap pixmap = CIconPalette::Paint(SwatchSize, SwatchSize, [&](QPainter& p) {
            p.setPen(chosen ? CIconPalette::Stroke(CIconPalette::Accent(), 3)
                            : CIconPalette::Stroke(CIconPalette::Outline(), 1));
            p.setBrush(ToQColor(colour));
            const qreal inset = chosen ? 2 : 1.5;
            p.drawRect(QRectF(inset, inset, SwatchSize - 2 * inset, SwatchSize - 2 * inset));
        });
        icon.addPixmap(pixmap, QIcon::Normal, chosen ? QIcon::On : QIcon::Off);
    }
    return icon;
}

void CGreySwatchGrid::SetColours(const std::vector<ColorRef>& colours,
                                 const std::vector<QString>& names) {
    // Without a target the swatches stay, disabled. The same colours keep their buttons: a
    // refresh may come from a swatch's own click.
    setEnabled(!colours.empty());
    if (colours.empty() || colours == m_colours) {
        SetChoice(-1);
        return;
    }
    m_colours = colours;
    qDeleteAll(m_swatches);
    m_swatches.clear();
    m_choice = -1;
    auto* grid = static_cast<QGridLayout*>(layout());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto* swatch = new QToolButton(this);
        const int index = static_cast<int>(i);
        swatch->setObjectName(m_prefix + QString::number(index));
        swatch->setCheckable(true);
        swatch->setAutoRaise(true);
        swatch->setIconSize(QSize(SwatchSize, SwatchSize));
        swatch->setIcon(SwatchIcon(colours[i]));
        swatch->setToolTip(i < names.size() ? names[i] : QString());
        // The model decides what is chosen: a click only reports.
        connect(swatch, &QToolButton::clicked, this, [this, index] {
            SetChoice(m_choice);
            emit chosen(index);
        });
        grid->addWidget(swatch, index / Columns, index % Columns);
        m_swatches.push_back(swatch);
    }
}

void CGreySwatchGrid::SetChoice(int index) {
    m_choice = index >= 0 && index < static_cast<int>(m_swatches.size()) ? index : -1;
    for (std::size_t i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setChecked(static_cast<int>(i) == m_choice);
}
