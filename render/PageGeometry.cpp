/*
 * Derives every on-canvas position of a page from its model dimension and a zoom. The constructor
 * fixes the zoom, page size and caption height once, and the other members compute the framed
 * image, caption, close box, border, grid points and widget rectangles from those values.
 * Conversions to int go through Truncate or Clamp, so extreme values stay within int range.
 */
#include "PageGeometry.h"

#include "FolderPage.h"
#include "PageLimits.h"
#include "Widget.h"
#include "WidgetFrame.h"
#include "ZoomGeometry.h"

#include <algorithm>
#include <cstdint>

namespace {

// Far beyond any page at any zoom, yet far from overflowing when added up.
constexpr std::int64_t CoordinateLimit = 1 << 20;

int Truncate(double value) {
    // Clamping to plus or minus 1e9 before the cast keeps a huge dimension times zoom from
    // overflowing int; the cast truncates toward zero, so 2.9 gives 2.
    return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

int Clamp(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -CoordinateLimit, CoordinateLimit));
}

} // namespace

CPageGeometry::CPageGeometry(const CFolderPage& page, double zoom)
    : m_zoom(zoom), m_size(PageSize(page, zoom)),
      m_captionHeight(Truncate(CaptionHeightAtOne * zoom)) {}

bool CPageGeometry::IsZoomStep(double zoom) {
    // The comparison is exact, so a zoom such as 1.5 is refused.
    return zoom == 0.5 || zoom == 1.0 || zoom == 2.0 || zoom == 3.0 || zoom == 4.0;
}

QSize CPageGeometry::PageSize(const CFolderPage& page, double zoom) {
    const CDimension dimension = page.GetDimension();
    const bool sane = CPageLimits::IsShownAsIs(dimension);
    const int width = sane ? dimension.GetWidth() : CPageLimits::ScreenWidth;
    const int height = sane ? dimension.GetHeight() : CPageLimits::ScreenHeight;
    return {Truncate(width * zoom), Truncate(height * zoom)};
}

QSize CPageGeometry::ImageSize(bool frame) const {
    if (!frame)
        return m_size;
    // Example: a 240 x 320 page at zoom 1 has a 16-pixel caption, so the framed image is 242 x
    // 337.
    return {m_size.width() + 2, m_captionHeight + m_size.height() + 1};
}

QPoint CPageGeometry::PageOrigin(bool frame) const {
    return frame ? QPoint(1, m_captionHeight) : QPoint(0, 0);
}

QRect CPageGeometry::CaptionRect() const {
    return {0, 0, m_size.width() + 2, m_captionHeight};
}

QRect CPageGeometry::CloseRect() const {
    const int h = m_captionHeight;
    const int boxHeight = Truncate(CloseGlyphHeight * m_zoom);
    const int boxWidth = Truncate((CloseGlyphWidth - 2) * m_zoom);
    const int right = m_size.width() + 1; // the page's right edge in image coordinates
    // The box is centred vertically, with an odd leftover pixel above it: at zoom 1 a 14-pixel box
    // in a 16-pixel caption has bottom 15, so it takes rows 1 to 14. It ends at column width, the
    // page's last column, just left of the outline.
    const int bottom = h - (h - boxHeight) / 2;
    return QRect(QPoint(right - boxWidth, bottom - boxHeight), QPoint(right - 1, bottom - 1));
}

QRect CPageGeometry::CloseGlyphRect() const {
    QRect glyph = CloseRect();
    // At zoom 0.5 the glyph's rectangle is raised: its top moves up 2 pixels and its bottom 4, so
    // it is also 2 rows shorter than the box.
    if (m_zoom == 0.5)
        glyph.adjust(0, -2, 0, -4);
    return glyph;
}

QRect CPageGeometry::BorderRect(int margin) const {
    // A negative margin counts as zero. Example: margin 10 at zoom 2 insets 20 pixels, so a 480 x
    // 640 page gives x 20..459.
    const int inset = Truncate(std::max(margin, 0) * m_zoom);
    const QRect rect = QRect(QPoint(0, 0), m_size).adjusted(inset, inset, -inset, -inset);
    // An inset that crosses the edges makes an invalid rectangle, which becomes the null one.
    return rect.isValid() ? rect : QRect();
}

QRect CPageGeometry::GridRect(bool border, int margin) const {
    return border ? BorderRect(margin) : QRect(QPoint(0, 0), m_size);
}

std::vector<QPoint> CPageGeometry::GridPoints(const QRect& rect, int columns, int rows) {
    std::vector<QPoint> points;
    if (rect.isEmpty() || columns <= 0 || rows <= 0)
        return points;
    // More points than pixels would only repeat points.
    columns = std::min(columns, rect.width());
    rows = std::min(rows, rect.height());
    // Dividing by count + 1 leaves equal gaps at both ends: 3 columns over width 100 step 25,
    // giving x = left + 25, 50 and 75.
    const float columnStep = static_cast<float>(rect.width()) / static_cast<float>(columns + 1);
    const float rowStep = static_cast<float>(rect.height()) / static_cast<float>(rows + 1);
    points.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    // Float sums are truncated toward zero; points come column by column, and within a column from
    // top to bottom.
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j)
            points.emplace_back(
                static_cast<int>(static_cast<float>(i) * columnStep +
                                 static_cast<float>(rect.left())),
                static_cast<int>(static_cast<float>(j) * rowStep + static_cast<float>(rect.top())));
    }
    return points;
}

QRect CPageGeometry::WidgetRect(const CWidget& widget) const {
    return WidgetRect(widget, m_zoom);
}

QRect CPageGeometry::WidgetRect(const CWidget& widget, double zoom) {
    const auto factor = static_cast<float>(zoom);
    // The zoom is handed on as a float to CZoomGeometry, which scales the model position and size.
    const CPoint position = CZoomGeometry::ToDisplay(widget.GetPosition(), factor);
    const CDimension size = CZoomGeometry::ToDisplay(widget.GetDimension(), factor);
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return {};
    // Widening to 64 bits before the size is added keeps left + width from overflowing int; Clamp
    // then caps each edge at plus or minus 2^20.
    const std::int64_t left = position.x;
    const std::int64_t top = position.y;
    const int clampedLeft = Clamp(left);
    const int clampedTop = Clamp(top);
    // Right and bottom are the last covered pixels, hence the minus one: a widget at 10 with width
    // 5 spans 10..14.
    return QRect(QPoint(clampedLeft, clampedTop),
                 QPoint(Clamp(left + size.GetWidth()) - 1, Clamp(top + size.GetHeight()) - 1));
}

QRect CPageGeometry::GroupRect(const CWidgetFrame& frame) const {
    // QRect's union ignores null rectangles, so the result starts at the first member that has a
    // size; a group with no such member gives a null rectangle.
    QRect united;
    for (int i = 0; i < frame.GetNrOfWidgets(); ++i) {
        if (const CWidget* member = frame.GetWidget(i))
            united |= WidgetRect(*member);
    }
    return united;
}
