#include "WidgetPainter.h"

#include "CeBitmap.h"
#include "ModelDocument.h"
#include "RenderBitmapCache.h"
#include "RenderFonts.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int BatteryLevelState = 4;

QColor ToQColor(ColorRef color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

// Widgets with font size 0 show no label; a negative size is one never set.
std::optional<QFont> LabelFont(const CWidget& widget, double zoom) {
    if (widget.GetFontSize() <= 0)
        return std::nullopt;
    return CRenderFonts::LabelFont(widget.GetFontSize(), zoom);
}

} // namespace

CWidgetPainter::CWidgetPainter(const CModelDocument& document, const std::vector<QRgb>& palette,
                               CRenderBitmapCache& cache)
    : m_document(document), m_palette(palette), m_cache(cache) {}

void CWidgetPainter::Paint(QPainter& painter, const CWidget& widget, const QRect& rect,
                           double zoom) const {
    const std::optional<Look> look = LookOf(widget, zoom);
    if (!look || rect.isEmpty())
        return;
    const CCeBitmap* bitmap = look->bitmap == -1 ? nullptr : m_document.GetBitmap(look->bitmap);
    const QImage* picture = bitmap ? bitmap->GetBitmap() : nullptr;
    if (picture && !picture->isNull()) {
        PaintPicture(painter, *picture, widget, rect, zoom);
    } else {
        painter.fillRect(rect, ToQColor(look->fill));
        if (look->bitmap != -1)
            PaintMissingMark(painter, rect, zoom);
    }
    if (look->font && !look->label.empty())
        PaintLabel(painter, *look, rect);
}

std::optional<CWidgetPainter::Look> CWidgetPainter::LookOf(const CWidget& widget, double zoom) {
    Look look;
    if (const auto* button = dynamic_cast<const CWidgetButton*>(&widget)) {
        look = {button->GetBitmap(0), button->GetColor(0), button->GetColorText(0),
                button->GetLabel(), LabelFont(widget, zoom)};
    } else if (const auto* panel = dynamic_cast<const CWidgetPanel*>(&widget)) {
        look = {panel->GetBitmap(), panel->GetColor(), panel->GetColorText(), panel->GetLabel(),
                LabelFont(widget, zoom)};
    } else if (const auto* field = dynamic_cast<const CWidgetStatusField*>(&widget)) {
        const int state =
            field->GetStatusFieldType() == CWidgetStatusField::BatteryLevel ? BatteryLevelState : 0;
        look = {field->GetBitmap(state), field->GetColor(0), field->GetColorText(0),
                field->GetLabel(), std::nullopt};
        if (field->GetFontSize() > 0)
            look.font = CRenderFonts::StatusFieldFont(field->GetFontSize(), zoom);
    } else {
        return std::nullopt;
    }
    return look;
}

void CWidgetPainter::PaintPicture(QPainter& painter, const QImage& picture, const CWidget& widget,
                                  const QRect& rect, double zoom) const {
    // The picture at the zoom from the widget's corner; only what lies on the widget shows.
    const QRectF placed(rect.topLeft(), QSizeF(picture.width() * zoom, picture.height() * zoom));
    const QRectF target = placed.intersected(QRectF(rect));
    if (target.isEmpty())
        return;
    const QRectF source((target.left() - placed.left()) / zoom,
                        (target.top() - placed.top()) / zoom, target.width() / zoom,
                        target.height() / zoom);
    painter.drawImage(target, m_cache.Get(picture, TransparentColor(widget)), source);
}

void CWidgetPainter::PaintMissingMark(QPainter& painter, const QRect& rect, double zoom) {
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0), std::max(1, static_cast<int>(zoom))));
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawLine(rect.topLeft(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.topRight());
    painter.restore();
}

void CWidgetPainter::PaintLabel(QPainter& painter, const Look& look, const QRect& rect) {
    painter.setFont(*look.font);
    painter.setPen(ToQColor(look.text));
    // Without Qt::TextDontClip the text is cut at the widget's edges.
    painter.drawText(
        rect, Qt::AlignCenter | Qt::TextSingleLine,
        QString::fromLatin1(look.label.data(), static_cast<qsizetype>(look.label.size())));
}

std::optional<QRgb> CWidgetPainter::TransparentColor(const CWidget& widget) const {
    const std::int32_t index = widget.GetTransparentColorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= m_palette.size())
        return std::nullopt;
    return m_palette[static_cast<std::size_t>(index)];
}
