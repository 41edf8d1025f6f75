#pragma once

#include "CanvasSettings.h"
#include "PageDecoration.h"
#include "Point.h"
#include "Rect.h"

#include <QImage>
#include <memory>
#include <vector>

class CDocBase;
class CFolderPage;
class CPagePainter;
class CViewFrame;
class CViewWidget;
class CWidget;
struct CPagePaintOptions;

// The canvas's record of one open page: the model page it shows, where it stands on the
// canvas (its drawing area, caption and close box), the canvas records of its widgets and
// groups, and the cached image of the page with the flag that asks for it to be redrawn.
// It points at model objects and owns none.
class CViewPage {
public:
    // Canvas kinds of open pages.
    enum Kind { KindPage = 5, KindSystem = 6, KindDeviceOverview = 9, KindPageOverview = 10 };

    // The selection kind of a click in a page's close box.
    static constexpr int CloseBoxKind = 8;

    // What a canvas point falls on: a selection kind with the widget or group, if any.
    struct Hit {
        int kind = 0;
        CWidget* widget = nullptr;
    };

    CViewPage(CDocBase* document, CFolderPage* page);
    ~CViewPage();
    CViewPage(const CViewPage&) = delete;
    CViewPage& operator=(const CViewPage&) = delete;

    // The canvas kind of a model page by its folder type.
    static int KindOf(const CFolderPage& page);

    CDocBase* GetDocument() const { return m_document; }
    CFolderPage* GetFolderPage() const { return m_page; }
    void SetFolderPage(CFolderPage* page) { m_page = page; }
    int GetKind() const { return m_kind; }

    // Puts the page's drawing area with its top-left corner at a canvas point, sized and
    // decorated as the renderer draws the page at the geometry's zoom; also places the
    // widgets.
    void Place(const CPoint& topLeft, const CPageGeometry& geometry);
    const CRect& GetScreenRect() const { return m_screen; }
    const CRect& GetCaptionRect() const { return m_caption; }
    const CRect& GetCloseRect() const { return m_close; }
    int GetCaptionHeight() const { return m_decoration.Geometry().CaptionHeight(); }
    // The caption and the area with its outline: what the cached image covers.
    CRect GetImageRect() const { return m_decoration.ImageRect(); }

    // Builds the canvas widgets and groups from the model page, in its widget order
    // (the drawing order, first at the back), discarding the old ones.
    void AddAllWidgets();
    void RepositionWidgets();
    int GetNrOfWidgets() const { return static_cast<int>(m_widgets.size()); }
    CViewWidget* GetWidget(int index) const;
    int GetNrOfFrames() const { return static_cast<int>(m_frames.size()); }
    CViewFrame* GetFrame(int index) const;
    // The canvas record of a model widget or group, or null.
    CViewWidget* FindViewWidget(const CWidget* widget) const;
    bool HoldsViewWidget(const CViewWidget* widget) const;

    // The grid points in canvas pixels.
    std::vector<CPoint> CalculateGridPoints(const CCanvasSettings& settings) const;
    // What a canvas point hits: the close box (8), the caption (7), the topmost visible
    // widget (2, 3, 4) or its group (10), the page itself (5, 6, 13, 14), or nothing (0).
    Hit HitTest(const CPoint& point) const;

    bool NeedsRedraw() const { return m_redraw; }
    void SetRedraw() { m_redraw = true; }
    // The page's image, painted again first when the flag is set or its size changed.
    const QImage& UpdateImage(const CPagePainter& painter, const CPagePaintOptions& options);
    // How often the image was painted: each time costs a full drawing of the page.
    int GetNrOfRedraws() const { return m_redraws; }

private:
    CDocBase* m_document;
    CFolderPage* m_page;
    int m_kind;
    CPageDecoration m_decoration;
    CRect m_screen;
    CRect m_caption;
    CRect m_close;
    std::vector<std::unique_ptr<CViewWidget>> m_widgets;
    std::vector<std::unique_ptr<CViewFrame>> m_frames;
    QImage m_image;
    bool m_redraw = true;
    int m_redraws = 0;
};
