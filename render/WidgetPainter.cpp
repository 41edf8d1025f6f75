/*
 * Turns a button, panel or status field into its released look and paints it. It paints either
 * straight onto the painter or through a cached image of the widget's visible part. LookOf gathers
 * the look from the widget's kind, the document's bitmap pool and the palette. PaintLook then
 * draws the picture, or the fill with a red cross for a missing bitmap, and then the label. The
 * document, the palette and the three caches are held by reference and must outlive the painter.
 */
#include "WidgetPainter.h"

#include "CeBitmap.h"
#include "FirmKeyLabels.h"
#include "ModelDocument.h"
#include "RenderBitmapCache.h"
#include "RenderFonts.h"
#include "RenderTextCache.h"
#include "WidgetButton.h"
#include "WidgetImageCache.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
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
                               CRenderBitmapCache& pictures, CRenderTextCache& texts,
                               CWidgetImageCache& images)
    : m_document(document), m_palette(palette), m_pictures(pictures), m_texts(texts),
      m_images(images) {}

void CWidgetPainter::Paint(QPainter& painter, const CWidget& widget, const QRect& rect,
                           double zoom) const {
    const std::optional<Look> look = LookOf(widget, zoom);
    if (look && !rect.isEmpty())
        PaintLook(painter, *look, rect, zoom);
}

void CWidgetPainter::PaintVisible(QPainter& painter, const CWidget& widget, const QRect& rect,
                                  const QRect& visible, double zoom) const {
    const std::optional<Look> look = LookOf(widget, zoom);
    // part is the visible piece of rect in the widget's own coordinates. For example, rect (100,
    // 50, 60, 30) with visible starting at x 120 and covering the height gives part (20, 0, 40,
    // 30).
    const QRect part = (rect & visible).translated(-rect.topLeft());
    if (!look || part.isEmpty())
        return;
    // The label and its pixel size enter the key only when there is a font, so a label that is
    // never drawn does not split entries. missing is set when a bitmap index is given but no
    // picture came of it.
    const CWidgetImageCache::Key key{look->picture ? look->picture->cacheKey() : 0,
                                     look->transparent ? std::int64_t(*look->transparent) : -1,
                                     !look->picture && look->bitmap != -1,
                                     look->fill,
                                     look->text,
                                     look->font ? look->label : std::string(),
                                     look->font ? look->font->pixelSize() : 0,
                                     zoom,
                                     rect.width(),
                                     rect.height(),
                                     part.left(),
                                     part.top(),
                                     part.width(),
                                     part.height()};
    // make runs only on a miss. The reference is used by drawImage before any later Get can start
    // the cache over.
    const QImage& image = m_images.Get(key, [&] { return Compose(*look, rect, part, zoom); });
    painter.drawImage(rect.topLeft() + part.topLeft(), image);
}

// The part of the widget's look as an image of its own; an image without transparent pixels
// is kept opaque, which the painter copies instead of blending.
QImage CWidgetPainter::Compose(const Look& look, const QRect& rect, const QRect& part,
                               double zoom) const {
    // Starting transparent lets left-out picture pixels, and areas the picture does not reach,
    // stay see-through in the cached image.
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Shifting by the part's corner lets the whole widget be painted at the origin while only the
    // part lands inside the image.
    painter.translate(-part.topLeft());
    PaintLook(painter, look, QRect(QPoint(0, 0), rect.size()), zoom);
    painter.end();
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) != 0xFF)
                return image;
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

void CWidgetPainter::PaintLook(QPainter& painter, const Look& look, const QRect& rect,
                               double zoom) const {
    // With a picture, the fill colour is not painted, so the page shows through wherever the
    // picture is transparent or does not reach.
    if (look.picture) {
        PaintPicture(painter, look, rect, zoom);
    } else {
        painter.fillRect(rect, ToQColor(look.fill));
        // A bitmap index with no picture behind it (LookOf left picture null) gets the red cross.
        if (look.bitmap != -1)
            PaintMissingMark(painter, rect, zoom);
    }
    if (look.font && !look.label.empty())
        PaintLabel(painter, look, rect);
}

std::optional<CWidgetPainter::Look> CWidgetPainter::LookOf(const CWidget& widget,
                                                           double zoom) const {
    std::optional<Look> look = OwnLookOf(widget, zoom, m_firmKeyDevice);
    if (!look)
        return look;
    const CCeBitmap* bitmap = look->bitmap == -1 ? nullptr : m_document.GetBitmap(look->bitmap);
    const QImage* picture = bitmap ? bitmap->GetBitmap() : nullptr;
    // A null image counts as missing, the same as an index the pool lacks.
    look->picture = picture && !picture->isNull() ? picture : nullptr;
    look->transparent = TransparentColor(widget);
    return look;
}

std::optional<CWidgetPainter::Look> CWidgetPainter::OwnLookOf(const CWidget& widget, double zoom,
                                                              const CFolder* firmKeyDevice) {
    Look look;
    if (const auto* button = dynamic_cast<const CWidgetButton*>(&widget)) {
        look.bitmap = button->GetBitmap(0);
        look.fill = button->GetColor(0);
        look.text = button->GetColorText(0);
        look.label = CFirmKeyLabels::Label(*button, firmKeyDevice);
        look.font = LabelFont(widget, zoom);
    } else if (const auto* panel = dynamic_cast<const CWidgetPanel*>(&widget)) {
        look.bitmap = panel->GetBitmap();
        look.fill = panel->GetColor();
        look.text = panel->GetColorText();
        look.label = panel->GetLabel();
        look.font = LabelFont(widget, zoom);
    } else if (const auto* field = dynamic_cast<const CWidgetStatusField*>(&widget)) {
        const bool battery = field->GetStatusFieldType() == CWidgetStatusField::BatteryLevel;
        // A battery-level field shows the bitmap of state BatteryLevelState; every other field
        // shows state 0.
        look.bitmap = field->GetBitmap(battery ? BatteryLevelState : 0);
        look.fill = field->GetColor(0);
        look.text = field->GetColorText(0);
        look.label = field->GetLabel();
        // Status fields size their text with StatusFieldFont, not with the editor table.
        if (field->GetFontSize() > 0)
            look.font = CRenderFonts::StatusFieldFont(field->GetFontSize(), zoom);
    } else {
        return std::nullopt;
    }
    return look;
}

void CWidgetPainter::PaintPicture(QPainter& painter, const Look& look, const QRect& rect,
                                  double zoom) const {
    const QImage& picture = *look.picture;
    // The picture at the zoom from the widget's corner; only what lies on the widget shows.
    const QRectF placed(rect.topLeft(), QSizeF(picture.width() * zoom, picture.height() * zoom));
    const QRectF target = placed.intersected(QRectF(rect));
    if (target.isEmpty())
        return;
    // Example: a 40 x 20 picture at zoom 2 in rect (100, 50, 60, 30) gives placed (100, 50, 80,
    // 40), target (100, 50, 60, 30) and source (0, 0, 30, 15).
    const QRectF source((target.left() - placed.left()) / zoom,
                        (target.top() - placed.top()) / zoom, target.width() / zoom,
                        target.height() / zoom);
    painter.drawImage(target, m_pictures.Get(picture, look.transparent), source);
}

void CWidgetPainter::PaintMissingMark(QPainter& painter, const QRect& rect, double zoom) {
    painter.save();
    // The pen width is the zoom truncated, but never under 1: zoom 0.5 draws 1 pixel wide and zoom
    // 3 draws 3. The clip keeps a wide pen inside the widget.
    painter.setPen(QPen(QColor(255, 0, 0), std::max(1, static_cast<int>(zoom))));
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawLine(rect.topLeft(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.topRight());
    painter.restore();
}

void CWidgetPainter::PaintLabel(QPainter& painter, const Look& look, const QRect& rect) const {
    const QStaticText& text = m_texts.Get(look.label, *look.font);
    // Centred as one line of the font's height; cut at the widget's edges.
    const qreal width = text.size().width();
    const qreal height = QFontMetricsF(*look.font).height();
    // A label wider or taller than the widget gets a negative offset and stays centred, with its
    // overflow cut by the clip.
    const QPointF at(rect.left() + (rect.width() - width) / 2,
                     rect.top() + (rect.height() - height) / 2);
    // Save, clip and restore happen only when the label overflows.
    const bool fits = width <= rect.width() && height <= rect.height();
    if (!fits) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.setFont(*look.font);
    painter.setPen(ToQColor(look.text));
    painter.drawStaticText(at, text);
    if (!fits)
        painter.restore();
}

std::optional<QRgb> CWidgetPainter::TransparentColor(const CWidget& widget) const {
    const std::int32_t index = widget.GetTransparentColorIndex();
    // A negative index means no transparent colour, and an index beyond the palette is treated the
    // same way.
    if (index < 0 || static_cast<std::size_t>(index) >= m_palette.size())
        return std::nullopt;
    return m_palette[static_cast<std::size_t>(index)];
}
