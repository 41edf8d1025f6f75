#pragma once

#include "Dimension.h"
#include "Point.h"
#include "Rect.h"

#include <optional>
#include <vector>

// Places the open pages of the canvas side by side in rows, in the order they were opened,
// and works out the canvas extent (the scroll range).
//
// The left margin is the gap left of the first page of a row and between neighbours; the top
// margin the gap above each row, which also leaves room for the captions. The inter-spacings
// are kept for the settings but the layout uses the margins.
class CCanvasLayout {
public:
    struct Result {
        // The screen rectangle of each page (its drawing area without the caption), in
        // canvas pixels; empty for a page without a size.
        std::vector<CRect> pages;
        int width = 0;
        int height = 0;
        // Where the view scrolls to bring the current page's caption into sight, with a border
        // of 10 pixels (only at a zoom other than 1).
        std::optional<CPoint> scrollTo;
    };

    void SetLeftMargin(int margin) { m_leftMargin = margin; }
    int GetLeftMargin() const { return m_leftMargin; }
    void SetTopMargin(int margin) { m_topMargin = margin; }
    int GetTopMargin() const { return m_topMargin; }
    void SetHorzInterSpacing(int spacing) { m_horzSpacing = spacing; }
    int GetHorzInterSpacing() const { return m_horzSpacing; }
    void SetVertInterSpacing(int spacing) { m_vertSpacing = spacing; }
    int GetVertInterSpacing() const { return m_vertSpacing; }

    // pages: the zoomed size of every open page in list order; client: the window's client
    // size; current: the index of the current page or -1.
    Result Layout(const std::vector<CDimension>& pages, const CDimension& client, float zoom,
                  int current = -1) const;

    // The largest zoom step at which the pages (their sizes at zoom 1) are laid out in the
    // client without scrolling; the smallest step when none is.
    float FitZoom(const std::vector<CDimension>& pagesAtOne, const CDimension& client) const;

private:
    int m_leftMargin = 20;
    int m_topMargin = 40;
    int m_horzSpacing = 20;
    int m_vertSpacing = 20;
};
