/*
 * Paints a fixed-size picture of the remote from CHardkeyLayout's geometry in three passes: body,
 * then screen, then keys. The widget's size is fixed to the layout's width and height, so layout
 * coordinates are used as pixels with no scaling. The only state is the two firm-key labels, and
 * SetFirmLabels repaints only when one of them changes.
 */
#include "RemotePicture.h"

#include "HardkeyLayout.h"
#include "IconPalette.h"
#include "RenderFonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Copies the layout's rectangle field for field into Qt's floating-point rectangle.
QRectF ToQt(const CHardkeyLayout::Rect& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

CRemotePicture::CRemotePicture(QWidget* parent) : QWidget(parent) {
    setObjectName("remotePicture");
    setFixedSize(CHardkeyLayout::Width(), CHardkeyLayout::Height());
}

QColor CRemotePicture::KeyFill() {
    return CIconPalette::Light();
}

QColor CRemotePicture::BodyFill() {
    return QColor(0x4a, 0x50, 0x57);
}

// Setting the same labels again returns here, so a page refresh that repeats them costs no
// repaint.
void CRemotePicture::SetFirmLabels(const QString& first, const QString& second) {
    if (first == m_firstLabel && second == m_secondLabel)
        return;
    m_firstLabel = first;
    m_secondLabel = second;
    update();
}

// The order matters: screen and keys are painted after the body so that they sit on top of it.
void CRemotePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBody(painter);
    PaintScreen(painter);
    PaintKeys(painter);
}

void CRemotePicture::PaintBody(QPainter& painter) const {
    const QRectF body = ToQt(CHardkeyLayout::Body());
    // A left-to-right gradient: 15% lighter at the left edge, the plain fill at the middle and 15%
    // darker at the right edge.
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, BodyFill().lighter(115));
    shade.setColorAt(0.5, BodyFill());
    shade.setColorAt(1, BodyFill().darker(115));
    painter.setPen(QPen(CIconPalette::Outline(), 2));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 30, 30);
    // The maker's strip at the foot.
    painter.setPen(CIconPalette::Mid());
    QFont caption = CRenderFonts::CaptionFont(1.0);
    painter.setFont(caption);
    // The caption is centred in a 20-pixel strip running from 24 to 4 pixels above the body's
    // bottom edge.
    painter.drawText(QRectF(body.left(), body.bottom() - 24, body.width(), 20), Qt::AlignCenter,
                     "TESSARO");
}

void CRemotePicture::PaintScreen(QPainter& painter) const {
    const QRectF screen = ToQt(CHardkeyLayout::Screen());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x25, 0x29));
    // A dark bezel 6 pixels wider on every side is drawn first, then the lighter screen face over
    // it.
    painter.drawRoundedRect(screen.adjusted(-6, -6, 6, 6), 6, 6);
    painter.setBrush(QColor(0xcf, 0xd6, 0xc9));
    painter.drawRect(screen);
    // The firm keys' labels sit on a bar at the foot of the screen.
    const QFont font = CRenderFonts::LabelFont(8, 1.0);
    painter.setFont(font);
    const QString labels[] = {m_firstLabel, m_secondLabel};
    const int keys[] = {CHardkeyLayout::FirstFirmKey, CHardkeyLayout::SecondFirmKey};
    for (int k = 0; k < 2; ++k) {
        const QRectF place = ToQt(CHardkeyLayout::LabelPlace(keys[k]));
        painter.setPen(QPen(QColor(0x55, 0x5b, 0x52), 1));
        painter.setBrush(QColor(0xb8, 0xc0, 0xb2));
        painter.drawRoundedRect(place, 3, 3);
        painter.setPen(QColor(0x1e, 0x21, 0x1d));
        // A label too wide for its place is cut with an ellipsis at the place's width less 4
        // pixels, leaving room beside the centred text.
        painter.drawText(place, Qt::AlignCenter,
                         QFontMetrics(font).elidedText(labels[k], Qt::ElideRight,
                                                       static_cast<int>(place.width()) - 4));
    }
}

void CRemotePicture::PaintKeys(QPainter& painter) const {
    QFont font = CRenderFonts::CaptionFont(1.0);
    font.setBold(true);
    painter.setFont(font);
    // Every key of the body, those without a button too.
    for (const CRemoteLayout::Key& body : CRemoteLayout::Keys()) {
        // Keys with no button are drawn too; the key buttons laid over the others leave KeyFill
        // visible.
        const QRectF key = ToQt(CHardkeyLayout::Place(body));
        painter.setPen(QPen(CIconPalette::Outline(), 1));
        painter.setBrush(KeyFill());
        switch (body.shape) {
        case CHardkeyLayout::Shape::Round:
            painter.drawEllipse(key);
            break;
        case CHardkeyLayout::Shape::Pill:
            // A corner radius of half the height turns both short ends into full semicircles.
            painter.drawRoundedRect(key, key.height() / 2, key.height() / 2);
            break;
        default:
            // Any other shape gets corners rounded by 6 pixels.
            painter.drawRoundedRect(key, 6, 6);
            break;
        }
        painter.setPen(CIconPalette::Outline());
        painter.drawText(key, Qt::AlignCenter, QString::fromUtf8(body.caption));
    }
}
