#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class CFolderPage;
class CWidget;
class CWidgetFrame;

// Where things lie on a page painted at a zoom. Rectangles are QRects (x, y, width, height).
//
// Page coordinates have the page's top-left pixel at (0, 0). The framed image (the page with
// the canvas's caption bar and outline) is (width + 2) x (caption height + height + 1)
// pixels: the caption spans its whole width at the top, the page area starts at (1, caption
// height), and the outline takes the first and the last column and the last row.
class CPageGeometry {
public:
    // The close box glyph's own size; the box is (CloseGlyphWidth - 2) x CloseGlyphHeight
    // pixels times the zoom.
    static constexpr int CloseGlyphWidth = 16;
    static constexpr int CloseGlyphHeight = 14;
    // The caption bar's height at zoom 1; at a zoom it is trunc(16 x zoom).
    static constexpr int CaptionHeightAtOne = 16;

    CPageGeometry(const CFolderPage& page, double zoom);

    // True for the zoom steps 0.5, 1, 2, 3 and 4.
    static bool IsZoomStep(double zoom);
    // A page's size at a zoom: its dimension when it has a sane one (see CPageLimits),
    // otherwise the remote's screen, truncated times the zoom.
    static QSize PageSize(const CFolderPage& page, double zoom);

    double Zoom() const { return m_zoom; }
    QSize Size() const { return m_size; }
    // trunc(16 x zoom).
    int CaptionHeight() const { return m_captionHeight; }
    // The image a painting fills, with or without the frame.
    QSize ImageSize(bool frame) const;
    // Where the page's top-left pixel lies in that image.
    QPoint PageOrigin(bool frame) const;

    // In framed-image coordinates: the caption bar, the close box (for hit tests) and the
    // rectangle its glyph is drawn into (moved up at zoom 0.5).
    QRect CaptionRect() const;
    QRect CloseRect() const;
    QRect CloseGlyphRect() const;

    // In page coordinates: the page inset by trunc(margin x zoom) on every side (empty when
    // nothing is left), and the rectangle the grid divides.
    QRect BorderRect(int margin) const;
    QRect GridRect(bool border, int margin) const;
    // The columns x rows interior points dividing the rectangle into equal cells, column by
    // column; none for zero or negative counts.
    static std::vector<QPoint> GridPoints(const QRect& rect, int columns, int rows);

    // A widget's rectangle in page coordinates: its model position and size times the zoom,
    // truncated. Empty for a zero or negative size; coordinates far outside any page are
    // clamped so that no arithmetic overflows.
    QRect WidgetRect(const CWidget& widget) const;
    static QRect WidgetRect(const CWidget& widget, double zoom);
    // A group's rectangle: the union of its members' rectangles.
    QRect GroupRect(const CWidgetFrame& frame) const;

private:
    double m_zoom;
    QSize m_size;
    int m_captionHeight;
};
