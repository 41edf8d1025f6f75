/*
 * Supplies an icon whose pictures CCommandIcons draws by name, each drawn on the first request for
 * a side and mode and kept in m_drawn. paint and pixmap share that cache; the icon state is
 * ignored, so on and off look the same.
 */
#include "DrawnIconEngine.h"

#include "CommandIcons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// The sizes the pictures are drawn for; other sizes scale the nearest.
const QList<int> DrawnSizes = {16, 24, 32, 48, 64};

} // namespace

void CDrawnIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QPixmap CDrawnIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    (void)state;
    // The shorter side keeps the picture square, and at least 1 means even an empty size draws
    // something.
    const int side = qMax(1, qMin(size.width(), size.height()));
    // Mode values stay below 8, so side and mode share one key: side 24 in Disabled mode (1) gives
    // 24*8+1 = 193.
    const qint64 key = static_cast<qint64>(side) * 8 + static_cast<int>(mode);
    if (const auto found = m_drawn.constFind(key); found != m_drawn.constEnd())
        return found.value();
    QPixmap drawn = CCommandIcons::Pixmap(m_name, side);
    // A disabled picture is greyed the way the current style greys any icon; without a style the
    // normal picture is kept.
    if (mode == QIcon::Disabled && QApplication::style()) {
        QStyleOption option;
        option.palette = QApplication::palette();
        drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    m_drawn.insert(key, drawn);
    return drawn;
}

QSize CDrawnIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    (void)mode;
    (void)state;
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QList<QSize> CDrawnIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    (void)mode;
    (void)state;
    QList<QSize> sizes;
    for (const int side : DrawnSizes)
        sizes << QSize(side, side);
    return sizes;
}
