#pragma once

#include "Color.h"

#include <QFont>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CModelDocument;
class CRenderBitmapCache;
class CWidget;
class QImage;
class QPainter;

// Paints one button, panel or status field in its released look: its picture (or, without
// one, its colour) and its label. The painter's coordinates are the page's; the caller clips
// to the page.
//
// A picture is drawn from the widget's top-left corner at the zoom, covering at most the
// widget's rectangle; the pixels of the widget's transparent palette colour leave the page as
// it was. A bitmap index the pool does not hold draws the widget's colour crossed in red, so
// that the fault shows. Labels are single lines centred in the widget and cut at its edges.
class CWidgetPainter {
public:
    // The palette resolves transparent colour indexes; the document's pool gives pictures.
    CWidgetPainter(const CModelDocument& document, const std::vector<QRgb>& palette,
                   CRenderBitmapCache& cache);

    // Paints the widget into rect (its rectangle at the zoom, in the painter's coordinates).
    // Frames and unknown kinds paint nothing.
    void Paint(QPainter& painter, const CWidget& widget, const QRect& rect, double zoom) const;

private:
    // What the released look of a widget is made of.
    struct Look {
        std::int32_t bitmap = -1;
        ColorRef fill = 0;
        ColorRef text = 0;
        std::string label;
        std::optional<QFont> font; // none: no label
    };
    static std::optional<Look> LookOf(const CWidget& widget, double zoom);

    void PaintPicture(QPainter& painter, const QImage& picture, const CWidget& widget,
                      const QRect& rect, double zoom) const;
    static void PaintMissingMark(QPainter& painter, const QRect& rect, double zoom);
    static void PaintLabel(QPainter& painter, const Look& look, const QRect& rect);
    std::optional<QRgb> TransparentColor(const CWidget& widget) const;

    const CModelDocument& m_document;
    const std::vector<QRgb>& m_palette;
    CRenderBitmapCache& m_cache;
};
