/*
 * Builds and serves the canvas record of one open page. Place sets the page's rectangles from its
 * decoration and moves the widget records. AddAllWidgets makes one record per button, panel or
 * status field and one per group pointing at its members' records. HitTest maps a canvas point to
 * a selection kind, and UpdateImage repaints the cached image only when flagged or resized.
 */
#include "ViewPage.h"

#include "FolderPage.h"
#include "PagePainter.h"
#include "Selection.h"
#include "ViewButton.h"
#include "ViewFrame.h"
#include "ViewPanel.h"
#include "ViewStatusField.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QPainter>
#include <algorithm>

namespace {

// Model widgets of any other type get no record, so AddAllWidgets skips them, FindViewWidget
// returns null for them and no group lists them.
std::unique_ptr<CViewWidget> MakeViewWidget(CDocBase* document, CWidget* widget) {
    if (auto* button = dynamic_cast<CWidgetButton*>(widget))
        return std::make_unique<CViewButton>(document, button);
    if (auto* panel = dynamic_cast<CWidgetPanel*>(widget))
        return std::make_unique<CViewPanel>(document, panel);
    if (auto* field = dynamic_cast<CWidgetStatusField*>(widget))
        return std::make_unique<CViewStatusField>(document, field);
    return nullptr;
}

} // namespace

// The page must not be null, since KindOf reads it; the decoration starts at zoom 1.0 at a default
// point and the rectangles stay default until Place.
CViewPage::CViewPage(CDocBase* document, CFolderPage* page)
    : m_document(document), m_page(page), m_kind(KindOf(*page)),
      m_decoration(CPageGeometry(*page, 1.0), CPoint{}) {}

CViewPage::~CViewPage() = default;

// Only the three system folder types have kinds of their own; every other type is a plain page.
int CViewPage::KindOf(const CFolderPage& page) {
    switch (page.GetFolderType()) {
    case CFolder::TypeSystemPage:
        return KindSystem;
    case CFolder::TypeSystemPage2:
        return KindDeviceOverview;
    case CFolder::TypeSystemPage3:
        return KindPageOverview;
    default:
        return KindPage;
    }
}

void CViewPage::Place(const CPoint& topLeft, const CPageGeometry& geometry) {
    // The rectangles are copied out of the new decoration before the widgets are moved, since
    // RepositionWidgets reads m_screen.
    m_decoration = CPageDecoration(geometry, topLeft);
    m_screen = m_decoration.ScreenRect();
    m_caption = m_decoration.CaptionRect();
    m_close = m_decoration.CloseRect();
    RepositionWidgets();
}

void CViewPage::AddAllWidgets() {
    // Groups are cleared before widgets, because their members point into the widget records.
    m_frames.clear();
    m_widgets.clear();
    for (int w = 0; w < m_page->GetNrOfWidgets(); ++w) {
        if (auto view = MakeViewWidget(m_document, m_page->GetWidget(w)))
            m_widgets.push_back(std::move(view));
    }
    // Groups are built after the widgets because their members are looked up among the widget
    // records; a member without a record is left out.
    for (int f = 0; f < m_page->GetNrOfWidgetFrames(); ++f) {
        CWidgetFrame* frame = m_page->GetWidgetFrame(f);
        if (!frame)
            continue;
        auto view = std::make_unique<CViewFrame>(m_document, frame);
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            if (CViewWidget* member = FindViewWidget(frame->GetWidget(m)))
                view->AddMember(member);
        }
        m_frames.push_back(std::move(view));
    }
    RepositionWidgets();
    // Setting the flag makes the next UpdateImage paint again.
    m_redraw = true;
}

void CViewPage::RepositionWidgets() {
    const CPoint origin{m_screen.left, m_screen.top};
    // Widgets come before groups, because a group's rectangle is the union of its members'
    // rectangles.
    for (auto& widget : m_widgets)
        widget->Reposition(origin);
    for (auto& frame : m_frames)
        frame->Reposition(origin);
}

CViewWidget* CViewPage::GetWidget(int index) const {
    if (index < 0 || index >= GetNrOfWidgets())
        return nullptr;
    return m_widgets[std::size_t(index)].get();
}

CViewFrame* CViewPage::GetFrame(int index) const {
    if (index < 0 || index >= GetNrOfFrames())
        return nullptr;
    return m_frames[std::size_t(index)].get();
}

CViewWidget* CViewPage::FindViewWidget(const CWidget* widget) const {
    if (!widget)
        return nullptr;
    // Widget records are searched first, then group records by their model frame; a null widget
    // gives null.
    for (const auto& view : m_widgets) {
        if (view->GetWidget() == widget)
            return view.get();
    }
    for (const auto& frame : m_frames) {
        if (frame->GetWidget() == widget)
            return frame.get();
    }
    return nullptr;
}

bool CViewPage::HoldsViewWidget(const CViewWidget* widget) const {
    // Only widget records count here, not group records.
    for (const auto& view : m_widgets) {
        if (view.get() == widget)
            return true;
    }
    return false;
}

std::vector<CPoint> CViewPage::CalculateGridPoints(const CCanvasSettings& settings) const {
    return m_decoration.GridPoints(settings);
}

CViewPage::Hit CViewPage::HitTest(const CPoint& point) const {
    // The close box is tested before the caption, so a point inside both counts as the close box.
    if (CPageDecoration::Contains(m_close, point))
        return {CloseBoxKind, nullptr};
    if (CPageDecoration::Contains(m_caption, point))
        return {CCeSelection::Caption, nullptr};
    // A point outside the drawing area, caption and close box gives a default Hit of kind 0 with
    // no widget.
    if (!CPageDecoration::Contains(m_screen, point))
        return {};
    // The last widget of the list lies on top.
    for (auto it = m_widgets.rbegin(); it != m_widgets.rend(); ++it) {
        const CViewWidget& view = **it;
        // Hidden widgets are passed over, so a visible widget lower down can be hit through them.
        if (view.IsHidden() || !CPageDecoration::Contains(view.GetScreenRect(), point))
            continue;
        CWidget* widget = view.GetWidget();
        // A grouped member reports its group when the page finds one; otherwise it reports its own
        // kind.
        if (widget->IsGrouped() == CWidget::GroupMember) {
            if (CWidgetFrame* frame = m_page->FindIndex(widget))
                return {CCeSelection::Group, frame};
        }
        return {CViewWidget::SelectionKindOf(*widget), widget};
    }
    // A point on the drawing area that hits no widget selects the page itself.
    return {CCeSelection::PageKindOf(m_page), nullptr};
}

const QImage& CViewPage::UpdateImage(const CPagePainter& painter,
                                     const CPagePaintOptions& options) {
    const CRect area = GetImageRect();
    // Each side is at least 1 pixel, so an empty rectangle still gives a valid image: a width of 0
    // becomes 1.
    const QSize size(std::max(1, area.Width()), std::max(1, area.Height()));
    if (m_image.size() != size) {
        m_image = QImage(size, QImage::Format_RGB32);
        // A new image is blank, so a change in size always forces a repaint.
        m_redraw = true;
    }
    if (!m_redraw)
        return m_image;
    m_image.fill(Qt::white);
    QPainter drawing(&m_image);
    // The painter draws in page coordinates, so the image is shifted to the page's origin inside
    // the caption and outline first.
    const QPoint origin = m_decoration.Geometry().PageOrigin(true);
    drawing.translate(origin);
    painter.Paint(drawing, *m_page, options);
    m_redraw = false;
    ++m_redraws;
    return m_image;
}
