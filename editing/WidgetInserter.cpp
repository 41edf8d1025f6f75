/*
 * Makes new buttons and panels for the Insert menu and puts them at the front of a page with an
 * undo record. A button is either copied from the application's default button, as a paste into
 * this document would copy it, or built from a built-in look with bitmaps pooled in the document.
 * Place then puts the button at a free spot found from the page's last insert rectangle, converts
 * that spot to model coordinates and updates the rectangle. A panel keeps the top-left corner and
 * a built-in size. Both lose their label on overview pages and join the page through Append, which
 * records undo type 101 or 151 and selects the widget.
 */
#include "WidgetInserter.h"

#include "AppContext.h"
#include "BuiltInBitmaps.h"
#include "CeBitmap.h"
#include "ClipboardCopyContext.h"
#include "ClipboardWidgetCopier.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "FreePlace.h"
#include "PageRules.h"
#include "Registry.h"
#include "UndoLinkGuard.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "ZoomGeometry.h"

namespace {

constexpr const char* NewLabel = "New";
constexpr const char* FontSizeSetting = "Label-Font Size";

// The grey of a new button's released face.
constexpr ColorRef ReleasedColor = MakeColor(170, 170, 170);
constexpr ColorRef Black = MakeColor(0, 0, 0);
constexpr ColorRef White = MakeColor(255, 255, 255);

// The first model coordinate shown at or after a display coordinate: converting back by
// truncation alone could move a widget onto the neighbour it was placed one pixel away from.
std::int32_t ModelAtOrAfter(std::int32_t display, float zoom) {
    // Conversions may round differently each way. For example, if ToModel gives 6 for display 10
    // and ToDisplay(6) gives 9, the loop steps on to 7 so the widget is not shown left of or above
    // the spot that was found.
    std::int32_t model = CZoomGeometry::ToModel(display, zoom);
    while (CZoomGeometry::ToDisplay(model, zoom) < display)
        ++model;
    return model;
}

bool AllowsInsert(int kind) {
    return (kind >= CCeSelection::Button && kind <= CCeSelection::Caption) ||
           (kind >= CCeSelection::Group && kind <= CCeSelection::PageOverviewPage) || kind == 101 ||
           kind == CCeSelection::TreeSystemPage;
}

} // namespace

bool CWidgetInserter::CanInsert() const {
    const CCeSelection& selection = m_document.GetApp().GetSelection();
    // The selection must both refer to this document and name a page. The kinds are checked as
    // ranges of CCeSelection, so their order matters.
    return selection.RefersTo(&m_document) && selection.GetPage() &&
           AllowsInsert(selection.GetKind());
}

std::vector<CRect> CWidgetInserter::WidgetRects(const CFolderPage& page) {
    std::vector<CRect> rects;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        // Null entries are skipped, so the list can be shorter than the widget count.
        if (const CWidget* widget = page.GetWidget(w))
            rects.push_back(widget->GetDisplayRect());
    }
    return rects;
}

CWidgetButton* CWidgetInserter::InsertButton(CFolderPage& page) {
    m_document.Trace("CScrollViewVorn::OnInsertButton");
    // A page of another document is refused before the room check, which may prompt the user.
    if (page.GetDocument() != &m_document ||
        !CPageRules::HasRoom(page, 1, m_document.GetApp().GetPrompt()))
        return nullptr;
    CWidgetButton* button = NewButton(page);
    if (CPageRules::IsOverviewPage(page))
        button->SetLabel("");
    // The button is placed before it joins the page, so the rectangles WidgetRects collects inside
    // Place do not yet include the button itself.
    Place(page, *button);
    Append(page, button, 101);
    return button;
}

CWidgetPanel* CWidgetInserter::InsertPanel(CFolderPage& page) {
    m_document.Trace("CScrollViewVorn::OnInsertPanel");
    if (page.GetDocument() != &m_document ||
        !CPageRules::HasRoom(page, 1, m_document.GetApp().GetPrompt()))
        return nullptr;
    // A panel is not passed through Place; NewPanel already sets its position to 0, 0.
    CWidgetPanel* panel = NewPanel();
    if (CPageRules::IsOverviewPage(page))
        panel->SetLabel("");
    Append(page, panel, 151);
    return panel;
}

// The widget goes to the front of the page and becomes the only selected object.
void CWidgetInserter::Append(CFolderPage& page, CWidget* widget, int undoType) {
    auto* button = dynamic_cast<CWidgetButton*>(widget);
    auto* panel = dynamic_cast<CWidgetPanel*>(widget);
    CDocumentEdit(m_document)
        .Record(
            undoType,
            [&](CUndoRedoElement& e) {
                e.SetWidgetButton(button);
                e.SetWidgetPanel(panel);
                e.SetFolderPage(&page);
            },
            [&] {
                page.AddWidget(widget);
                widget->ReapplyGeometry();
                CWidgetSelector(m_document).SelectWidget(page, widget);
            });
}

void CWidgetInserter::Place(CFolderPage& page, CWidgetButton& button) const {
    const CDimension size = button.GetDimension(true);
    CPoint at = CFreePlace::Find(page.GetDimension(true), size, page.GetLastInsertRect(),
                                 WidgetRects(page));
    // A negative coordinate from the search puts the button at the top-left corner.
    if (at.x < 0 || at.y < 0)
        at = CPoint{};
    const float zoom = m_document.GetZoomFactor();
    button.SetPosition(ModelAtOrAfter(at.x, zoom), ModelAtOrAfter(at.y, zoom));
    const CPoint placed = button.GetPosition(true);
    // The next search starts right of this button. For example, a button placed at (40, 20) and 30
    // wide leaves {0, 0, 70, 20}.
    page.SetLastInsertRect({0, 0, placed.x + button.GetDimension(true).GetWidth(), placed.y});
}

CWidgetButton* CWidgetInserter::NewButton(const CFolderPage& page) const {
    const CWidgetButton* model = m_document.GetApp().GetDefaultButton();
    return model ? ButtonFromDefault(*model, page) : BuiltInButton();
}

// A copy of the default button's look, label and actions, as a paste into this document
// would make it: it brings its own pictures, and links or jumps it may carry are left out.
CWidgetButton* CWidgetInserter::ButtonFromDefault(const CWidgetButton& model,
                                                  const CFolderPage& page) const {
    CClipboardCopyContext context;
    context.from = model.GetDocument();
    context.to = &m_document;
    context.paste = true;
    context.targetDevice = CUndoLinkGuard::DeviceOf(&page);
    // The copy is made as a paste from the model's document into this one, for the target page's
    // device.
    CWidgetButton* button = CClipboardWidgetCopier::CopyButton(model, context);
    // Whatever type, grouping and font size the default button had, the copy becomes a free user
    // button with size 8; the registry font size is not consulted here.
    button->SetButtonType(CWidgetButton::UserButton);
    button->SetWidgetType(CWidget::TypeButton);
    button->SetFontSize(DefaultFontSize);
    button->SetGrouped(CWidget::GroupFree);
    return button;
}

CWidgetButton* CWidgetInserter::BuiltInButton() const {
    auto* button = new CWidgetButton;
    // The document first: the bitmaps are pooled in it and the geometry zoomed by it.
    button->SetDocument(&m_document);
    button->SetLabel(NewLabel);
    button->SetButtonType(CWidgetButton::UserButton);
    button->SetWidgetType(CWidget::TypeButton);
    button->SetDimension(10, 10);
    button->SetFontSize(LabelFontSize());
    const int released = PoolBuiltIn(CBuiltInBitmaps::ButtonReleased);
    // A missing built-in picture leaves that face without a bitmap, and its colours are still set.
    if (released != -1)
        button->SetBitmap(0, released, m_document.GetBitmapDimension(released));
    button->SetColor(0, ReleasedColor);
    button->SetColorText(0, Black);
    const int pressed = PoolBuiltIn(CBuiltInBitmaps::ButtonPressed);
    if (pressed != -1)
        button->SetBitmap(1, pressed, m_document.GetBitmapDimension(pressed));
    button->SetColor(1, Black);
    button->SetColorText(1, White);
    return button;
}

CWidgetPanel* CWidgetInserter::NewPanel() const {
    auto* panel = new CWidgetPanel;
    panel->SetDocument(&m_document);
    panel->SetLabel(NewLabel);
    panel->SetWidgetType(CWidget::TypePanel);
    panel->SetDimension(10, 10);
    panel->SetFontSize(LabelFontSize());
    const CDimension size = CBuiltInBitmaps::Dimension(CBuiltInBitmaps::PanelSize);
    // The built-in panel size replaces 10 by 10 only when both of its sides are positive.
    if (size.GetWidth() > 0 && size.GetHeight() > 0)
        panel->SetDimension(size);
    panel->SetPosition(0, 0);
    panel->SetColor(White);
    panel->SetColorText(Black);
    return panel;
}

int CWidgetInserter::PoolBuiltIn(int id) const {
    const std::unique_ptr<CCeBitmap> bitmap = CBuiltInBitmaps::Bitmap(id);
    // Answers -1 when no built-in bitmap exists, otherwise the value SetBitmap gives, which
    // callers then pass as the bitmap index.
    return bitmap ? m_document.SetBitmap(bitmap.get()) : -1;
}

int CWidgetInserter::LabelFontSize() const {
    const CRegistry* registry = m_document.GetApp().GetRegistry();
    if (!registry || !registry->HasRegistryValue(FontSizeSetting))
        return DefaultFontSize;
    const int size = registry->GetRegistryValue(FontSizeSetting);
    // A stored size of zero or less falls back to 8.
    return size > 0 ? size : DefaultFontSize;
}
