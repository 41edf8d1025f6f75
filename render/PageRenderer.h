#pragma once

#include "PageGeometry.h"
#include "RenderBitmapCache.h"
#include "RenderOptions.h"
#include "RenderTextCache.h"
#include "WidgetImageCache.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <unordered_set>

class CDocBase;
class CFolderPage;
class CWidget;
class CWidgetFrame;
class CWidgetPainter;
class QPainter;

// Paints one page of a configuration, as the remote shows it, onto any QPainter: the canvas's
// cached page images, the command-line tool's render command, the emulator and the gallery's
// previews all use it. It reads the model only and keeps nothing but converted pictures,
// laid-out labels and painted widgets (each under everything that decides its pixels, so a
// change to the model shows at the next painting), so one renderer serves every page of its
// document; it belongs to the GUI thread.
//
// A painting, in order: the caption and close box (options.frame), the page area in white,
// the grid when it lies under the widgets, the background picture (not on the system page),
// the widgets in stacking order (a group at the place of its first member, its members in
// their order), the border, the grid when it lies on top, and the outline (options.frame).
// Widgets are painted in their released look and cut at the page's edges; selection marks
// may reach one pixel beyond the page, into the frame.
//
// Typical use by the canvas:
//   CPageRenderer renderer(document);          // one per document
//   renderer.RenderInto(cache, page, options); // when the page's redraw flag is set
//   painter.drawImage(captionTopLeft, cache);  // every paint
class CPageRenderer {
public:
    explicit CPageRenderer(const CDocBase& document);
    ~CPageRenderer();
    CPageRenderer(const CPageRenderer&) = delete;
    CPageRenderer& operator=(const CPageRenderer&) = delete;

    // The page's area at a zoom (240 x 320 for the remote's screen at zoom 1).
    static QSize PageSize(const CFolderPage& page, double zoom);
    // The image a painting fills: the page area, or with options.frame the page with its
    // caption and outline (see CPageGeometry).
    static QSize ImageSize(const CFolderPage& page, const CRenderOptions& options);
    // The caption text: the page name, a hidden page's without its hidden marker.
    static QString Title(const CFolderPage& page);

    // Paints the page with the image's top-left corner at the painter's origin. False, with
    // nothing painted, when options.zoom is not a zoom step.
    bool Paint(QPainter& painter, const CFolderPage& page, const CRenderOptions& options);
    // Paints into a cached image, which is made anew (premultiplied ARGB) when it has not the
    // size ImageSize answers. False for a wrong zoom.
    bool RenderInto(QImage& image, const CFolderPage& page, const CRenderOptions& options);
    // A new image of the page; a null image for a wrong zoom.
    QImage Render(const CFolderPage& page, const CRenderOptions& options);

    // Paints one widget's released look with its top-left corner at topLeft (a dragged
    // widget's outline); nothing for a group or a widget of no size.
    void PaintWidget(QPainter& painter, const CWidget& widget, double zoom, QPoint topLeft);

    // Forgets the converted pictures, laid-out labels and painted widgets (after the
    // document's pool was replaced wholesale).
    void ClearCache() {
        m_pictures.Clear();
        m_texts.Clear();
        m_images.Clear();
    }

private:
    struct Pass; // one painting's page, geometry, options and painter

    void PaintPageArea(Pass& pass) const;
    void PaintWidgets(Pass& pass) const;
    void PaintGroup(Pass& pass, const CWidgetFrame& frame,
                    std::unordered_set<const CWidget*>& painted) const;
    void PaintOne(Pass& pass, const CWidget& widget, bool ownMark) const;
    static bool IsIn(const std::unordered_set<const CWidget*>* set, const CWidget* widget);

    const CDocBase& m_document;
    CRenderBitmapCache m_pictures;
    CRenderTextCache m_texts;
    CWidgetImageCache m_images;
    std::unique_ptr<CWidgetPainter> m_painter;
};
