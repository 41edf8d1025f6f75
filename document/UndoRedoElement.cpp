/*
 * Keeps the saved state of one undoable edit and decides, when the element dies, which objects it
 * held may be destroyed. Setters copy values into the element's own value holders and bitmap pool,
 * and getters read them back from there. The destructor asks MayDestroyHeldObjects, then
 * DestroyHeldObjects deletes only what IsDisposable allows, before the widget order and container
 * are emptied without destroying anything. ReturnFrames puts frames back at the places noted when
 * they were removed.
 */
#include "UndoRedoElement.h"

#include "CeBitmap.h"
#include "DocBase.h"
#include "TreeLineage.h"
#include "WidgetFrame.h"

#include <algorithm>

namespace {

constexpr int StateReleased = 0;
constexpr int StatePressed = 1;

// Maps the flag to the state index used by the button's per-state colours and by m_buttonBitmaps:
// false gives 0, true gives 1.
int StateOf(bool bPressed) {
    return bPressed ? StatePressed : StateReleased;
}

} // namespace

CUndoRedoElement::~CUndoRedoElement() {
    // Destruction runs while the container still lists its objects; DestroyContainerObjects
    // empties it, so ReleaseContainer then finds nothing left.
    if (MayDestroyHeldObjects())
        DestroyHeldObjects();
    // The widget order and the container only refer to widgets of the tree (or to objects
    // that were just destroyed above): their lists must not destroy anything.
    ClearWidgetOrder();
    ReleaseContainer();
}

void CUndoRedoElement::SetButtonFontSize(std::int32_t size) {
    m_button.SetFontSize(size);
}

void CUndoRedoElement::SetButtonPosition(const CPoint& position) {
    m_button.SetPosition(position.x, position.y);
}

void CUndoRedoElement::SetButtonColors(ColorRef text, ColorRef background, bool bPressed) {
    m_button.SetColorText(StateOf(bPressed), text);
    m_button.SetColor(StateOf(bPressed), background);
    m_bPressed = bPressed;
}

ColorRef CUndoRedoElement::GetButtonTextColor(bool bPressed) const {
    return m_button.GetColorText(StateOf(bPressed));
}

ColorRef CUndoRedoElement::GetButtonColor(bool bPressed) const {
    return m_button.GetColor(StateOf(bPressed));
}

// Replaces one pool entry: the previous index (-1 for none) is removed first, then the new image
// is added and its index returned, or -1 for a null image. Example: a slot holding 3 set to null
// removes entry 3 and becomes -1.
int CUndoRedoElement::KeepBitmap(const CCeBitmap* bitmap, int previous) {
    if (previous != -1)
        m_bitmaps.RemoveBitmap(previous);
    return bitmap ? m_bitmaps.AddBitmap(bitmap) : -1;
}

void CUndoRedoElement::SetButtonBitmap(const CCeBitmap* bitmap, bool bPressed) {
    // A reference into the array, so the index KeepBitmap returns is written straight back into
    // this state's slot.
    int& slot = m_buttonBitmaps[static_cast<std::size_t>(StateOf(bPressed))];
    slot = KeepBitmap(bitmap, slot);
    m_bPressed = bPressed;
}

const CCeBitmap* CUndoRedoElement::GetButtonBitmap(bool bPressed) const {
    return m_bitmaps.GetBitmap(m_buttonBitmaps[static_cast<std::size_t>(StateOf(bPressed))]);
}

void CUndoRedoElement::SetStatusFieldPosition(const CPoint& position) {
    m_statusField.SetPosition(position.x, position.y);
}

void CUndoRedoElement::SetPanelFontSize(std::int32_t size) {
    m_panel.SetFontSize(size);
}

void CUndoRedoElement::SetPanelPosition(const CPoint& position) {
    m_panel.SetPosition(position.x, position.y);
}

void CUndoRedoElement::SetPanelColors(ColorRef text, ColorRef background) {
    m_panel.SetColorText(text);
    m_panel.SetColor(background);
}

void CUndoRedoElement::SetPanelBitmap(const CCeBitmap* bitmap) {
    m_nPanelBitmap = KeepBitmap(bitmap, m_nPanelBitmap);
}

void CUndoRedoElement::SetDeviceRF(CChannelID channel, CExtenderID extender) {
    // Read, modify, write back: only the channel and extender change, and the other saved extended
    // values stay.
    CExtendedData data = m_device.GetExtendedData();
    data.SetChannelId(channel);
    data.SetExtenderId(extender);
    m_device.SetExtendedData(data);
}

void CUndoRedoElement::SetDeviceCodeSet(const CExtendedData& data) {
    // Only the device, brand and code set IDs come from the argument; the saved channel and
    // extender are kept.
    CExtendedData kept = m_device.GetExtendedData();
    kept.SetDeviceId(data.GetDeviceId());
    kept.SetBrandId(data.GetBrandId());
    kept.SetCodeSetId(data.GetCodeSetId());
    m_device.SetExtendedData(kept);
}

void CUndoRedoElement::SetCFSegHeaderVersionString(const std::string& version) {
    // The segment header names its setter like its getter.
    m_segHeader.GetVersionString(version);
}

CFolderPage& CUndoRedoElement::Container() {
    // Created on first use, so GetContainer stays null until an object is added.
    if (!m_container)
        m_container = std::make_unique<CFolderPage>();
    return *m_container;
}

void CUndoRedoElement::AddContainerWidget(CWidget* widget) {
    if (!widget)
        return;
    // The container is no page of the tree: the widget keeps the page it belongs to.
    CFolderPage* page = widget->GetParentFolder();
    // Page and document are read before the add and written back after it, so the object still
    // names its place in the tree.
    CModelDocument* document = widget->GetDocument();
    Container().AddWidget(widget);
    widget->SetParentFolder(page);
    widget->SetDocument(document);
}

void CUndoRedoElement::AddContainerFrame(CWidgetFrame* frame) {
    if (!frame)
        return;
    CFolderPage* page = frame->GetParentFolder();
    CModelDocument* document = frame->GetDocument();
    Container().AddWidgetFrame(frame);
    frame->SetParentFolder(page);
    frame->SetDocument(document);
}

void CUndoRedoElement::ReleaseContainer() {
    if (!m_container)
        return;
    while (m_container->GetNrOfWidgetFrames() > 0)
        m_container->DeleteWidgetFrame(0);
    m_container->RemoveAllWidgets(RemoveMode::Detach);
}

std::vector<CModelObject*> CUndoRedoElement::GetHeldObjects() const {
    std::vector<CModelObject*> held;
    auto hold = [&held](CModelObject* object) {
        if (object)
            held.push_back(object);
    };
    // Only removal types hold anything; other types and null pointers add nothing. Example: type
    // 404 with a two-member frame gives three entries, the frame first.
    switch (m_nType) {
    case 103:
        hold(m_pButton);
        break;
    case 104:
        hold(m_pStatusField);
        break;
    case 152:
        hold(m_pPanel);
        break;
    case 202:
        hold(m_pPage);
        break;
    case 302:
        hold(m_pDevice);
        break;
    case 401:
        hold(m_pFrame);
        break;
    case 404:
        hold(m_pFrame);
        for (int m = 0; m_pFrame && m < m_pFrame->GetNrOfWidgets(); ++m)
            hold(m_pFrame->GetWidget(m));
        break;
    case 408:
        for (int w = 0; m_container && w < m_container->GetNrOfWidgets(); ++w)
            hold(m_container->GetWidget(w));
        for (int f = 0; m_container && f < m_container->GetNrOfWidgetFrames(); ++f)
            hold(m_container->GetWidgetFrame(f));
        break;
    default:
        break;
    }
    return held;
}

bool CUndoRedoElement::Holds(const CModelObject* object) const {
    const std::vector<CModelObject*> held = GetHeldObjects();
    return object && std::find(held.begin(), held.end(), object) != held.end();
}

bool CUndoRedoElement::MayDestroyHeldObjects() const {
    // The keep flag or a missing document forbids destruction; otherwise the element must have
    // been dropped from a full list or its window must be closing.
    if (m_bKeepObjects || !m_pDocBase)
        return false;
    return m_bDropped || m_pDocBase->IsWindowClosing();
}

bool CUndoRedoElement::IsInDocumentTree(const CModelObject* object) const {
    // Needs a document: it is reached only through IsDisposable from DestroyHeldObjects, after
    // MayDestroyHeldObjects has found one.
    return CTreeLineage::IsInTree(*m_pDocBase, object);
}

bool CUndoRedoElement::IsDisposable(const CModelObject* object) const {
    // Spared objects are rejected before the tree lookup, so an object another waiting element
    // holds is never deleted here.
    if (!object || std::find(m_spared.begin(), m_spared.end(), object) != m_spared.end())
        return false;
    return !IsInDocumentTree(object);
}

void CUndoRedoElement::DestroyHeldObjects() {
    switch (m_nType) {
    case 103:
    case 104:
    case 152:
    case 202:
    case 302: {
        const std::vector<CModelObject*> held = GetHeldObjects();
        if (!held.empty() && IsDisposable(held.front()))
            delete held.front();
        break;
    }
    case 401:
        DestroyFrame(false);
        break;
    case 404:
        DestroyFrame(true);
        break;
    case 408:
        DestroyContainerObjects();
        break;
    default:
        break;
    }
}

// A frame's member list would destroy its members with it: the entries are cleared first,
// and the members go on their own only when the frame took them out of the page (404).
void CUndoRedoElement::DestroyFrame(bool withMembers) {
    if (!m_pFrame)
        return;
    // Members are collected first, since the frame cannot be asked for them after its deletion.
    std::vector<CWidget*> members;
    for (int m = 0; m < m_pFrame->GetNrOfWidgets(); ++m)
        members.push_back(m_pFrame->GetWidget(m));
    const bool frameGoes = IsDisposable(m_pFrame);
    if (frameGoes) {
        m_pFrame->ClearMemberEntries();
        delete m_pFrame;
        m_pFrame = nullptr;
    }
    // Type 401 stops here, and a frame that stays keeps its members; otherwise each member is
    // checked on its own.
    if (!withMembers || !frameGoes)
        return;
    for (CWidget* member : members) {
        if (IsDisposable(member))
            delete member;
    }
}

void CUndoRedoElement::DestroyContainerObjects() {
    if (!m_container)
        return;
    // Backwards, so removing entry f never shifts entries still to visit. Each frame leaves the
    // list before deletion, with its member entries cleared so the second loop alone decides on
    // the widgets.
    for (int f = m_container->GetNrOfWidgetFrames() - 1; f >= 0; --f) {
        CWidgetFrame* frame = m_container->GetWidgetFrame(f);
        m_container->DeleteWidgetFrame(f);
        if (IsDisposable(frame)) {
            frame->ClearMemberEntries();
            delete frame;
        }
    }
    for (int w = m_container->GetNrOfWidgets() - 1; w >= 0; --w) {
        CWidget* widget = m_container->GetWidget(w);
        m_container->RemoveElement(w);
        if (IsDisposable(widget))
            delete widget;
    }
}

void CUndoRedoElement::ReturnFrames(CFolderPage& page,
                                    const std::vector<CWidgetFrame*>& frames) const {
    std::vector<CWidgetFrame*> unplaced = frames;
    // Reverse of noting, so each insert sees the list as it was when that frame left. Example: A
    // left index 2 of [B,x,A,y], then B left 0; B returns to 0, then A to 2, giving [B,x,A,y].
    for (auto place = m_framePlaces.rbegin(); place != m_framePlaces.rend(); ++place) {
        auto found = std::find(unplaced.begin(), unplaced.end(), place->first);
        if (found == unplaced.end())
            continue;
        unplaced.erase(found);
        page.InsertWidgetFrame(place->second, place->first);
    }
    // Frames without a noted place are appended in the order given; places noted for frames not
    // passed in are ignored.
    for (CWidgetFrame* frame : unplaced)
        page.AddWidgetFrame(frame);
}
