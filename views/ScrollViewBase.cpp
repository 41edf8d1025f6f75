/*
 * Implements the page canvas on a Qt scroll area. Open pages live in m_pages in opening order;
 * RepositionPages gives their zoomed sizes to CCanvasLayout, places each page and sets the canvas
 * extent, which UpdateScrollBars turns into scroll ranges. Each CViewPage's cached image is
 * refreshed through the current CPagePainter with options from OptionsFor. The conversions between
 * window and canvas use nothing but the scroll bar values, and m_current decides the active
 * caption and the firm key device.
 */
#include "ScrollViewBase.h"

#include "AppContext.h"
#include "CanvasZoom.h"
#include "DocBase.h"
#include "FirmKeyLabels.h"
#include "FolderPage.h"
#include "PageGeometry.h"
#include "PageLimits.h"
#include "RenderedPagePainter.h"
#include "ViewButton.h"
#include "ViewFrame.h"
#include "ViewPage.h"
#include "ViewPanel.h"
#include "ViewStatusField.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"
#include "ZoomGeometry.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The canvas record of a model widget on the first open page that shows it.
template <class View, class Model>
View* FindOnPages(const std::vector<std::unique_ptr<CViewPage>>& pages, const Model* widget,
                  bool skipSystemPage = false) {
    // Pages are searched in opening order; a record of another class fails the dynamic_cast and
    // the search goes on to the next page.
    for (const auto& page : pages) {
        if (skipSystemPage && page->GetKind() == CViewPage::KindSystem)
            continue;
        if (auto* found = dynamic_cast<View*>(page->FindViewWidget(widget)))
            return found;
    }
    return nullptr;
}

} // namespace

// The settings are read once here and again only in ReloadSettings; the default painter is the
// rendering library's.
CScrollViewBase::CScrollViewBase(CDocBase& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document),
      m_settings(CCanvasSettings::Read(document.GetApp().GetRegistry())),
      m_painter(std::make_unique<CRenderedPagePainter>(document)) {
    setObjectName("pageCanvas");
    viewport()->setObjectName("pageCanvasViewport");
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    // No automatic fill: paintEvent fills the dirty part itself in the same Dark colour.
    viewport()->setAutoFillBackground(false);
}

CScrollViewBase::~CScrollViewBase() = default;

void CScrollViewBase::SetScreenSize(int width, int height) {
    // CDimension takes the height first, so the arguments are swapped here; the scroll ranges
    // follow at once.
    m_screenSize = CDimension(height, width);
    UpdateScrollBars();
}

int CScrollViewBase::AddFolder(std::unique_ptr<CViewPage> page) {
    // A null page is not added and gives -1; otherwise the new page's index is the last one.
    if (!page)
        return -1;
    m_pages.push_back(std::move(page));
    return GetNrOfFolders() - 1;
}

CViewPage* CScrollViewBase::GetFolder(int index) const {
    if (index < 0 || index >= GetNrOfFolders())
        return nullptr;
    return m_pages[std::size_t(index)].get();
}

void CScrollViewBase::RemoveFolder(int index) {
    if (index < 0 || index >= GetNrOfFolders())
        return;
    // Removing the current page clears m_current so no caption or firm key device refers to a
    // closed page; later indices move down by one.
    if (m_pages[std::size_t(index)]->GetFolderPage() == m_current)
        m_current = nullptr;
    m_pages.erase(m_pages.begin() + index);
}

void CScrollViewBase::RemoveAllFolders() {
    m_pages.clear();
    m_current = nullptr;
}

void CScrollViewBase::RepositionPages() {
    // Nested calls, such as from resizeEvent while the scroll ranges change during this layout,
    // return at once instead of laying out inside the layout.
    if (m_inLayout)
        return;
    m_inLayout = true;
    const float zoom = GetZoom();
    std::vector<CDimension> sizes;
    int current = -1;
    for (const auto& page : m_pages) {
        if (page->GetFolderPage() == m_current)
            current = static_cast<int>(sizes.size());
        sizes.push_back(DisplaySizeOf(page->GetFolderPage()));
    }
    const QSize client = viewport()->size();
    const CCanvasLayout::Result layout =
        m_layout.Layout(sizes, CDimension(client.height(), client.width()), zoom, current);
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        const CRect& placed = layout.pages[p];
        m_pages[p]->Place({placed.left, placed.top}, GeometryOf(*m_pages[p]));
    }
    SetScreenSize(layout.width, layout.height);
    // Scrolling happens only when the layout asks for it, and after the new ranges are set, so the
    // values are not clipped to the old ranges.
    if (layout.scrollTo) {
        horizontalScrollBar()->setValue(layout.scrollTo->x);
        verticalScrollBar()->setValue(layout.scrollTo->y);
    }
    viewport()->update();
    m_inLayout = false;
}

// The extent is first the client size, then whatever the layout sets in RepositionPages.
void CScrollViewBase::ResizeToClient() {
    const QSize client = viewport()->size();
    SetScreenSize(client.width(), client.height());
    RepositionPages();
}

CPoint CScrollViewBase::RecalculatePoint(int x, int y) const {
    // Each conversion builds a fresh converter from the current scroll bar values, so it follows
    // scrolling without stored state.
    CCanvasCoordinates coordinates;
    coordinates.SetScrollPosition(ScrollPosition());
    return coordinates.ToCanvas(CPoint{x, y});
}

CPoint CScrollViewBase::RecalculatePointForClick(int x, int y) const {
    CCanvasCoordinates coordinates;
    coordinates.SetScrollPosition(ScrollPosition());
    return coordinates.ToWindow(CPoint{x, y});
}

CRect CScrollViewBase::RecalculateRect(const CRect& rect) const {
    CCanvasCoordinates coordinates;
    coordinates.SetScrollPosition(ScrollPosition());
    return coordinates.ToWindow(rect);
}

CViewPage* CScrollViewBase::FindViewPage(const CFolderPage* page) const {
    for (const auto& view : m_pages) {
        // A null page or widget finds nothing.
        if (page && view->GetFolderPage() == page)
            return view.get();
    }
    return nullptr;
}

CViewPage* CScrollViewBase::FindViewPage(const CViewWidget* widget) const {
    for (const auto& view : m_pages) {
        if (widget && view->HoldsViewWidget(widget))
            return view.get();
    }
    return nullptr;
}

CViewPage* CScrollViewBase::FindSystemViewPage() const {
    for (const auto& view : m_pages) {
        if (view->GetKind() == CViewPage::KindSystem)
            return view.get();
    }
    return nullptr;
}

CViewButton* CScrollViewBase::FindViewButton(const CWidgetButton* button) const {
    return FindOnPages<CViewButton>(m_pages, button);
}

CViewPanel* CScrollViewBase::FindViewPanel(const CWidgetPanel* panel) const {
    return FindOnPages<CViewPanel>(m_pages, panel, true);
}

CViewStatusField* CScrollViewBase::FindViewStatusField(const CWidgetStatusField* field) const {
    return FindOnPages<CViewStatusField>(m_pages, field);
}

CViewFrame* CScrollViewBase::FindViewFrame(const CWidgetFrame* frame) const {
    return FindOnPages<CViewFrame>(m_pages, frame);
}

void CScrollViewBase::ZoomPage(float zoom, CFolderPage* page) {
    // Nothing happens for a null page, for a zoom outside the range, or when the document refuses
    // the factor.
    if (!page || !CCanvasZoom::IsInRange(zoom) || !m_document.SetZoomFactor(zoom))
        return;
    // Setting the page's dimension to itself reapplies it at the new zoom, as ReapplyGeometry does
    // for each widget.
    page->SetDimension(page->GetDimension());
    for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
        if (CWidget* widget = page->GetWidget(w))
            widget->ReapplyGeometry();
    }
    for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
        if (CWidgetFrame* frame = page->GetWidgetFrame(f)) {
            frame->ReapplyGeometry();
            frame->RecalculateFrameCoord();
        }
    }
    // The page keeps its place until the next layout, at its new size.
    if (CViewPage* view = FindViewPage(page)) {
        const CRect& screen = view->GetScreenRect();
        view->Place({screen.left, screen.top}, GeometryOf(*view));
        RedrawPage(view);
    }
}

float CScrollViewBase::GetZoom() const {
    // The document stores the factor; CZoomGeometry derives the effective factor the canvas uses.
    return CZoomGeometry::EffectiveFactor(m_document.GetZoomFactor());
}

void CScrollViewBase::SetCurrentPage(CFolderPage* page) {
    if (page == m_current)
        return;
    // The old page and device are taken before m_current changes, since OptionsFor reads m_current
    // when the pages are painted.
    CViewPage* old = FindViewPage(m_current);
    const CFolder* oldDevice = m_current ? m_current->GetParentFolder() : nullptr;
    m_current = page;
    if (old)
        RedrawPage(old);
    if (CViewPage* view = FindViewPage(page))
        RedrawPage(view);
    // Firm key pages are repainted only when the device changes: switching between two pages of
    // one device repaints just those two.
    if ((page ? page->GetParentFolder() : nullptr) != oldDevice)
        RedrawFirmKeyPages();
}

// The system page names the firm keys as the current device labels them.
void CScrollViewBase::RedrawFirmKeyPages() {
    for (const auto& view : m_pages) {
        if (CFirmKeyLabels::ShowsLabels(*view->GetFolderPage()))
            RedrawPage(view.get());
    }
}

void CScrollViewBase::ReloadSettings() {
    m_settings = CCanvasSettings::Read(m_document.GetApp().GetRegistry());
    RedrawAllPages();
}

void CScrollViewBase::SetPagePainter(std::unique_ptr<CPagePainter> painter) {
    // A null painter is ignored so m_painter is never null; GetPagePainter and PaintPage
    // dereference it.
    if (!painter)
        return;
    m_painter = std::move(painter);
    RedrawAllPages();
}

void CScrollViewBase::RedrawPage(CViewPage* page) {
    if (!page)
        return;
    // The flag makes the next paint rebuild the page's image; the update covers that image's
    // rectangle in window coordinates.
    page->SetRedraw();
    viewport()->update(ToQRect(RecalculateRect(page->GetImageRect())));
}

void CScrollViewBase::RedrawAllPages() {
    for (const auto& page : m_pages)
        page->SetRedraw();
    viewport()->update();
}

std::vector<CPoint> CScrollViewBase::GetGridPoints(const CViewPage& page) const {
    return page.CalculateGridPoints(m_settings);
}

void CScrollViewBase::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // OptionsFor takes the caption colours from the palette, so every cached image is stale after
    // a palette change.
    if (event->type() == QEvent::PaletteChange)
        RedrawAllPages();
}

void CScrollViewBase::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The background is painted only over the dirty part; the pages follow in opening order and
    // the overlay comes last, on top of them.
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    for (const auto& page : m_pages)
        PaintPage(painter, *page, event->rect());
    PaintOverlay(painter, event->rect());
}

void CScrollViewBase::PaintOverlay(QPainter&, const QRect&) {}

void CScrollViewBase::UpdateCanvasRect(const CRect& rect) {
    if (!rect.IsEmpty())
        viewport()->update(ToQRect(RecalculateRect(rect)));
}

// Pages outside the repainted part keep their flag until they come into sight. The page's
// image holds its caption and outline.
void CScrollViewBase::PaintPage(QPainter& painter, CViewPage& page, const QRect& dirty) {
    const QRect image = ToQRect(RecalculateRect(page.GetImageRect()));
    // A page with an empty screen rectangle has not been placed yet and is not drawn.
    if (page.GetScreenRect().IsEmpty() || !image.intersects(dirty))
        return;
    // UpdateImage gets the painter and this page's options; the image is drawn at its window
    // position.
    painter.drawImage(image.topLeft(), page.UpdateImage(*m_painter, OptionsFor(page)));
}

void CScrollViewBase::resizeEvent(QResizeEvent*) {
    ResizeToClient();
}

void CScrollViewBase::scrollContentsBy(int dx, int dy) {
    // Only the viewport's pixels are shifted and the strip that scrolls into view is repainted
    // through paintEvent; the page images stay valid because they hold canvas content.
    viewport()->scroll(dx, dy);
}

CPagePaintOptions CScrollViewBase::OptionsFor(const CViewPage& page) const {
    CPagePaintOptions options;
    // Built afresh for every page paint, so zoom, settings, drag state and palette are always
    // current.
    options.zoom = GetZoom();
    options.current = page.GetFolderPage() == m_current;
    options.settings = m_settings;
    options.dragging = m_dragging;
    options.firmKeyDevice = m_current ? m_current->GetParentFolder() : nullptr;
    // The Active colour group keeps the caption colours unchanged while the window is inactive.
    options.activeCaption = palette().color(QPalette::Active, QPalette::Highlight);
    options.inactiveCaption = palette().color(QPalette::Active, QPalette::Shadow);
    options.captionText = palette().color(QPalette::Active, QPalette::HighlightedText);
    // Widgets whose canvas records are hidden are added by their model widget, which is what the
    // renderer compares against.
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        if (const CViewWidget* widget = page.GetWidget(w); widget->IsHidden())
            options.hidden.insert(widget->GetWidget());
    }
    return options;
}

CDimension CScrollViewBase::DisplaySizeOf(const CFolderPage* page) const {
    // Without a model page the remote's screen size is zoomed instead.
    if (!page)
        return CZoomGeometry::ToDisplay(m_pageSize, GetZoom());
    const QSize size = CPageGeometry::PageSize(*page, GetZoom());
    return CDimension(size.height(), size.width());
}

CPageGeometry CScrollViewBase::GeometryOf(const CViewPage& page) const {
    // The open page must hold a model page, because it is dereferenced.
    return CPageGeometry(*page.GetFolderPage(), GetZoom());
}

void CScrollViewBase::UpdateScrollBars() {
    const QSize client = viewport()->size();
    // Example: an extent 1200 wide in an 800-wide viewport gives the range 0 to 400 with a page
    // step of 800; a narrower extent gives 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_screenSize.GetWidth() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, m_screenSize.GetHeight() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

CPoint CScrollViewBase::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}
