#pragma once

#include "Color.h"

#include <QFont>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CFolder;
class CModelDocument;
class CRenderBitmapCache;
class CRenderTextCache;
class CWidget;
class CWidgetImageCache;
class QImage;
class QPainter;

// Paints one button, panel or status field in its released look: its picture (or, without
// one, its colour) and its label. The painter's coordinates are the page's.
//
// A picture is drawn from the widget's top-left corner at the zoom, covering at most the
// widget's rectangle; the pixels of the widget's transparent palette colour leave the page as
// it was. A bitmap index the pool does not hold draws the widget's colour crossed in red, so
// that the fault shows. Labels are single lines centred in the widget and cut at its edges.
class CWidgetPainter {
public:
    // The palette resolves transparent colour indexes; the document's pool gives pictures.
    // The caches are the renderer's.
    CWidgetPainter(const CModelDocument& document, const std::vector<QRgb>& palette,
                   CRenderBitmapCache& pictures, CRenderTextCache& texts,
                   CWidgetImageCache& images);

    // Paints the widget into rect (its rectangle at the zoom, in the painter's coordinates).
    // Frames and unknown kinds paint nothing.
    void Paint(QPainter& painter, const CWidget& widget, const QRect& rect, double zoom) const;
    // The same for the part of rect within visible alone, through the widget image cache: a
    // widget painted before with the same look is copied.
    void PaintVisible(QPainter& painter, const CWidget& widget, const QRect& rect,
                      const QRect& visible, double zoom) const;
    // The device whose firm key labels the firm key label buttons show (null: their own).
    void SetFirmKeyDevice(const CFolder* device) { m_firmKeyDevice = device; }

private:
    // What the released look of a widget is made of.
    struct Look {
        std::int32_t bitmap = -1;
        ColorRef fill = 0;
        ColorRef text = 0;
        std::string label;
        std::optional<QFont> font; // none: no label
        const QImage* picture = nullptr;
        std::optional<QRgb> transparent;
    };
    std::optional<Look> LookOf(const CWidget& widget, double zoom) const;
    static std::optional<Look> OwnLookOf(const CWidget& widget, double zoom,
                                         const CFolder* firmKeyDevice);

    void PaintLook(QPainter& painter, const Look& look, const QRect& rect, double zoom) const;
    QImage Compose(const Look& look, const QRect& rect, const QRect& part, double zoom) const;
    void PaintPicture(QPainter& painter, const Look& look, const QRect& rect, double zoom) const;
    static void PaintMissingMark(QPainter& painter, const QRect& rect, double zoom);
    void PaintLabel(QPainter& painter, const Look& look, const QRect& rect) const;
    std::optional<QRgb> TransparentColor(const CWidget& widget) const;

    const CModelDocument& m_document;
    const std::vector<QRgb>& m_palette;
    CRenderBitmapCache& m_pictures;
    CRenderTextCache& m_texts;
    CWidgetImageCache& m_images;
    const CFolder* m_firmKeyDevice = nullptr;
};
