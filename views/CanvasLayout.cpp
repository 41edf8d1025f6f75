#include "CanvasLayout.h"

#include "CanvasZoom.h"
#include "ZoomGeometry.h"

#include <algorithm>

CCanvasLayout::Result CCanvasLayout::Layout(const std::vector<CDimension>& pages,
                                            const CDimension& client, float zoom,
                                            int current) const {
    Result result;
    result.width = client.GetWidth();
    result.height = client.GetHeight();
    if (pages.empty())
        return result;

    // A canvas narrower than one page and its margins still shows that page whole.
    result.width = std::max(result.width, pages.front().GetWidth() + 2 * m_leftMargin);
    int top = m_topMargin + CCanvasZoom::RowOffset(zoom);
    int cursor = 0;
    int bottom = 0;
    for (const CDimension& size : pages) {
        if (size.GetWidth() <= 0 || size.GetHeight() <= 0) {
            result.pages.push_back(CRect{});
            continue;
        }
        int left = cursor + m_leftMargin;
        if (result.width < left + size.GetWidth()) {
            // The page starts a new row, below where it would have stood on the old one
            // and far enough down for its caption.
            top = top + size.GetHeight() - CCanvasZoom::CaptionShift(zoom) + m_topMargin;
            left = m_leftMargin;
        }
        const CRect rect{left, top, left + size.GetWidth(), top + size.GetHeight()};
        result.pages.push_back(rect);
        cursor = rect.right;
        bottom = rect.bottom;
    }
    if (bottom > 0)
        result.height = bottom + 10;
    if (zoom != 1.0f && current >= 0 && current < static_cast<int>(result.pages.size())) {
        const CRect& page = result.pages[current];
        // The caption's top-left corner with a small border. (Measuring the caption as
        // 16 x (zoom - 1) would leave its top 6 pixels above the window.)
        result.scrollTo = CPoint{page.left - 10, page.top - CCanvasZoom::CaptionHeight(zoom) - 10};
    }
    return result;
}

float CCanvasLayout::FitZoom(const std::vector<CDimension>& pagesAtOne,
                             const CDimension& client) const {
    for (auto step = CCanvasZoom::Steps.rbegin(); step != CCanvasZoom::Steps.rend(); ++step) {
        std::vector<CDimension> sizes;
        for (const CDimension& page : pagesAtOne)
            sizes.push_back(CZoomGeometry::ToDisplay(page, *step));
        const Result layout = Layout(sizes, client, *step);
        bool fits = layout.width <= client.GetWidth() && layout.height <= client.GetHeight();
        for (const CRect& page : layout.pages)
            fits = fits && page.right + m_leftMargin <= client.GetWidth();
        if (fits)
            return *step;
    }
    return CCanvasZoom::Minimum;
}
