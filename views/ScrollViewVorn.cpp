#include "ScrollViewVorn.h"

#include "AppContext.h"
#include "CanvasZoom.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "SelectionStepper.h"
#include "TreeLineage.h"
#include "UndoRedoElement.h"
#include "ViewHint.h"
#include "ViewWidget.h"
#include "WidgetFrame.h"

#include <QMouseEvent>

namespace {

constexpr int ZoomElement = 450;

} // namespace

CScrollViewVorn::CScrollViewVorn(CDocVorn& document, QWidget* parent)
    : CScrollViewBase(document, parent), m_docVorn(document) {
    SetTopMargin(40);
    SetLeftMargin(20);
    SetHorzInterSpacing(20);
    SetVertInterSpacing(20);
    SetPageSize(240, 320);
    connect(&document, &CDocBase::ViewsUpdate, this, &CScrollViewVorn::OnUpdate);
    connect(&document, &CDocBase::ShowPageRequested, this,
            [this](CFolderPage* page) { OpenPage(page); });
}

CViewPage* CScrollViewVorn::OpenPage(CFolderPage* page, bool layout) {
    if (!page || !CTreeLineage::IsInTree(m_docVorn, page))
        return nullptr;
    if (CViewPage* open = FindViewPage(page)) {
        SetCurrentPage(page);
        return open;
    }
    auto created = std::make_unique<CViewPage>(&m_docVorn, page);
    CViewPage* view = created.get();
    view->AddAllWidgets();
    AddFolder(std::move(created));
    if (layout)
        RepositionPages();
    SetCurrentPage(page);
    // A page that was closed while the zoom changed still has the old display geometry.
    ZoomPage(GetZoom(), page);
    ZoomPage(GetZoom(), m_docVorn.GetSystemPage());
    ResizeToClient();
    return view;
}

void CScrollViewVorn::ClosePage(CFolderPage* page) {
    for (int p = 0; page && p < GetNrOfFolders(); ++p) {
        if (GetFolder(p)->GetFolderPage() == page) {
            ClosePageAt(p);
            return;
        }
    }
}

void CScrollViewVorn::CloseAllPages() {
    while (GetNrOfFolders() > 0)
        ClosePageAt(0);
}

// A selection on the closing page goes with it.
void CScrollViewVorn::ClosePageAt(int index) {
    const CFolderPage* page = GetFolder(index)->GetFolderPage();
    CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    const bool selected = selection.RefersTo(&m_docVorn) && selection.GetPage() == page;
    if (selected)
        selection.Clear();
    RemoveFolder(index);
    RepositionPages();
    if (selected)
        emit SelectionChanged();
}

void CScrollViewVorn::OnViewZoomIn() {
    if (CanZoomIn())
        SetZoom(CCanvasZoom::ZoomIn(GetZoom()));
}

void CScrollViewVorn::OnViewZoomOut() {
    if (CanZoomOut())
        SetZoom(CCanvasZoom::ZoomOut(GetZoom()));
}

void CScrollViewVorn::SetZoom(float zoom) {
    const float old = GetZoom();
    if (zoom == old || !CCanvasZoom::IsInRange(zoom))
        return;
    CFolderPage* current = GetCurrentPage();
    CDocumentEdit(m_docVorn).Record(
        ZoomElement,
        [&](CUndoRedoElement& element) {
            element.SetZoomFactor(old);
            element.SetFolderPage(current);
        },
        [&] {
            m_docVorn.SetZoomFactor(zoom);
            for (int p = 0; p < GetNrOfFolders(); ++p)
                ZoomPage(zoom, GetFolder(p)->GetFolderPage());
            ZoomPage(zoom, m_docVorn.GetSystemPage());
        });
}

bool CScrollViewVorn::CanZoomIn() const {
    return CCanvasZoom::CanZoomIn(GetZoom());
}

bool CScrollViewVorn::CanZoomOut() const {
    return CCanvasZoom::CanZoomOut(GetZoom());
}

bool CScrollViewVorn::IsZoomChecked(float zoom) const {
    return CCanvasZoom::IsChecked(GetZoom(), zoom);
}

bool CScrollViewVorn::CanSelectNext() const {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    return selection.RefersTo(&m_docVorn) && CSelectionStepper::IsEnabled(selection.GetKind()) &&
           FindViewPage(selection.GetPage());
}

void CScrollViewVorn::StepSelection(bool forward) {
    if (!CanSelectNext())
        return;
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    CViewPage* view = FindViewPage(selection.GetPage());
    const auto hidden = [view](const CWidget* widget) {
        const CViewWidget* record = view->FindViewWidget(widget);
        return record && record->IsHidden();
    };
    const CSelectionStepper::Result next =
        CSelectionStepper::Step(*view->GetFolderPage(), selection.GetWidget(), forward, hidden);
    if (next.kind != 0)
        Select(*view, next.kind, next.widget);
}

void CScrollViewVorn::OnUpdate(const CViewHint& hint) {
    using Change = CViewHint::Change;
    switch (hint.GetChange()) {
    case Change::Everything:
        OnEverything();
        break;
    case Change::Removed:
        CloseRemoved(hint);
        break;
    case Change::Added:
    case Change::Changed:
    case Change::Restacked:
    case Change::Display:
        if (hint.GetDevice() || !hint.GetObject()) {
            // A device's pages, or no object named: every page may show the change.
            for (int p = 0; p < GetNrOfFolders(); ++p)
                RebuildPage(GetFolder(p)->GetFolderPage());
        } else {
            RebuildPage(hint.GetPage() ? hint.GetPage()
                                       : dynamic_cast<CFolderPage*>(hint.GetContainer()));
        }
        break;
    case Change::Zoomed:
        OnZoomed();
        break;
    case Change::Border:
    case Change::Grid:
        ReloadSettings();
        break;
    case Change::Moved:
    case Change::Settings:
        break;
    }
}

void CScrollViewVorn::RebuildPage(CFolderPage* page) {
    CViewPage* view = FindViewPage(page);
    if (!view)
        return;
    view->AddAllWidgets();
    RedrawPage(view);
}

// A removed page or device takes its open pages along; a removed widget leaves its page.
void CScrollViewVorn::CloseRemoved(const CViewHint& hint) {
    if (hint.GetWidget()) {
        RebuildPage(dynamic_cast<CFolderPage*>(hint.GetContainer()));
        return;
    }
    for (int p = GetNrOfFolders() - 1; p >= 0; --p) {
        CFolderPage* page = GetFolder(p)->GetFolderPage();
        if (CTreeLineage::IsWithin(page, hint.GetObject()))
            ClosePage(page);
    }
}

// After a load or a merge: pages that left the configuration close, the others are built
// again from the model.
void CScrollViewVorn::OnEverything() {
    for (int p = GetNrOfFolders() - 1; p >= 0; --p) {
        CFolderPage* page = GetFolder(p)->GetFolderPage();
        if (!CTreeLineage::IsInTree(m_docVorn, page))
            ClosePage(page);
        else
            GetFolder(p)->AddAllWidgets();
    }
    ReloadSettings();
    ResizeToClient();
}

void CScrollViewVorn::OnZoomed() {
    const float zoom = GetZoom();
    for (int p = 0; p < GetNrOfFolders(); ++p)
        ZoomPage(zoom, GetFolder(p)->GetFolderPage());
    ResizeToClient();
    RedrawAllPages();
}

CViewPage* CScrollViewVorn::PageAt(const QPoint& window, CViewPage::Hit& hit) const {
    const CPoint canvas = RecalculatePoint(window.x(), window.y());
    for (int p = 0; p < GetNrOfFolders(); ++p) {
        hit = GetFolder(p)->HitTest(canvas);
        if (hit.kind != 0)
            return GetFolder(p);
    }
    return nullptr;
}

void CScrollViewVorn::mousePressEvent(QMouseEvent* event) {
    CViewPage::Hit hit;
    CViewPage* page =
        event->button() == Qt::LeftButton ? PageAt(event->position().toPoint(), hit) : nullptr;
    if (!page) {
        CScrollViewBase::mousePressEvent(event);
        return;
    }
    Select(*page, hit.kind, hit.widget);
    if (hit.kind == CViewPage::CloseBoxKind)
        ClosePage(page->GetFolderPage());
}

// The press did the work (dragging widgets arrives with editing).
void CScrollViewVorn::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void CScrollViewVorn::mouseDoubleClickEvent(QMouseEvent* event) {
    CViewPage::Hit hit;
    if (PageAt(event->position().toPoint(), hit) && hit.kind != CViewPage::CloseBoxKind)
        emit PropertiesRequested();
}

// A click selects what it falls on and makes its page the current page.
void CScrollViewVorn::Select(CViewPage& page, int kind, CWidget* widget) {
    MarkSelected(page, widget);
    m_docVorn.GetApp().GetSelection().Set(kind, &m_docVorn, page.GetFolderPage(), widget);
    emit SelectionChanged();
}

void CScrollViewVorn::ShowSelection() {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    if (!selection.RefersTo(&m_docVorn) || !selection.GetPage())
        return;
    if (CViewPage* page = OpenPage(selection.GetPage()))
        MarkSelected(*page, selection.GetWidget());
}

// The selected widget, or every member of the selected group, carries the selected flag; the
// marks of the page marked before go.
void CScrollViewVorn::MarkSelected(CViewPage& page, CWidget* widget) {
    CViewPage* before = FindViewPage(m_marked);
    if (before && before != &page) {
        before->GetFolderPage()->ResetAllWidgetsToUnSelectedState();
        RedrawPage(before);
    }
    CFolderPage* model = page.GetFolderPage();
    model->ResetAllWidgetsToUnSelectedState();
    if (auto* frame = dynamic_cast<CWidgetFrame*>(widget)) {
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            if (CWidget* member = frame->GetWidget(m))
                member->SetSelection(true);
        }
    } else if (widget) {
        widget->SetSelection(true);
        widget->SetGrouped(CWidget::GroupSingle);
    }
    m_marked = model;
    SetCurrentPage(model);
    RedrawPage(&page);
}
