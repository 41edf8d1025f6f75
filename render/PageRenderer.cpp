/*
 * Runs one page painting as a fixed pass. Paint checks the zoom, builds a Pass of painter, page,
 * options and geometry, paints the caption, moves to the page origin for the page area, then moves
 * back for the outline. PaintPageArea lays white fill, under-grid, background, widgets, border and
 * top grid. Widget and group painting share one set of painted pointers, so each widget is painted
 * at most once a pass.
 */
#include "PageRenderer.h"

#include "DocBase.h"
#include "FolderPage.h"
#include "Latin1Text.h"
#include "PageFrame.h"
#include "PageGuides.h"
#include "SelectionMark.h"
#include "WidgetFrame.h"
#include "WidgetPainter.h"

#include <QPainter>

// Built on the stack by Paint and passed by reference to each helper; it refers to the caller's
// painter, page and options, so it lives only for that call.
struct CPageRenderer::Pass {
    QPainter& painter;
    const CFolderPage& page;
    const CRenderOptions& options;
    CPageGeometry geometry;
    QRect area;     // the page, in page coordinates
    QRect markArea; // where marks may show: the page, with the frame one pixel more
};

// m_painter is built after the caches because members are built in declaration order and it is
// given references to them.
CPageRenderer::CPageRenderer(const CDocBase& document)
    : m_document(document), m_painter(std::make_unique<CWidgetPainter>(
                                document, document.GetPalette(), m_pictures, m_texts, m_images)) {}

CPageRenderer::~CPageRenderer() = default;

QSize CPageRenderer::PageSize(const CFolderPage& page, double zoom) {
    return CPageGeometry::PageSize(page, zoom);
}

QSize CPageRenderer::ImageSize(const CFolderPage& page, const CRenderOptions& options) {
    return CPageGeometry(page, options.zoom).ImageSize(options.frame);
}

QString CPageRenderer::Title(const CFolderPage& page) {
    return CLatin1Text::ToString(page.GetShownFolderName());
}

bool CPageRenderer::Paint(QPainter& painter, const CFolderPage& page,
                          const CRenderOptions& options) {
    if (!CPageGeometry::IsZoomStep(options.zoom))
        return false;
    CPageGeometry geometry(page, options.zoom);
    // The firm key device is set at each painting, since PaintWidget resets it to null.
    m_painter->SetFirmKeyDevice(options.firmKeyDevice);
    const QRect area(QPoint(0, 0), geometry.Size());
    Pass pass{painter,  page, options,
              geometry, area, options.frame ? area.adjusted(-1, -1, 1, 1) : area};
    // Save and restore undo the font, pen, clip and translation changes the helpers make.
    painter.save();
    if (options.frame)
        CPageFrame::PaintCaption(painter, geometry, Title(page), options);
    // When framed, this puts page coordinate (0, 0) at (1, caption height).
    painter.translate(geometry.PageOrigin(options.frame));
    PaintPageArea(pass);
    painter.translate(-geometry.PageOrigin(options.frame));
    if (options.frame)
        CPageFrame::PaintOutline(painter, geometry);
    painter.restore();
    return true;
}

void CPageRenderer::PaintPageArea(Pass& pass) const {
    QPainter& painter = pass.painter;
    const CRenderOptions& options = pass.options;
    painter.fillRect(pass.area, Qt::white);
    painter.save();
    // The clip keeps grid dots and an oversized background inside the page; it ends at the restore
    // before the widgets, which get the wider mark clip.
    painter.setClipRect(pass.area, Qt::IntersectClip);
    if (options.showGrid && !options.gridOnTop)
        CPageGuides::PaintGrid(painter, pass.geometry, options);
    // The system page never shows the background picture.
    if (options.background && pass.page.GetFolderType() != CFolder::TypeSystemPage)
        painter.drawImage(QPoint(0, 0), *options.background);
    painter.restore();
    PaintWidgets(pass);
    painter.save();
    painter.setClipRect(pass.area, Qt::IntersectClip);
    if (options.showBorder)
        CPageGuides::PaintBorder(painter, pass.geometry, options);
    if (options.showGrid && options.gridOnTop)
        CPageGuides::PaintGrid(painter, pass.geometry, options);
    painter.restore();
}

void CPageRenderer::PaintWidgets(Pass& pass) const {
    // What is painted already: a group paints its members where its first one stands.
    std::unordered_set<const CWidget*> painted;
    pass.painter.save();
    pass.painter.setClipRect(pass.markArea, Qt::IntersectClip);
    for (int i = 0; i < pass.page.GetNrOfWidgets(); ++i) {
        const CWidget* widget = pass.page.GetWidget(i);
        if (!widget || painted.count(widget))
            continue;
        // Only a group member looks up its frame; when none is found, the widget is painted on its
        // own.
        const CWidgetFrame* frame =
            widget->IsGrouped() == CWidget::GroupMember ? pass.page.FindIndex(widget) : nullptr;
        if (frame) {
            // The whole group is painted at the stacking position of the first member met, and its
            // members go into the set so that later indices skip them.
            PaintGroup(pass, *frame, painted);
        } else {
            painted.insert(widget);
            PaintOne(pass, *widget, true);
        }
    }
    pass.painter.restore();
}

void CPageRenderer::PaintGroup(Pass& pass, const CWidgetFrame& frame,
                               std::unordered_set<const CWidget*>& painted) const {
    const CWidget* first = frame.GetWidget(0);
    // One mark covers the union of the members and shows when the frame or its first member is
    // selected, even during a drag; members then get no marks of their own.
    if (IsIn(pass.options.selection, &frame) || IsIn(pass.options.selection, first))
        CSelectionMark::Paint(pass.painter, pass.geometry.GroupRect(frame), pass.markArea);
    for (int m = 0; m < frame.GetNrOfWidgets(); ++m) {
        const CWidget* member = frame.GetWidget(m);
        // A member listed twice, or one that is not on this page, is not painted again.
        if (!member || painted.count(member) || pass.page.GetWidget(member) < 0)
            continue;
        painted.insert(member);
        PaintOne(pass, *member, false);
    }
}

void CPageRenderer::PaintOne(Pass& pass, const CWidget& widget, bool ownMark) const {
    const QRect rect = pass.geometry.WidgetRect(widget);
    // A lone widget's mark is left out while dragging and is painted before the widget, so the
    // widget is drawn over it.
    if (ownMark && !pass.options.dragging && IsIn(pass.options.selection, &widget))
        CSelectionMark::Paint(pass.painter, rect, pass.markArea);
    // A hidden widget keeps its selection mark but is not drawn.
    if (!IsIn(pass.options.hidden, &widget))
        m_painter->PaintVisible(pass.painter, widget, rect, pass.area, pass.options.zoom);
}

bool CPageRenderer::RenderInto(QImage& image, const CFolderPage& page,
                               const CRenderOptions& options) {
    if (!CPageGeometry::IsZoomStep(options.zoom))
        return false;
    const QSize size = ImageSize(page, options);
    // A reused image is not cleared: at every zoom step, the caption, outline and white page area
    // together repaint every pixel.
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    return Paint(painter, page, options);
}

QImage CPageRenderer::Render(const CFolderPage& page, const CRenderOptions& options) {
    QImage image;
    // A refused painting gives a null image, not a blank one.
    if (!RenderInto(image, page, options))
        return {};
    return image;
}

void CPageRenderer::PaintWidget(QPainter& painter, const CWidget& widget, double zoom,
                                QPoint topLeft) {
    // The widget's model position only decides its size here; it is drawn at topLeft instead.
    const QRect rect = CPageGeometry::WidgetRect(widget, zoom);
    if (rect.isEmpty())
        return;
    // Clears the firm key device on the shared painter; Paint sets it again each time.
    m_painter->SetFirmKeyDevice(nullptr);
    m_painter->Paint(painter, widget, QRect(topLeft, rect.size()), zoom);
}

bool CPageRenderer::IsIn(const std::unordered_set<const CWidget*>* set, const CWidget* widget) {
    // A null set holds no widget.
    return set && widget && set->count(widget);
}
