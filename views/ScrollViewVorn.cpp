/*
 * Adds editing to the page canvas: opening and closing pages, zoom with undo, selection by mouse,
 * keyboard and Tab, drag and drop, handle resizing and context menus. The selection itself lives
 * in the application object and names its document. This canvas copies it into the widgets'
 * selected flags on one marked page (m_marked), makes that page current and repaints. Presses try
 * the resize tracker first, then widgets and page parts. Drags leave through m_dragSource and
 * arrive through m_dropSite and m_dragTarget, whose outline is painted with the tracker as the
 * overlay.
 */
#include "ScrollViewVorn.h"

#include "AppContext.h"
#include "ArrowKeyMove.h"
#include "CanvasDragData.h"
#include "CanvasHintFollower.h"
#include "CanvasZoom.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "PageLimits.h"
#include "SelectionStepper.h"
#include "TreeLineage.h"
#include "UndoRedoElement.h"
#include "ViewHint.h"
#include "ViewWidget.h"
#include "WidgetFrame.h"
#include "WidgetMover.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <optional>

namespace {

// The undo element kind under which SetZoom records its step.
constexpr int ZoomElement = 450;

} // namespace

CScrollViewVorn::CScrollViewVorn(CDocVorn& document, QWidget* parent)
    : CScrollViewBase(document, parent), m_docVorn(document), m_selector(document) {
    // Drops must be accepted on the viewport, which receives the drag events of a scroll area.
    viewport()->setAcceptDrops(true);
    // Strong focus lets clicks and Tab give the canvas the keyboard for arrows, Escape and Tab
    // stepping.
    setFocusPolicy(Qt::StrongFocus);
    SetTopMargin(40);
    SetLeftMargin(20);
    SetHorzInterSpacing(20);
    SetVertInterSpacing(20);
    SetPageSize(CPageLimits::ScreenWidth, CPageLimits::ScreenHeight);
    // Document change hints reach OnUpdate, and a page request from the document opens that page
    // here.
    connect(&document, &CDocBase::ViewsUpdate, this, &CScrollViewVorn::OnUpdate);
    connect(&document, &CDocBase::ShowPageRequested, this,
            [this](CFolderPage* page) { OpenPage(page); });
}

CViewPage* CScrollViewVorn::OpenPage(CFolderPage* page, bool layout) {
    // Null pages and pages outside the document's tree are refused with null.
    if (!page || !CTreeLineage::IsInTree(m_docVorn, page))
        return nullptr;
    // An open page is only made current; no second record is created.
    if (CViewPage* open = FindViewPage(page)) {
        SetCurrentPage(page);
        return open;
    }
    auto created = std::make_unique<CViewPage>(&m_docVorn, page);
    CViewPage* view = created.get();
    // The records of the page's widgets are created before the page joins the canvas.
    view->AddAllWidgets();
    AddFolder(std::move(created));
    if (layout)
        RepositionPages();
    SetCurrentPage(page);
    // A page that was closed while the zoom changed still has the old display geometry.
    ZoomPage(GetZoom(), page);
    // The system page is zoomed too, whether or not it is open.
    ZoomPage(GetZoom(), m_docVorn.GetSystemPage());
    // This places every page again at the client size, also when layout was false.
    ResizeToClient();
    return view;
}

void CScrollViewVorn::ClosePage(CFolderPage* page) {
    // A null page skips the loop, and only the first record of the page is closed.
    for (int p = 0; page && p < GetNrOfFolders(); ++p) {
        if (GetFolder(p)->GetFolderPage() == page) {
            ClosePageAt(p);
            return;
        }
    }
}

CWidget* CScrollViewVorn::WidgetAt(const QPoint& window) const {
    CViewPage::Hit hit;
    // Null when no page is hit or the hit is not on a widget.
    return PageAt(window, hit) ? hit.widget : nullptr;
}

void CScrollViewVorn::CloseAllPages() {
    // Always closes index 0, since each close shifts the remaining pages down.
    while (GetNrOfFolders() > 0)
        ClosePageAt(0);
}

// A selection on the closing page goes with it.
void CScrollViewVorn::ClosePageAt(int index) {
    const CFolderPage* page = GetFolder(index)->GetFolderPage();
    CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    // The selection is cleared before the record goes, and SelectionChanged is emitted only after
    // the pages are placed again.
    const bool selected = selection.RefersTo(&m_docVorn) && selection.GetPage() == page;
    if (selected)
        selection.Clear();
    RemoveFolder(index);
    RepositionPages();
    if (selected)
        emit SelectionChanged();
}

void CScrollViewVorn::OnViewZoomIn() {
    // CCanvasZoom gives the step; nothing happens at the end of the range.
    if (CanZoomIn())
        SetZoom(CCanvasZoom::ZoomIn(GetZoom()));
}

void CScrollViewVorn::OnViewZoomOut() {
    if (CanZoomOut())
        SetZoom(CCanvasZoom::ZoomOut(GetZoom()));
}

void CScrollViewVorn::SetZoom(float zoom) {
    const float old = GetZoom();
    // Exact comparison: an equal factor records no undo step.
    if (zoom == old || !CCanvasZoom::IsInRange(zoom))
        return;
    CFolderPage* current = GetCurrentPage();
    // The first callback stores what undo restores (the old factor and the current page); the
    // second makes the change on every open page and on the system page.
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

// Every open page is the remote's screen; the fit is worked out for the window as it is.
void CScrollViewVorn::OnViewZoomFit() {
    if (GetNrOfFolders() == 0)
        return;
    const std::vector<CDimension> pages(GetNrOfFolders(), GetPageSize());
    // maximumViewportSize is the viewport's size as if there were no scroll bars, so the fit does
    // not depend on whether they show now.
    const QSize client = maximumViewportSize();
    SetZoom(GetLayout().FitZoom(pages, CDimension(client.height(), client.width())));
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

// Tab walks the page of the selection when it is open here, else the current page; with
// no widget selected there it starts from nothing. Several objects have no next one.
CViewPage* CScrollViewVorn::SteppingPage() const {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    if (selection.RefersTo(&m_docVorn)) {
        if (selection.GetKind() == CCeSelection::Several)
            return nullptr;
        if (CViewPage* page = FindViewPage(selection.GetPage()))
            return page;
    }
    return FindViewPage(GetCurrentPage());
}

bool CScrollViewVorn::CanSelectNext() const {
    return SteppingPage() != nullptr;
}

void CScrollViewVorn::StepSelection(bool forward) {
    CViewPage* view = SteppingPage();
    if (!view)
        return;
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    // Stepping starts from the selected widget only when the selection is of a kind the stepper
    // walks and lies on the stepping page.
    const bool fromWidget = selection.RefersTo(&m_docVorn) &&
                            CSelectionStepper::IsEnabled(selection.GetKind()) &&
                            selection.GetPage() == view->GetFolderPage();
    // Lets the stepper ask which widgets are hidden on this canvas.
    const auto hidden = [view](const CWidget* widget) {
        const CViewWidget* record = view->FindViewWidget(widget);
        return record && record->IsHidden();
    };
    const CSelectionStepper::Result next = CSelectionStepper::Step(
        *view->GetFolderPage(), fromWidget ? selection.GetWidget() : nullptr, forward, hidden);
    // A kind of 0 selects nothing.
    if (next.kind != 0)
        Select(*view, next.kind, next.widget);
}

void CScrollViewVorn::OnUpdate(const CViewHint& hint) {
    CCanvasHintFollower(*this).Follow(hint);
}

CViewPage* CScrollViewVorn::PageAt(const QPoint& window, CViewPage::Hit& hit) const {
    // Pages are tested in opening order and the first one reporting a nonzero kind wins; when none
    // does, hit holds the last page's result.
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
    const QPoint window = event->position().toPoint();
    // Only the left button hit-tests; other buttons go to the base class.
    CViewPage* page = event->button() == Qt::LeftButton ? PageAt(window, hit) : nullptr;
    // A deferred click from an earlier press never carries over.
    m_pressedSelected = nullptr;
    if (!page) {
        CScrollViewBase::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A press on a resize handle starts resizing and takes precedence over widgets.
    if (m_resize.Press(RecalculatePoint(window.x(), window.y())))
        return;
    if (hit.widget) {
        CWidget* widget = hit.widget;
        // A click on a group's frame acts on its first member.
        if (auto* frame = dynamic_cast<CWidgetFrame*>(widget); frame && frame->GetNrOfWidgets())
            widget = frame->GetWidget(0);
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
        // A plain press on a widget already selected on the current page is deferred to the
        // release, so a drag can take the whole selection; any other press clicks now.
        if (plain && widget->IsSelected() && GetCurrentPage() == page->GetFolderPage())
            m_pressedSelected = widget;
        else
            ClickWidget(*page, widget, event->modifiers());
        // A drag can start only from a widget that is selected after the click.
        if (widget->IsSelected())
            m_dragSource.Arm(window);
        return;
    }
    // The page part is selected before a close box closes the page, so ClosePageAt finds the
    // selection on this page and clears it.
    Select(*page, hit.kind, nullptr);
    if (hit.kind == CViewPage::CloseBoxKind)
        ClosePage(page->GetFolderPage());
}

void CScrollViewVorn::mouseMoveEvent(QMouseEvent* event) {
    const QPoint window = event->position().toPoint();
    // While a handle is dragged, each move resizes and nothing else happens.
    if (m_resize.IsActive()) {
        m_resize.Move(RecalculatePoint(window.x(), window.y()));
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && m_dragSource.ShouldStart(window)) {
        // Once the drag starts the deferred click is dropped, so the multiple selection moves as a
        // whole.
        m_pressedSelected = nullptr;
        RunDrag(event->modifiers());
        return;
    }
    CScrollViewBase::mouseMoveEvent(event);
}

void CScrollViewVorn::mouseReleaseEvent(QMouseEvent* event) {
    // The release is always accepted, and any armed drag is disarmed.
    event->accept();
    m_dragSource.Disarm();
    if (m_resize.IsActive()) {
        m_resize.Release();
        // The resize changed the selected widget, so listeners are told.
        emit SelectionChanged();
        return;
    }
    // A click on one of several selected objects, without a drag, keeps only that one.
    if (CWidget* widget = m_pressedSelected) {
        m_pressedSelected = nullptr;
        // The deferred click applies only if the widget is still selected and the current page is
        // open.
        if (CViewPage* page = FindViewPage(GetCurrentPage()); page && widget->IsSelected())
            ClickWidget(*page, widget, Qt::NoModifier);
    }
}

void CScrollViewVorn::RunDrag(Qt::KeyboardModifiers modifiers) {
    std::unique_ptr<CCanvasDragData> data =
        m_dragSource.Begin(CCanvasDragTarget::IsCopy(modifiers));
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // QDrag takes ownership of the mime data, so the unique pointer lets go of it.
    drag->setMimeData(data.release());
    // exec blocks until the drop or cancel; move is the default action.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    m_dragSource.End();
    // A drop may have changed the selection, so the canvas marks follow it.
    FollowSelection();
}

Qt::DropAction CScrollViewVorn::DragOver(const CCanvasDragData& data, const QPoint& window,
                                         Qt::KeyboardModifiers modifiers) {
    // Hover feedback comes from m_dragTarget; the drop itself goes through m_dropSite.
    return m_dragTarget.Over(data, window, modifiers);
}

void CScrollViewVorn::DragLeave() {
    m_dragTarget.Leave();
}

bool CScrollViewVorn::DropAt(const CCanvasDragData& data, Qt::KeyboardModifiers modifiers) {
    return m_dropSite.DropAt(data, modifiers);
}

// The Qt drag events are handed whole to m_dropSite.
void CScrollViewVorn::dragEnterEvent(QDragEnterEvent* event) {
    m_dropSite.Enter(*event);
}

void CScrollViewVorn::dragMoveEvent(QDragMoveEvent* event) {
    m_dropSite.Move(*event);
}

void CScrollViewVorn::dragLeaveEvent(QDragLeaveEvent* event) {
    m_dropSite.Leave(*event);
}

void CScrollViewVorn::dropEvent(QDropEvent* event) {
    m_dropSite.Drop(*event);
}

void CScrollViewVorn::PaintOverlay(QPainter& painter, const QRect&) {
    // The resize tracker is painted first and the drop outline over it.
    m_resize.Paint(painter);
    m_dragTarget.Paint(painter);
}

CPoint CScrollViewVorn::GridStep() const {
    const CCanvasSettings& settings = GetSettings();
    const CDimension& size = GetPageSize();
    // The step divides the remote's screen into one more part than there are grid lines: a width
    // of 240 with 3 columns gives 60. Without columns the step is 10, and it is never below 1.
    const int x = settings.gridColumns > 0 ? size.GetWidth() / (settings.gridColumns + 1) : 10;
    const int y = settings.gridRows > 0 ? size.GetHeight() / (settings.gridRows + 1) : 10;
    return {std::max(1, x), std::max(1, y)};
}

bool CScrollViewVorn::MoveSelection(int dx, int dy) {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    // Moves only a selection of this document on a page open here.
    if (!selection.RefersTo(&m_docVorn) || !FindViewPage(selection.GetPage()))
        return false;
    const bool moved = CWidgetMover(m_docVorn).MoveBy(dx, dy);
    FollowSelection();
    return moved;
}

void CScrollViewVorn::keyPressEvent(QKeyEvent* event) {
    using Arrow = CArrowKeyMove::Arrow;
    static const std::map<int, Arrow> arrows = {{Qt::Key_Left, Arrow::Left},
                                                {Qt::Key_Right, Arrow::Right},
                                                {Qt::Key_Up, Arrow::Up},
                                                {Qt::Key_Down, Arrow::Down}};
    if (const auto arrow = arrows.find(event->key()); arrow != arrows.end()) {
        // A key that belongs to a command is no move, also while the command is disabled.
        const std::optional<CPoint> offset =
            CArrowKeyMove::Offset(arrow->second, event->modifiers() & Qt::ShiftModifier,
                                  event->modifiers() & Qt::ControlModifier, GridStep());
        // Ignored, the event goes on to the parent widget.
        if (!offset) {
            event->ignore();
            return;
        }
        MoveSelection(offset->x, offset->y);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape only cancels a running resize, and it is accepted either way.
        if (m_resize.IsActive())
            m_resize.Cancel();
        break;
    case Qt::Key_Menu:
        PopupAtSelection();
        break;
    case Qt::Key_F10:
        // Only Shift alone with F10 opens the menu; F10 alone or with other modifiers goes to the
        // base class.
        if (event->modifiers() != Qt::ShiftModifier) {
            CScrollViewBase::keyPressEvent(event);
            return;
        }
        PopupAtSelection();
        break;
    default:
        CScrollViewBase::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Tab and Shift+Tab step through the widgets of the page instead of leaving the canvas.
bool CScrollViewVorn::event(QEvent* event) {
    // Tab is caught here, before QWidget's focus handling would move focus on; without a page to
    // step, Tab moves focus as usual.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt usually reports Shift+Tab as Backtab; Tab with Shift held is taken as well.
        const bool backtab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if ((key->key() == Qt::Key_Tab || backtab) && CanSelectNext()) {
            StepSelection(!backtab);
            return true;
        }
    }
    return CScrollViewBase::event(event);
}

QString CScrollViewVorn::ContextMenuName() const {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    if (!selection.RefersTo(&m_docVorn))
        return {};
    // Kinds not listed give an empty name, and callers then show no menu.
    switch (selection.GetKind()) {
    case CCeSelection::Button:
    case CCeSelection::Panel:
    case CCeSelection::StatusField:
    case CCeSelection::Group:
        return QStringLiteral("Contextmenu Object");
    case CCeSelection::Several:
        return QStringLiteral("Contextmenu Multiple Objects");
    case CCeSelection::SystemPage:
        return QStringLiteral("Contextmenu View System Page");
    case CCeSelection::Page:
    case CCeSelection::Caption:
    case CCeSelection::DeviceOverviewPage:
    case CCeSelection::PageOverviewPage:
        return QStringLiteral("Contextmenu View Page");
    default:
        return {};
    }
}

// A right click selects as a left click would, but a multiple selection under the cursor
// stays.
void CScrollViewVorn::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for from the keyboard opens at the selection, not at the mouse.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        PopupAtSelection();
        return;
    }
    CViewPage::Hit hit;
    CViewPage* page = PageAt(event->pos(), hit);
    // No menu outside pages or on a close box.
    if (!page || hit.kind == CViewPage::CloseBoxKind)
        return;
    CWidget* widget = hit.widget;
    if (auto* frame = dynamic_cast<CWidgetFrame*>(widget); frame && frame->GetNrOfWidgets())
        widget = frame->GetWidget(0);
    // A widget already selected on the current page leaves the selection as it is, so a multiple
    // selection survives; a page part is selected as a left click would.
    if (widget && !(widget->IsSelected() && GetCurrentPage() == page->GetFolderPage()))
        ClickWidget(*page, widget, Qt::NoModifier);
    else if (!widget)
        Select(*page, hit.kind, nullptr);
    const QString name = ContextMenuName();
    // Emitted with the global position; an empty name shows nothing.
    if (!name.isEmpty())
        emit ContextMenuRequested(name, event->globalPos());
}

// The pop-up menu from the keyboard (the Menu key, Shift+F10): for the selection, shown at
// its object; with nothing selected here, for the current page.
void CScrollViewVorn::PopupAtSelection() {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    CViewPage* page = selection.RefersTo(&m_docVorn) ? FindViewPage(selection.GetPage()) : nullptr;
    // Without a selection of this document on an open page, the current page itself is selected.
    if (!page && GetCurrentPage()) {
        page = FindViewPage(GetCurrentPage());
        if (page)
            Select(*page, CCeSelection::Page, nullptr);
    }
    const QString name = ContextMenuName();
    if (!page || name.isEmpty())
        return;
    // The page's rectangle is the anchor unless a record on it holds the selected widget; the last
    // matching record wins.
    CRect anchor = page->GetScreenRect();
    for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
        if (page->GetWidget(w)->GetWidget() == selection.GetWidget())
            anchor = page->GetWidget(w)->GetScreenRect();
    }
    const CRect shown = RecalculateRect(anchor);
    // The menu opens at the anchor's centre, mapped from viewport to screen coordinates.
    const QPoint at((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
    emit ContextMenuRequested(name, viewport()->mapToGlobal(at));
}

void CScrollViewVorn::mouseDoubleClickEvent(QMouseEvent* event) {
    CViewPage::Hit hit;
    // A double click on any page part but the close box asks for properties; its first press has
    // already selected.
    if (PageAt(event->position().toPoint(), hit) && hit.kind != CViewPage::CloseBoxKind)
        emit PropertiesRequested();
}

// A click on a page, its caption or its close box selects it and makes it the current page.
void CScrollViewVorn::Select(CViewPage& page, int kind, CWidget* widget) {
    // Captions, close boxes and widgets set the application selection directly with the hit kind;
    // any other page part goes through the selector as a click on no widget.
    if (kind == CCeSelection::Caption || kind == CViewPage::CloseBoxKind || widget) {
        MarkSelected(page, widget);
        m_docVorn.GetApp().GetSelection().Set(kind, &m_docVorn, page.GetFolderPage(), widget);
    } else {
        m_selector.Click(*page.GetFolderPage(), nullptr, CWidgetSelector::Extend::None);
        Remark(page);
    }
    // The tracker follows the new selection in both branches.
    m_resize.Follow();
    emit SelectionChanged();
}

void CScrollViewVorn::ClickWidget(CViewPage& page, CWidget* widget,
                                  Qt::KeyboardModifiers modifiers) {
    // Control toggles and wins over Shift, which adds; with neither it is a plain click.
    CWidgetSelector::Extend extend = CWidgetSelector::Extend::None;
    if (modifiers & Qt::ControlModifier)
        extend = CWidgetSelector::Extend::Toggle;
    else if (modifiers & Qt::ShiftModifier)
        extend = CWidgetSelector::Extend::Add;
    m_selector.Click(*page.GetFolderPage(), widget, extend);
    Remark(page);
    m_resize.Follow();
    emit SelectionChanged();
}

void CScrollViewVorn::Remark(CViewPage& page) {
    // Only one page carries selection marks: the page marked before is cleared and repainted when
    // it is another one.
    CViewPage* before = FindViewPage(m_marked);
    if (before && before != &page) {
        before->GetFolderPage()->ResetAllWidgetsToUnSelectedState();
        RedrawPage(before);
    }
    m_marked = page.GetFolderPage();
    // The marked page becomes current, which redraws captions when it changes.
    SetCurrentPage(m_marked);
    RedrawPage(&page);
}

void CScrollViewVorn::ShowSelection(bool open) {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    // Only a selection of this document that has a page is shown.
    if (!selection.RefersTo(&m_docVorn) || !selection.GetPage())
        return;
    // With open set, the selection's page is opened when needed, which also makes it current.
    if (CViewPage* page =
            open ? OpenPage(selection.GetPage()) : FindViewPage(selection.GetPage())) {
        MarkSelected(*page, selection.GetWidget());
    } else if (CViewPage* before = FindViewPage(m_marked)) {
        // The selection left the canvas: its marks go.
        before->GetFolderPage()->ResetAllWidgetsToUnSelectedState();
        RedrawPage(before);
        m_marked = nullptr;
    }
    m_resize.Follow();
}

// The commands set the widgets' flags themselves; the canvas only paints them.
void CScrollViewVorn::FollowSelection() {
    const CCeSelection& selection = m_docVorn.GetApp().GetSelection();
    // A selection on a page not open here leaves the marks as they are.
    if (selection.RefersTo(&m_docVorn) && selection.GetPage()) {
        if (CViewPage* page = FindViewPage(selection.GetPage()))
            Remark(*page);
    }
    m_resize.Follow();
}

// The selected widget, or every member of the selected group, carries the selected flag; the
// marks of the page marked before go.
void CScrollViewVorn::MarkSelected(CViewPage& page, CWidget* widget) {
    CFolderPage* model = page.GetFolderPage();
    // All flags on the page are cleared first, so only the new selection stays marked.
    model->ResetAllWidgetsToUnSelectedState();
    // A group is named by its frame or by one of its members.
    auto* frame = dynamic_cast<CWidgetFrame*>(widget);
    // A group member is resolved to its frame through the model page.
    if (!frame && widget && widget->IsGrouped() == CWidget::GroupMember)
        frame = model->FindIndex(widget);
    if (frame) {
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            if (CWidget* member = frame->GetWidget(m))
                member->SetSelection(true);
        }
    } else if (widget) {
        widget->SetSelection(true);
        widget->SetGrouped(CWidget::GroupSingle);
    }
    Remark(page);
}
