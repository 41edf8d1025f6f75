/*
 * Adapts the canvas's paint request to the shared page renderer. The options are copied field by
 * field, the model's selection flags are gathered, and the painter is shifted before the renderer
 * draws.
 */
#include "RenderedPagePainter.h"

#include "FolderPage.h"
#include "PageGeometry.h"
#include "Widget.h"

#include <QPainter>
#include <unordered_set>

CRenderOptions CRenderedPagePainter::ToRenderOptions(const CPagePaintOptions& options) {
    CRenderOptions render;
    render.zoom = options.zoom;
    render.frame = true;
    render.activeCaption = options.current;
    render.activeCaptionColor = options.activeCaption;
    render.inactiveCaptionColor = options.inactiveCaption;
    render.captionTextColor = options.captionText;
    render.showBorder = options.settings.showBorder;
    render.borderMargin = options.settings.borderMargin;
    render.showGrid = options.settings.showGrid;
    render.gridOnTop = options.settings.gridOnTop;
    render.gridColumns = options.settings.gridColumns;
    render.gridRows = options.settings.gridRows;
    render.dragging = options.dragging;
    render.firmKeyDevice = options.firmKeyDevice;
    return render;
}

// The canvas's origin is the page area's top-left corner; the renderer's is its caption's.
void CRenderedPagePainter::Paint(QPainter& painter, const CFolderPage& page,
                                 const CPagePaintOptions& options) const {
    // The selection marks come from the widgets' own selected flags, gathered from the model page
    // on every paint.
    std::unordered_set<const CWidget*> selected;
    for (int i = 0; i < page.GetNrOfWidgets(); ++i) {
        if (const CWidget* widget = page.GetWidget(i); widget && widget->IsSelected())
            selected.insert(widget);
    }
    CRenderOptions render = ToRenderOptions(options);
    // The renderer gets pointers to this local set and to the options' set, and both live only for
    // this call.
    render.selection = &selected;
    render.hidden = &options.hidden;
    const QPoint origin = CPageGeometry(page, render.zoom).PageOrigin(true);
    // save and restore keep the translation out of the canvas's later drawing.
    painter.save();
    painter.translate(-origin);
    m_renderer.Paint(painter, page, render);
    painter.restore();
}
