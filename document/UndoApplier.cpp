#include "UndoApplier.h"

#include "AppContext.h"
#include "CarriedLinks.h"
#include "CeBitmap.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Prompt.h"
#include "TraceLog.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace {

using Tab = CDocBase::PropertiesTab;

struct ElementKind {
    int type;
    int opposite;
    Tab tab;
    const char* name;
};

// Every element type: the type that reverses it, the properties tab shown afterwards and
// the name trace lines give the edit.
constexpr ElementKind ElementKinds[] = {
    {101, 103, CDocBase::TabNone, "Button Add"},
    {102, 104, CDocBase::TabNone, "Status Field Add"},
    {103, 101, CDocBase::TabNone, "Button Remove"},
    {104, 102, CDocBase::TabNone, "Status Field Remove"},
    {105, 105, CDocBase::TabLabel, "Button Label"},
    {106, 106, CDocBase::TabLabel, "Button Font Size"},
    {107, 107, CDocBase::TabDimension, "Button Position"},
    {108, 108, CDocBase::TabNone, "Status Field Position"},
    {109, 109, CDocBase::TabDimension, "Button Dimension"},
    {110, 110, CDocBase::TabColour, "Button Colors"},
    {111, 111, CDocBase::TabBitmap, "Button Pressed Bitmap"},
    {112, 112, CDocBase::TabBitmap, "Button Released Bitmap"},
    {113, 113, CDocBase::TabBitmap, "Button Transparency"},
    {151, 152, CDocBase::TabNone, "Panel Add"},
    {152, 151, CDocBase::TabNone, "Panel Remove"},
    {153, 153, CDocBase::TabLabel, "Panel Label"},
    {154, 154, CDocBase::TabLabel, "Panel Font Size"},
    {155, 155, CDocBase::TabDimension, "Panel Position"},
    {156, 156, CDocBase::TabDimension, "Panel Dimension"},
    {157, 157, CDocBase::TabColour, "Panel Colors"},
    {158, 158, CDocBase::TabBitmap, "Panel Bitmap"},
    {160, 160, CDocBase::TabBitmap, "Panel Transparency"},
    {201, 202, CDocBase::TabNone, "Page Add"},
    {202, 201, CDocBase::TabNone, "Page Remove"},
    {203, 203, CDocBase::TabLabel, "Page Name"},
    {204, 204, CDocBase::TabNone, "Page Show Hide"},
    {301, 302, CDocBase::TabNone, "Device Add"},
    {302, 301, CDocBase::TabNone, "Device Remove"},
    {303, 303, CDocBase::TabLabel, "Device Name"},
    {304, 304, CDocBase::TabGeneral, "Version String"},
    {305, 305, CDocBase::TabDeviceSettings, "Timeouts"},
    {306, 306, CDocBase::TabDeviceSettings, "Device Show Hide"},
    {307, 307, CDocBase::TabDeviceSettings, "Device Template"},
    {308, 308, CDocBase::TabGeneral, "Protection"},
    {309, 309, CDocBase::TabRF, "RF"},
    {401, 402, CDocBase::TabNone, "Ungroup"},
    {402, 401, CDocBase::TabNone, "Group"},
    {403, 404, CDocBase::TabNone, "Group Add"},
    {404, 403, CDocBase::TabNone, "Group Remove"},
    {405, 405, CDocBase::TabNone, "Group Move"},
    {406, 408, CDocBase::TabNone, "Objects Add"},
    {407, 407, CDocBase::TabNone, "Objects Move"},
    {408, 406, CDocBase::TabNone, "Objects Remove"},
    {450, 450, CDocBase::TabNone, "Zoom"},
    {500, 500, CDocBase::TabNone, "Z-Order"},
    {551, 551, CDocBase::TabNone, "Move Up"},
    {552, 552, CDocBase::TabNone, "Move Down"},
    {553, 553, CDocBase::TabNone, "Page Drag"},
    {554, 554, CDocBase::TabNone, "Device Drag"},
};

const ElementKind* FindKind(int type) {
    for (const ElementKind& kind : ElementKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

constexpr int StatePressed = 1;
constexpr int StateReleased = 0;

std::string LinkQuestion(const std::string& what) {
    return "There are one or more buttons linked to this " + what +
           "!\nThese links will be removed if you remove this " + what +
           "!\nDo you want to continue?";
}

CFolderDevice* DeviceOf(const CFolderPage* page) {
    return page ? dynamic_cast<CFolderDevice*>(page->GetParentFolder()) : nullptr;
}

int FrameIndex(const CFolderPage& page, const CWidgetFrame* frame) {
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        if (page.GetWidgetFrame(f) == frame)
            return f;
    }
    return -1;
}

std::vector<CWidget*> MembersOf(const CWidgetFrame& frame) {
    std::vector<CWidget*> members;
    for (int m = 0; m < frame.GetNrOfWidgets(); ++m)
        members.push_back(frame.GetWidget(m));
    return members;
}

std::vector<CWidget*> WidgetsOf(const CFolderPage* container) {
    std::vector<CWidget*> widgets;
    for (int w = 0; container && w < container->GetNrOfWidgets(); ++w)
        widgets.push_back(container->GetWidget(w));
    return widgets;
}

// True when every widget stands on the page.
bool AllOnPage(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    return std::all_of(widgets.begin(), widgets.end(),
                       [&page](const CWidget* widget) { return page.GetWidget(widget) >= 0; });
}

// True when no widget is null or stands on the page already.
bool NoneOnPage(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    return std::none_of(widgets.begin(), widgets.end(), [&page](const CWidget* widget) {
        return !widget || page.GetWidget(widget) >= 0;
    });
}

// Takes the widgets out of the page (detaching), back to front so indices stay valid.
void TakeOutWidgets(CFolderPage& page, const std::vector<CWidget*>& widgets) {
    std::vector<int> indices;
    for (const CWidget* widget : widgets)
        indices.push_back(page.GetWidget(widget));
    std::sort(indices.rbegin(), indices.rend());
    for (int index : indices)
        page.RemoveWidget(index, RemoveMode::Detach);
}

// The widgets paired with the indices they are to take, in ascending index order; empty
// when the counts differ or an index could not be reached by inserting in that order.
std::vector<std::pair<int, CWidget*>> InsertionOrder(const CFolderPage& page,
                                                     const std::vector<CWidget*>& widgets,
                                                     const std::vector<int>& indices) {
    std::vector<std::pair<int, CWidget*>> order;
    if (widgets.size() != indices.size())
        return order;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        order.emplace_back(indices[i], widgets[i]);
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    int count = page.GetNrOfWidgets();
    for (const auto& [index, widget] : order) {
        if (index < 0 || index > count++)
            return {};
    }
    return order;
}

void InsertWidgets(CFolderPage& page, const std::vector<std::pair<int, CWidget*>>& order) {
    for (const auto& [index, widget] : order)
        page.InsertElement(index, widget);
}

// A moved or resized group member stretches or shrinks its frame.
void RecalculateFrameOf(CWidget& widget) {
    CFolderPage* page = widget.GetParentFolder();
    if (CWidgetFrame* frame = page ? page->FindIndex(&widget) : nullptr)
        frame->RecalculateFrameCoord();
}

void MoveWidget(CWidget& widget, const CPoint& position) {
    widget.SetPosition(position.x, position.y);
    RecalculateFrameOf(widget);
}

bool IsSet(const CDimension& dimension) {
    return dimension.GetHeight() >= 0 && dimension.GetWidth() >= 0;
}

// The size a widget takes with a restored bitmap: its saved size, or else the image's.
CDimension RestoredDimension(const CDimension& saved, const CCeBitmap* bitmap,
                             const CDimension& current) {
    if (IsSet(saved))
        return saved;
    return bitmap ? bitmap->GetDimension() : current;
}

void SaveTransparency(CUndoRedoElement& opposite, const CWidget& widget) {
    opposite.SetTransparency(widget.GetTransparency());
    opposite.SetTransparentIndex(widget.GetTransparentColorIndex());
}

void RestoreTransparency(const CUndoRedoElement& element, CWidget& widget) {
    widget.SetTransparency(element.GetTransparency());
    widget.SetTransparentColorIndex(element.GetTransparentIndex());
}

// Sets a folder's hidden flag; a change adds or removes the hidden marker of its name.
template <typename Folder> void SetHidden(Folder& folder, bool hidden) {
    if (folder.IsHidden() != hidden)
        folder.SetFolderName(hidden ? folder.SetHiddenFolderName()
                                    : folder.RemoveHiddenFolderName());
    folder.SetHidden(hidden);
}

// Applies the document's zoom factor again to every folder and widget below the folder.
void ReapplyZoom(CFolder& folder) {
    folder.SetDimension(folder.GetDimension());
    if (auto* page = dynamic_cast<CFolderPage*>(&folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w)
            page->GetWidget(w)->ReapplyGeometry();
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
            page->GetWidgetFrame(f)->ReapplyGeometry();
            page->GetWidgetFrame(f)->RecalculateFrameCoord();
        }
    }
    for (int f = 0; f < folder.GetNrOfFolders(); ++f) {
        if (CFolder* sub = folder.GetFolder(f))
            ReapplyZoom(*sub);
    }
}

std::unique_ptr<CUndoRedoElement> MakeOpposite(const CUndoRedoElement& element) {
    auto opposite = std::make_unique<CUndoRedoElement>();
    opposite->SetElementType(CUndoApplier::OppositeType(element.GetElementType()));
    opposite->SetDocBase(element.GetDocBase());
    opposite->SetWidgetButton(element.GetWidgetButton());
    opposite->SetWidgetStatusField(element.GetWidgetStatusField());
    opposite->SetWidgetPanel(element.GetWidgetPanel());
    opposite->SetFolderPage(element.GetFolderPage());
    opposite->SetFolderDevice(element.GetFolderDevice());
    opposite->SetWidgetFrame(element.GetWidgetFrame());
    return opposite;
}

} // namespace

int CUndoApplier::OppositeType(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->opposite : -1;
}

CDocBase::PropertiesTab CUndoApplier::TabOf(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->tab : CDocBase::TabNone;
}

const char* CUndoApplier::StepName(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->name : "Unknown";
}

void CUndoApplier::Run(Direction direction) {
    const int from = direction == Direction::Undo ? CUndoRedo::UndoList : CUndoRedo::RedoList;
    std::unique_ptr<Element> element(m_doc.GetUndoRedo().GetElement(from));
    if (!element)
        return;
    const int type = element->GetElementType();
    if (CFolderPage* page = element->GetFolderPage())
        page->ResetBoundingRect();
    const bool wasModified = m_doc.GetModified();
    if (type != ZoomElement)
        m_doc.SetModified(true);

    std::unique_ptr<Element> opposite = MakeOpposite(*element);
    Outcome outcome = Outcome::Failed;
    try {
        outcome = Apply(*element, *opposite);
    } catch (...) {
        outcome = Outcome::Failed;
    }

    if (outcome == Outcome::Applied) {
        Store(direction, opposite.release());
        Notify(*element);
    } else {
        // The opposite was never stored and holds nothing the model lacks.
        opposite->SetKeepObjects(true);
        opposite.reset();
    }
    if (outcome == Outcome::Declined) {
        // Nothing changed: the element goes back as a new one, the modified state stays.
        m_doc.SetModified(wasModified);
        m_doc.GetUndoRedo().AddElement(element.release(), from, false);
    } else {
        if (outcome == Outcome::Failed)
            TraceFailure(direction, type);
        // An applied element has handed its objects back to the model; a failed one may
        // have done so in part, so neither destroys them.
        element->SetKeepObjects(true);
        element.reset();
    }
    emit m_doc.CommandStatesChanged();
}

void CUndoApplier::Store(Direction direction, Element* opposite) {
    if (direction == Direction::Undo)
        m_doc.GetUndoRedo().AddElement(opposite, CUndoRedo::RedoList);
    else
        m_doc.GetUndoRedo().AddElement(opposite, CUndoRedo::UndoList, true);
}

void CUndoApplier::Notify(const Element& element) {
    CModelObject* object = element.GetFolderPage();
    for (CModelObject* other : {static_cast<CModelObject*>(element.GetFolderDevice()),
                                static_cast<CModelObject*>(element.GetWidgetButton()),
                                static_cast<CModelObject*>(element.GetWidgetPanel()),
                                static_cast<CModelObject*>(element.GetWidgetStatusField())}) {
        if (!object)
            object = other;
    }
    m_doc.UpdateAllViews(element.GetElementType(), object);
    const Tab tab = TabOf(element.GetElementType());
    if (tab != CDocBase::TabNone)
        emit m_doc.PropertiesTabRequested(tab);
}

void CUndoApplier::TraceFailure(Direction direction, int type) const {
    CTraceLog* log = m_doc.GetTraceLog();
    if (!log)
        return;
    const bool undo = direction == Direction::Undo;
    log->WriteError(
        std::string(undo ? "CDocBase::OnEditUndo (Undo " : "CDocBase::OnEditRedo (Redo ") +
        StepName(type) + " failed)");
}

bool CUndoApplier::ConfirmLinkRemoval(const char* what) const {
    return m_doc.GetApp().GetPrompt().Ask(LinkQuestion(what), "", CPrompt::Buttons::YesNo,
                                          CPrompt::Icon::Warning) == CPrompt::Answer::Yes;
}

CUndoApplier::Outcome CUndoApplier::Apply(Element& element, Element& opposite) {
    auto done = [](bool ok) { return ok ? Outcome::Applied : Outcome::Failed; };
    const int type = element.GetElementType();
    switch (type) {
    case 101:
        return RemoveWidget(element, opposite, element.GetWidgetButton());
    case 102:
        return RemoveWidget(element, opposite, element.GetWidgetStatusField());
    case 151:
        return RemoveWidget(element, opposite, element.GetWidgetPanel());
    case 103:
        return done(InsertWidget(element, element.GetWidgetButton()));
    case 104:
        return done(InsertWidget(element, element.GetWidgetStatusField()));
    case 152:
        return done(InsertWidget(element, element.GetWidgetPanel()));
    case 105:
    case 106:
    case 107:
    case 109:
    case 110:
    case 111:
    case 112:
    case 113:
        return done(ApplyButtonValue(type, element, opposite));
    case 108:
        return done(ApplyStatusFieldPosition(element, opposite));
    case 153:
    case 154:
    case 155:
    case 156:
    case 157:
    case 158:
    case 160:
        return done(ApplyPanelValue(type, element, opposite));
    case 201:
        return RemovePage(element, opposite);
    case 202:
        return done(InsertPage(element));
    case 203:
    case 204:
        return done(ApplyPageValue(type, element, opposite));
    case 301:
        return RemoveDevice(element, opposite);
    case 302:
        return done(InsertDevice(element));
    case 303:
    case 306:
    case 307:
    case 309:
        return done(ApplyDeviceValue(type, element, opposite));
    case 304:
    case 305:
        return done(ApplySystemValue(type, element, opposite));
    case 308:
        // The protection option lives outside the model; the record only refreshes views.
        return Outcome::Applied;
    case 401:
        return done(Regroup(element));
    case 402:
        return done(Ungroup(element, opposite));
    case 403:
        return RemoveGroup(element, opposite);
    case 404:
        return done(InsertGroup(element));
    case 405:
        return done(ApplyGroupPositions(element, opposite));
    case 406:
        return RemoveObjects(element, opposite);
    case 407:
        return done(ApplyObjectPositions(element, opposite));
    case 408:
        return done(InsertObjects(element, opposite));
    case ZoomElement:
        return done(ApplyZoom(element, opposite));
    case CUndoRedo::ZOrderElement:
        return done(ApplyWidgetOrder(element, opposite));
    case 551:
    case 552:
        return done(element.GetFolderPage() ? MovePage(element, opposite)
                                            : MoveDevice(element, opposite));
    case 553:
        return done(MovePage(element, opposite));
    case 554:
        return done(MoveDevice(element, opposite));
    default:
        return Outcome::Failed;
    }
}

// ---- Widgets on a page ----

// The widget leaves its page into the opposite element, which holds it from now on; the
// aliases it carries stop counting until it comes back.
CUndoApplier::Outcome CUndoApplier::RemoveWidget(Element& element, Element& opposite,
                                                 CWidget* widget) {
    CFolderPage* page = element.GetFolderPage();
    if (!widget || !page)
        return Outcome::Failed;
    const int index = page->GetWidget(widget);
    // A group member leaves only with its whole group (403, 406).
    if (index < 0 || page->FindIndex(widget))
        return Outcome::Failed;
    if (!ClearLinksOfButtons(*page, {widget}))
        return Outcome::Declined;
    opposite.SetWidgetIndex(index);
    page->RemoveWidget(index, RemoveMode::Detach);
    CCarriedLinks::Suspend(widget);
    return Outcome::Applied;
}

bool CUndoApplier::InsertWidget(Element& element, CWidget* widget) {
    CFolderPage* page = element.GetFolderPage();
    const int index = element.GetWidgetIndex();
    if (!widget || !page || page->GetWidget(widget) >= 0 || index < 0 ||
        index > page->GetNrOfWidgets())
        return false;
    page->InsertElement(index, widget);
    CCarriedLinks::Resume(widget, &m_doc);
    return true;
}

bool CUndoApplier::ClearLinksOfButtons(CFolderPage& page, const std::vector<CWidget*>& widgets) {
    std::vector<CWidgetButton*> linked;
    for (CWidget* widget : widgets) {
        auto* button = dynamic_cast<CWidgetButton*>(widget);
        if (button && button->IsLinked() > 0)
            linked.push_back(button);
    }
    if (linked.empty())
        return true;
    if (!ConfirmLinkRemoval("button"))
        return false;
    for (CWidgetButton* button : linked)
        button->ClearLinks(DeviceOf(&page), &page);
    return true;
}

int CUndoApplier::PoolBitmap(const CCeBitmap* saved, bool& bOk) {
    bOk = true;
    if (!saved)
        return -1;
    const int index = m_doc.SetBitmap(saved);
    bOk = index >= 0;
    return index;
}

bool CUndoApplier::ApplyButtonValue(int type, Element& element, Element& opposite) {
    CWidgetButton* button = element.GetWidgetButton();
    if (!button)
        return false;
    switch (type) {
    case 105:
        opposite.SetButtonLabel(button->GetLabel());
        button->SetLabel(element.GetButtonLabel());
        return true;
    case 106:
        opposite.SetButtonFontSize(button->GetFontSize());
        return button->SetFontSize(element.GetButtonFontSize());
    case 107:
        opposite.SetButtonPosition(button->GetPosition());
        MoveWidget(*button, element.GetButtonPosition());
        return true;
    case 109:
        if (!IsSet(element.GetButtonDimension()))
            return false;
        opposite.SetButtonDimension(button->GetDimension());
        button->SetDimension(element.GetButtonDimension());
        RecalculateFrameOf(*button);
        return true;
    case 110: {
        const bool pressed = element.IsPressedState();
        const int state = pressed ? StatePressed : StateReleased;
        opposite.SetButtonColors(button->GetColorText(state), button->GetColor(state), pressed);
        button->SetColorText(state, element.GetButtonTextColor(pressed));
        button->SetColor(state, element.GetButtonColor(pressed));
        return true;
    }
    case 111:
    case 112:
        return ApplyButtonBitmap(element, opposite, *button, type == 111);
    case 113:
        SaveTransparency(opposite, *button);
        RestoreTransparency(element, *button);
        return true;
    default:
        return false;
    }
}

// The image of the state goes back into the document's pool (shared with an equal image or
// pooled anew); the one the button used until now is given back.
bool CUndoApplier::ApplyButtonBitmap(Element& element, Element& opposite, CWidgetButton& button,
                                     bool bPressed) {
    const int state = bPressed ? StatePressed : StateReleased;
    opposite.SetButtonBitmap(m_doc.GetBitmap(button.GetBitmap(state)), bPressed);
    opposite.SetButtonDimension(button.GetDimension());
    SaveTransparency(opposite, button);

    const CCeBitmap* saved = element.GetButtonBitmap(bPressed);
    bool ok = true;
    const int index = PoolBitmap(saved, ok);
    if (!ok)
        return false;
    const CDimension dimension =
        RestoredDimension(element.GetButtonDimension(), saved, button.GetDimension());
    const int previous = button.GetBitmap(state);
    button.SetBitmap(state, index, dimension);
    button.SetDimension(dimension);
    if (previous != -1)
        m_doc.RemoveBitmap(previous);
    RestoreTransparency(element, button);
    RecalculateFrameOf(button);
    return true;
}

bool CUndoApplier::ApplyStatusFieldPosition(Element& element, Element& opposite) {
    CWidgetStatusField* field = element.GetWidgetStatusField();
    if (!field)
        return false;
    opposite.SetStatusFieldPosition(field->GetPosition());
    MoveWidget(*field, element.GetStatusFieldPosition());
    return true;
}

bool CUndoApplier::ApplyPanelValue(int type, Element& element, Element& opposite) {
    CWidgetPanel* panel = element.GetWidgetPanel();
    if (!panel)
        return false;
    switch (type) {
    case 153:
        opposite.SetPanelLabel(panel->GetLabel());
        panel->SetLabel(element.GetPanelLabel());
        return true;
    case 154:
        opposite.SetPanelFontSize(panel->GetFontSize());
        return panel->SetFontSize(element.GetPanelFontSize());
    case 155:
        opposite.SetPanelPosition(panel->GetPosition());
        MoveWidget(*panel, element.GetPanelPosition());
        return true;
    case 156:
        if (!IsSet(element.GetPanelDimension()))
            return false;
        opposite.SetPanelDimension(panel->GetDimension());
        panel->SetDimension(element.GetPanelDimension());
        RecalculateFrameOf(*panel);
        return true;
    case 157:
        opposite.SetPanelColors(panel->GetColorText(), panel->GetColor());
        panel->SetColorText(element.GetPanelTextColor());
        panel->SetColor(element.GetPanelColor());
        return true;
    case 158:
        return ApplyPanelBitmap(element, opposite, *panel);
    case 160:
        SaveTransparency(opposite, *panel);
        RestoreTransparency(element, *panel);
        return true;
    default:
        return false;
    }
}

bool CUndoApplier::ApplyPanelBitmap(Element& element, Element& opposite, CWidgetPanel& panel) {
    opposite.SetPanelBitmap(m_doc.GetBitmap(panel.GetBitmap()));
    opposite.SetPanelDimension(panel.GetDimension());
    SaveTransparency(opposite, panel);

    const CCeBitmap* saved = element.GetPanelBitmap();
    bool ok = true;
    const int index = PoolBitmap(saved, ok);
    if (!ok)
        return false;
    const int previous = panel.GetBitmap();
    panel.SetBitmap(index,
                    RestoredDimension(element.GetPanelDimension(), saved, panel.GetDimension()));
    if (previous != -1)
        m_doc.RemoveBitmap(previous);
    RestoreTransparency(element, panel);
    RecalculateFrameOf(panel);
    return true;
}

// ---- Pages and devices ----

CUndoApplier::Outcome CUndoApplier::RemovePage(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CFolderDevice* device = DeviceOf(page);
    const int index = device ? device->GetFolderSet().GetFolderIndex(page) : -1;
    if (index < 0)
        return Outcome::Failed;
    if (page->IsLinked() > 0) {
        if (!ConfirmLinkRemoval("page"))
            return Outcome::Declined;
        page->ClearLinks(device);
    }
    opposite.SetFolderDevice(device);
    opposite.SetFolderIndex(index);
    device->RemoveFolder(index);
    CCarriedLinks::Suspend(page);
    return Outcome::Applied;
}

bool CUndoApplier::InsertPage(Element& element) {
    CFolderPage* page = element.GetFolderPage();
    CFolderDevice* device = element.GetFolderDevice();
    const int index = element.GetFolderIndex();
    if (!page || !device || device->GetFolderSet().GetFolderIndex(page) >= 0 || index < 0 ||
        index > device->GetNrOfFolders())
        return false;
    device->InserFolderAt(index, page, true);
    CCarriedLinks::Resume(page, &m_doc);
    return true;
}

bool CUndoApplier::ApplyPageValue(int type, Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    if (!page)
        return false;
    if (type == 203) {
        opposite.SetFolderPageName(page->GetFolderName());
        page->SetFolderName(element.GetFolderPageName());
    } else {
        opposite.SetFolderPageShowHide(page->IsHidden());
        SetHidden(*page, element.GetFolderPageShowHide());
    }
    return true;
}

CUndoApplier::Outcome CUndoApplier::RemoveDevice(Element& element, Element& opposite) {
    CFolderDevice* device = element.GetFolderDevice();
    const int index = m_doc.GetFolderSet().GetFolderIndex(device);
    if (index < 0)
        return Outcome::Failed;
    if (device->IsLinked() > 0) {
        if (!ConfirmLinkRemoval("device"))
            return Outcome::Declined;
        device->ClearLinks();
    }
    opposite.SetFolderIndex(index);
    m_doc.RemoveFolder(index, RemoveMode::Detach);
    CCarriedLinks::Suspend(device);
    return Outcome::Applied;
}

bool CUndoApplier::InsertDevice(Element& element) {
    CFolderDevice* device = element.GetFolderDevice();
    const int index = element.GetFolderIndex();
    if (!device || m_doc.GetFolderSet().GetFolderIndex(device) >= 0 || index < 0 ||
        index > m_doc.GetNrOfFolders())
        return false;
    // The device kept its hard keys while it was away.
    m_doc.InserFolderAt(index, device, true);
    CCarriedLinks::Resume(device, &m_doc);
    return true;
}

bool CUndoApplier::ApplyDeviceValue(int type, Element& element, Element& opposite) {
    CFolderDevice* device = element.GetFolderDevice();
    if (!device)
        return false;
    switch (type) {
    case 303:
        opposite.SetFolderDeviceName(device->GetFolderName());
        device->SetFolderName(element.GetFolderDeviceName());
        return true;
    case 306:
        opposite.SetFolderDeviceShowHide(device->IsHidden());
        SetHidden(*device, element.GetFolderDeviceShowHide());
        return true;
    case 307:
        opposite.SetDeviceTemplate(device->GetDeviceTemplate());
        device->SetDeviceTemplate(element.GetDeviceTemplate());
        return true;
    case 309: {
        CExtendedData data = device->GetExtendedData();
        opposite.SetDeviceRF(data.GetChannelId(), data.GetExtenderId());
        data.SetChannelId(element.GetDeviceRFChannel());
        data.SetExtenderId(element.GetDeviceRFExtender());
        device->SetExtendedData(data);
        return true;
    }
    default:
        return false;
    }
}

// The system properties hand out copies: change a copy and store it back.
bool CUndoApplier::ApplySystemValue(int type, Element& element, Element& opposite) {
    CSysPropsQM140& properties = m_doc.GetSystemProperties();
    if (type == 304) {
        CCFSegHeader header = properties.GetCCFSegHeader();
        opposite.SetCFSegHeaderVersionString(header.GetVersionString());
        header.GetVersionString(element.GetCFSegHeaderVersionString());
        properties.SetCCFSegHeader(header);
        return true;
    }
    CCFSettings settings = properties.GetCCFSettings();
    opposite.SetCFSettingLCDTimeout(settings.GetLCDTimeOut());
    opposite.SetCFSettingLCDBacklightTimeout(settings.GetBackLightTimeOut());
    settings.SetLCDTimeOut(element.GetCFSettingLCDTimeout());
    settings.SetBackLightTimeOut(element.GetCFSettingLCDBacklightTimeout());
    properties.SetCCFSettings(settings);
    return true;
}

// A page goes back to the device and place it had; the opposite records where it is now.
bool CUndoApplier::MovePage(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CFolderDevice* target = element.GetFolderDevice();
    CFolderDevice* current = DeviceOf(page);
    const int from = current ? current->GetFolderSet().GetFolderIndex(page) : -1;
    if (!target || from < 0)
        return false;
    const int index = element.GetFolderIndex();
    const int count = target->GetNrOfFolders() - (target == current ? 1 : 0);
    if (index < 0 || index > count)
        return false;
    opposite.SetFolderDevice(current);
    opposite.SetFolderIndex(from);
    current->RemoveFolder(from);
    target->InserFolderAt(index, page, true);
    return true;
}

bool CUndoApplier::MoveDevice(Element& element, Element& opposite) {
    CFolderDevice* device = element.GetFolderDevice();
    const int from = m_doc.GetFolderSet().GetFolderIndex(device);
    const int index = element.GetFolderIndex();
    if (from < 0 || index < 0 || index >= m_doc.GetNrOfFolders())
        return false;
    opposite.SetFolderIndex(from);
    m_doc.RemoveFolder(from, RemoveMode::Detach);
    m_doc.InserFolderAt(index, device, true);
    return true;
}

// ---- Groups and several objects ----

// The frame an ungroup took out goes back to the page with the same members.
bool CUndoApplier::Regroup(Element& element) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) >= 0)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    const bool free = std::all_of(members.begin(), members.end(), [page](const CWidget* member) {
        return member && page->GetWidget(member) >= 0 && !page->FindIndex(member);
    });
    if (!free)
        return false;
    page->AddWidgetFrame(frame);
    for (CWidget* member : members)
        member->SetGrouped(CWidget::GroupMember);
    frame->RecalculateFrameCoord();
    return true;
}

// The frame leaves the page's frame list into the opposite element; its members stay.
bool CUndoApplier::Ungroup(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    if (!page)
        return false;
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!frame) {
        // A recorder may name the group by its first member.
        CWidget* first = element.GetWidgetButton();
        if (!first)
            first = element.GetWidgetPanel();
        if (!first)
            first = element.GetWidgetStatusField();
        frame = page->FindIndex(first);
    }
    if (!frame || !page->DeleteFromGroup(frame))
        return false;
    opposite.SetWidgetFrame(frame);
    return true;
}

CUndoApplier::Outcome CUndoApplier::RemoveGroup(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) < 0)
        return Outcome::Failed;
    const std::vector<CWidget*> members = MembersOf(*frame);
    if (!AllOnPage(*page, members))
        return Outcome::Failed;
    if (!ClearLinksOfButtons(*page, members))
        return Outcome::Declined;
    std::vector<int> indices;
    for (const CWidget* member : members)
        indices.push_back(page->GetWidget(member));
    opposite.SetObjectIndices(indices);
    TakeOutWidgets(*page, members);
    page->DeleteWidgetFrame(FrameIndex(*page, frame));
    CCarriedLinks::Suspend(frame);
    return Outcome::Applied;
}

bool CUndoApplier::InsertGroup(Element& element) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) >= 0)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    if (!NoneOnPage(*page, members))
        return false;
    const auto order = InsertionOrder(*page, members, element.GetObjectIndices());
    if (order.empty())
        return false;
    InsertWidgets(*page, order);
    page->AddWidgetFrame(frame);
    CCarriedLinks::Resume(frame, &m_doc);
    frame->RecalculateFrameCoord();
    return true;
}

bool CUndoApplier::ApplyGroupPositions(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) < 0)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    const std::vector<CPoint>& positions = element.GetObjectPositions();
    if (positions.size() != members.size() || !AllOnPage(*page, members))
        return false;
    std::vector<CPoint> current;
    for (std::size_t m = 0; m < members.size(); ++m) {
        current.push_back(members[m]->GetPosition());
        members[m]->SetPosition(positions[m].x, positions[m].y);
    }
    opposite.SetObjectPositions(current);
    frame->RecalculateFrameCoord();
    return true;
}

// The objects go into the opposite's container. Frames whose members all leave go with
// them; a frame that would lose only some of its members makes the element invalid.
CUndoApplier::Outcome CUndoApplier::RemoveObjects(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    const std::vector<CWidget*> widgets = WidgetsOf(element.GetContainer());
    if (!page || widgets.empty() || !AllOnPage(*page, widgets))
        return Outcome::Failed;
    std::vector<CWidgetFrame*> frames;
    for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
        CWidgetFrame* frame = page->GetWidgetFrame(f);
        const std::vector<CWidget*> members = MembersOf(*frame);
        const auto leaving = std::count_if(members.begin(), members.end(), [&](CWidget* member) {
            return std::find(widgets.begin(), widgets.end(), member) != widgets.end();
        });
        if (leaving > 0 && leaving < static_cast<long>(members.size()))
            return Outcome::Failed;
        if (leaving > 0)
            frames.push_back(frame);
    }
    if (!ClearLinksOfButtons(*page, widgets))
        return Outcome::Declined;

    std::vector<int> indices;
    for (CWidget* widget : widgets) {
        indices.push_back(page->GetWidget(widget));
        opposite.AddContainerWidget(widget);
    }
    opposite.SetObjectIndices(indices);
    for (CWidgetFrame* frame : frames) {
        page->DeleteWidgetFrame(FrameIndex(*page, frame));
        opposite.AddContainerFrame(frame);
    }
    TakeOutWidgets(*page, widgets);
    for (CWidget* widget : widgets)
        CCarriedLinks::Suspend(widget);
    return Outcome::Applied;
}

bool CUndoApplier::ApplyObjectPositions(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    const std::vector<CWidget*> widgets = WidgetsOf(element.GetContainer());
    const std::vector<CPoint>& positions = element.GetObjectPositions();
    if (!page || widgets.empty() || positions.size() != widgets.size() ||
        !AllOnPage(*page, widgets))
        return false;
    std::vector<CPoint> current;
    for (std::size_t w = 0; w < widgets.size(); ++w) {
        current.push_back(widgets[w]->GetPosition());
        opposite.AddContainerWidget(widgets[w]);
        MoveWidget(*widgets[w], positions[w]);
    }
    opposite.SetObjectPositions(current);
    return true;
}

bool CUndoApplier::InsertObjects(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CFolderPage* container = element.GetContainer();
    const std::vector<CWidget*> widgets = WidgetsOf(container);
    if (!page || widgets.empty() || !NoneOnPage(*page, widgets))
        return false;
    const auto order = InsertionOrder(*page, widgets, element.GetObjectIndices());
    if (order.empty())
        return false;
    InsertWidgets(*page, order);
    while (container->GetNrOfWidgetFrames() > 0) {
        CWidgetFrame* frame = container->GetWidgetFrame(0);
        container->DeleteWidgetFrame(0);
        page->AddWidgetFrame(frame);
        frame->RecalculateFrameCoord();
    }
    for (CWidget* widget : widgets) {
        CCarriedLinks::Resume(widget, &m_doc);
        opposite.AddContainerWidget(widget);
    }
    return true;
}

// ---- The whole configuration ----

bool CUndoApplier::ApplyZoom(Element& element, Element& opposite) {
    opposite.SetZoomFactor(m_doc.GetZoomFactor());
    if (!m_doc.SetZoomFactor(element.GetZoomFactor()))
        return false;
    for (int f = 0; f < m_doc.GetNrOfFolders(); ++f) {
        if (CFolder* folder = m_doc.GetFolder(f))
            ReapplyZoom(*folder);
    }
    return true;
}

// The saved order must hold exactly the page's widgets, each once.
bool CUndoApplier::ApplyWidgetOrder(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    const CWidgetSet& order = element.GetWidgetOrder();
    if (!page || order.GetNrOfWidgets() != page->GetNrOfWidgets())
        return false;
    for (int w = 0; w < order.GetNrOfWidgets(); ++w) {
        const CWidget* widget = order.GetWidget(w);
        if (page->GetWidget(widget) < 0 || order.GetWidgetIndex(widget) != w)
            return false;
    }
    opposite.SetWidgetOrder(page->GetWidgetSet());
    page->SetWidgetSet(order);
    return true;
}

// ---- The Edit menu's commands ----

void CDocBase::OnEditUndo() {
    Trace("CDocBase::OnEditUndo");
    CUndoApplier(*this).Run(CUndoApplier::Direction::Undo);
}

void CDocBase::OnEditRedo() {
    Trace("CDocBase::OnEditRedo");
    CUndoApplier(*this).Run(CUndoApplier::Direction::Redo);
}
