#pragma once

#include "CanvasCoordinates.h"
#include "CanvasLayout.h"
#include "CanvasSettings.h"
#include "Dimension.h"
#include "PageLimits.h"
#include "PagePainter.h"

#include <QAbstractScrollArea>
#include <memory>
#include <vector>

class CDocBase;
class CFolderPage;
class CPageGeometry;
class CViewButton;
class CViewFrame;
class CViewPage;
class CViewPanel;
class CViewStatusField;
class CViewWidget;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;
class CWidgetStatusField;

// The scrollable page canvas of a document window: the list of open pages, their layout in
// rows, the canvas extent and scroll range, coordinate conversion, the zoom of the pages and
// their painting. Each page is painted into its own cached image, and painted again only when
// its redraw flag is set; the window repaints only the part a changed page covers.
class CScrollViewBase : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CScrollViewBase(CDocBase& document, QWidget* parent = nullptr);
    ~CScrollViewBase() override;

    CDocBase& GetDocument() const { return m_document; }

    void SetLeftMargin(int margin) { m_layout.SetLeftMargin(margin); }
    int GetLeftMargin() const { return m_layout.GetLeftMargin(); }
    void SetTopMargin(int margin) { m_layout.SetTopMargin(margin); }
    int GetTopMargin() const { return m_layout.GetTopMargin(); }
    const CCanvasLayout& GetLayout() const { return m_layout; }
    void SetHorzInterSpacing(int spacing) { m_layout.SetHorzInterSpacing(spacing); }
    void SetVertInterSpacing(int spacing) { m_layout.SetVertInterSpacing(spacing); }
    // The remote's screen in its own pixels.
    void SetPageSize(int width, int height) { m_pageSize = CDimension(height, width); }
    const CDimension& GetPageSize() const { return m_pageSize; }

    // The canvas extent; the scroll range follows it.
    void SetScreenSize(int width, int height);
    const CDimension& GetScreenSize() const { return m_screenSize; }

    // The open pages, in the order they were opened.
    int GetNrOfFolders() const { return static_cast<int>(m_pages.size()); }
    int AddFolder(std::unique_ptr<CViewPage> page);
    CViewPage* GetFolder(int index) const;
    void RemoveFolder(int index);
    void RemoveAllFolders();

    // Places the open pages in rows for the canvas width and sets the canvas extent.
    void RepositionPages();
    // Sets the canvas extent to the client area and places the pages again.
    void ResizeToClient();

    // Window point to canvas point, canvas point to window point, canvas rectangle to window.
    CPoint RecalculatePoint(int x, int y) const;
    CPoint RecalculatePointForClick(int x, int y) const;
    CRect RecalculateRect(const CRect& rect) const;

    CViewPage* FindViewPage(const CFolderPage* page) const;
    CViewPage* FindViewPage(const CViewWidget* widget) const;
    // The open system page, or null.
    CViewPage* FindSystemViewPage() const;
    CViewButton* FindViewButton(const CWidgetButton* button) const;
    // The system page is not searched.
    CViewPanel* FindViewPanel(const CWidgetPanel* panel) const;
    CViewStatusField* FindViewStatusField(const CWidgetStatusField* field) const;
    CViewFrame* FindViewFrame(const CWidgetFrame* frame) const;

    // Applies a zoom from 0.5 to 4 (others are ignored) to the document and to the model
    // page's geometry and, when the page is open, to its caption and widgets.
    void ZoomPage(float zoom, CFolderPage* page);
    float GetZoom() const;

    // The page whose caption is drawn active, or null.
    CFolderPage* GetCurrentPage() const { return m_current; }
    void SetCurrentPage(CFolderPage* page);

    const CCanvasSettings& GetSettings() const { return m_settings; }
    // Reads the border and grid settings again and redraws every page.
    void ReloadSettings();
    // Paints through this painter from now on (the canvas owns it).
    void SetPagePainter(std::unique_ptr<CPagePainter> painter);
    const CPagePainter& GetPagePainter() const { return *m_painter; }
    // Marks the page to be painted again and repaints the part of the window it covers.
    void RedrawPage(CViewPage* page);
    void RedrawFirmKeyPages();
    void RedrawAllPages();
    // While widgets are dragged no page marks its own widgets as selected.
    void SetDragging(bool dragging) { m_dragging = dragging; }
    bool IsDragging() const { return m_dragging; }

    // Repaints the part of the window a canvas rectangle covers (without painting a page
    // again): for what is drawn over the pages.
    void UpdateCanvasRect(const CRect& rect);

    // The grid points of an open page in canvas pixels.
    std::vector<CPoint> GetGridPoints(const CViewPage& page) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A new desktop palette gives the captions new colours.
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    CPagePaintOptions OptionsFor(const CViewPage& page) const;
    // What the canvas draws over the pages (outlines of a drag, the tracker), in window
    // coordinates; nothing here.
    virtual void PaintOverlay(QPainter& painter, const QRect& dirty);
    // The zoomed size of a model page as the renderer draws it; the remote's screen at the
    // zoom for a page without a sane size of its own.
    CDimension DisplaySizeOf(const CFolderPage* page) const;
    // Where an open page and its caption lie at the current zoom.
    CPageGeometry GeometryOf(const CViewPage& page) const;

private:
    void UpdateScrollBars();
    CPoint ScrollPosition() const;
    void PaintPage(QPainter& painter, CViewPage& page, const QRect& dirty);

    CDocBase& m_document;
    CCanvasLayout m_layout;
    CDimension m_pageSize = CPageLimits::Screen();
    CDimension m_screenSize{0, 0};
    std::vector<std::unique_ptr<CViewPage>> m_pages;
    CFolderPage* m_current = nullptr;
    CCanvasSettings m_settings;
    std::unique_ptr<CPagePainter> m_painter;
    bool m_inLayout = false;
    bool m_dragging = false;
};
