/*
 * Implements the clipboard's copy-in and paste-out. Each Set call first runs BeginCopy, which
 * drops the held copy of its kind, records the source document and marks the kind held. It then
 * builds a copy context into the private store document and lets a copier fill that kind's slot.
 * Each Get call checks that the kind is held, opens a paste scope on the store for the target, and
 * asks the same copier for a fresh copy. Each Holding keeps its source both as a QPointer, which
 * KeepsAliases uses, and as a raw address, which ForgetDocument compares. DropHeld resets a slot
 * to an empty object; once no kind is held, it empties the store's bitmap pool.
 */
#include "Clipboard.h"

#include "ClipboardCopyContext.h"
#include "ClipboardFolderCopier.h"
#include "ClipboardHardkeyCopier.h"
#include "ClipboardPasteScope.h"
#include "ClipboardWidgetCopier.h"
#include "DocBase.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "HardkeySet.h"
#include "ModelDocument.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <memory>

namespace {

// Only a CDocBase can trace; a null document or any other kind of document is skipped silently.
void Trace(const CModelDocument* document, const char* operation) {
    if (auto* docBase = dynamic_cast<const CDocBase*>(document))
        docBase->Trace(operation);
}

} // namespace

// Every slot starts as an empty object rather than null, and so does the store.
CClipboard::CClipboard()
    : m_store(std::make_unique<CModelDocument>()), m_device(std::make_unique<CFolderDevice>()),
      m_page(std::make_unique<CFolderPage>()), m_button(std::make_unique<CWidgetButton>()),
      m_statusField(std::make_unique<CWidgetStatusField>()),
      m_panel(std::make_unique<CWidgetPanel>()), m_frame(std::make_unique<CWidgetFrame>()),
      m_hardkeys(std::make_unique<CHardkeySet>()), m_several(std::make_unique<CFolderPage>()) {}

// The held copies go before the private document whose pool they use (member order).
CClipboard::~CClipboard() = default;

// Accepts -1 to 10, including Unused5 and Unused8: 5 is stored, while 11 or -2 returns false and
// leaves m_nType as it was.
bool CClipboard::SetClipboardType(int type) {
    if (type < Empty || type > Several)
        return false;
    m_nType = type;
    return true;
}

// The QPointer becomes null when the document is destroyed, while the raw address survives so that
// ForgetDocument can still compare against it.
void CClipboard::SetDocBase(CDocBase* document) {
    m_source = document;
    m_pSourceAddress = document;
}

CDocBase* CClipboard::GetDocBase() const {
    return m_source.data();
}

// Only addresses are compared, so a document in the middle of being destroyed still matches its
// holdings.
void CClipboard::ForgetDocument(const CDocBase* document) {
    if (!document)
        return;
    // Each kind is checked on its own. A closing document that supplied the held page loses only
    // that page; a button copied from another document stays.
    for (int kind = 0; kind < NrOfKinds; ++kind) {
        if (m_holdings[kind].sourceAddress == document)
            DropHeld(static_cast<Kind>(kind));
    }
    if (document == m_pSourceAddress)
        ForgetLastCopy();
}

// Replacing the unique_ptr destroys the old held copy, which gives its bitmaps back to the store's
// pool.
void CClipboard::DropHeld(Kind kind) {
    switch (kind) {
    case KindDevice:
        m_device = std::make_unique<CFolderDevice>();
        break;
    case KindPage:
        m_page = std::make_unique<CFolderPage>();
        break;
    case KindButton:
        m_button = std::make_unique<CWidgetButton>();
        break;
    case KindStatusField:
        m_statusField = std::make_unique<CWidgetStatusField>();
        break;
    case KindPanel:
        m_panel = std::make_unique<CWidgetPanel>();
        break;
    case KindFrame:
        m_frame = std::make_unique<CWidgetFrame>();
        break;
    case KindHardkeys:
        m_hardkeys = std::make_unique<CHardkeySet>();
        break;
    case KindSeveral:
        m_several = std::make_unique<CFolderPage>();
        break;
    // Returns before touching m_holdings, where NrOfKinds would index past the end of the array.
    case NrOfKinds:
        return;
    }
    m_holdings[kind] = Holding();
    // The slot now holds an empty object, so HeldWidget must no longer answer it.
    if (m_lastWidget == kind)
        m_lastWidget = NrOfKinds;
    // With nothing held, every held copy has given its pictures back; the emptied entries go
    // too.
    const bool holdsAny = std::any_of(m_holdings.begin(), m_holdings.end(),
                                      [](const Holding& holding) { return holding.held; });
    // The pool is cleared only once every kind is unheld, because held copies of other kinds still
    // refer to its indices.
    if (!holdsAny)
        m_store->GetBitmapSet().RemoveAllBitmaps();
}

// The held copies are left alone; only what describes the last copy is reset.
void CClipboard::ForgetLastCopy() {
    m_nType = Empty;
    SetDocBase(nullptr);
    m_irIdentities.clear();
    m_text.clear();
    m_nOriginalId = -1;
    m_bContainsLinks = false;
}

// The order matters: DropHeld clears the holding, SetDocBase records the new source, and Hold then
// stamps that source into the kind's holding. m_nType is not changed here.
void CClipboard::BeginCopy(CModelDocument* document, Kind kind) {
    CDocBase* source = dynamic_cast<CDocBase*>(document);
    DropHeld(kind);
    SetDocBase(source);
    Hold(kind);
    // Held copies show their display size as the source shows it.
    m_store->SetZoomFactor(document ? document->GetZoomFactor() : 1.0f);
    // Cleared here, so the copy context built next starts from empty IR identity records and no
    // link flag.
    m_irIdentities.clear();
    m_bContainsLinks = false;
}

// Held content of a kind belongs to one source document, against which its aliases are
// judged when it is pasted.
void CClipboard::Hold(Kind kind) {
    // The holding keeps the source current at this moment; a later copy of another kind does not
    // change it.
    m_holdings[kind] = Holding{true, m_source, m_pSourceAddress};
}

// Returns false when the target is null, when the source is gone, or when they differ. Because the
// test uses the QPointer, a new document created at a dead source's address does not match.
bool CClipboard::KeepsAliases(Kind kind, const CDocBase* target) const {
    const QPointer<CDocBase>& source = m_holdings[kind].source;
    return target && source && source.data() == target;
}

// A null button changes nothing, not even the held button or the source.
void CClipboard::SetWidgetButton(const CWidgetButton* button) {
    if (!button)
        return;
    CModelDocument* document = button->GetDocument();
    Trace(document, "CClipboard::SetWidgetButton");
    BeginCopy(document, KindButton);
    // The context is built after BeginCopy, so it sees the cleared IR identity records and link
    // flag.
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_button.reset(CClipboardWidgetCopier::CopyButton(*button, context));
    // Only the button, panel and status field copies set this, because only they are dragged on
    // the canvas.
    m_lastWidget = KindButton;
}

void CClipboard::SetWidgetPanel(const CWidgetPanel* panel) {
    if (!panel)
        return;
    CModelDocument* document = panel->GetDocument();
    Trace(document, "CClipboard::SetWidgetPanel");
    BeginCopy(document, KindPanel);
    m_panel.reset(CClipboardWidgetCopier::CopyPanel(
        *panel,
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks)));
    m_lastWidget = KindPanel;
}

void CClipboard::SetWidgetStatusField(const CWidgetStatusField* field) {
    if (!field)
        return;
    CModelDocument* document = field->GetDocument();
    Trace(document, "CClipboard::SetWidgetStatusField");
    BeginCopy(document, KindStatusField);
    m_statusField.reset(CClipboardWidgetCopier::CopyStatusField(
        *field,
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks)));
    m_lastWidget = KindStatusField;
}

void CClipboard::SetWidgetFrame(const CWidgetFrame* frame) {
    if (!frame)
        return;
    // A frame not yet on a page takes its members' document.
    CModelDocument* document = frame->GetDocument();
    // The loop stops at the first member that has a document. If none has one, the document stays
    // null, the source becomes null and the zoom falls back to 1.0.
    for (int m = 0; !document && m < frame->GetNrOfWidgets(); ++m) {
        if (const CWidget* member = frame->GetWidget(m))
            document = member->GetDocument();
    }
    Trace(document, "CClipboard::SetWidgetFrame");
    BeginCopy(document, KindFrame);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    // A group does not become the dragged widget; m_lastWidget keeps its earlier kind.
    m_frame.reset(CClipboardWidgetCopier::CopyGroup(*frame, context));
}

void CClipboard::SetFolderPage(const CFolderPage* page) {
    if (!page)
        return;
    CModelDocument* document = page->GetDocument();
    Trace(document, "CClipboard::SetFolderPage");
    BeginCopy(document, KindPage);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_page.reset(CClipboardFolderCopier::CopyPage(*page, context));
}

void CClipboard::SetFolderDevice(const CFolderDevice* device) {
    if (!device)
        return;
    CModelDocument* document = device->GetDocument();
    Trace(document, "CClipboard::SetFolderDevice");
    BeginCopy(document, KindDevice);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_device.reset(CClipboardFolderCopier::CopyDevice(*device, context));
    // Copying a device also replaces the held hard keys with the device's keys, sourced from the
    // device's document.
    TakeHardkeys(device);
}

// The keys' source is the folder's own document; TakeHardkeys drops and holds the kind again under
// that same source.
void CClipboard::CopyHardkeys(const CFolder* folder) {
    if (!folder)
        return;
    Trace(folder->GetDocument(), "CClipboard::CopyHardkeys");
    BeginCopy(folder->GetDocument(), KindHardkeys);
    TakeHardkeys(folder);
}

void CClipboard::SetSeveralObjects(const std::vector<const CWidget*>& widgets) {
    // An empty vector, or a first widget with no parent page, leaves the clipboard untouched.
    const CWidget* first = widgets.empty() ? nullptr : widgets.front();
    const CFolderPage* page = first ? first->GetParentFolder() : nullptr;
    if (!page)
        return;
    CModelDocument* document = page->GetDocument();
    Trace(document, "CClipboard::SetSeveralObjects");
    BeginCopy(document, KindSeveral);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_several.reset(CClipboardFolderCopier::CopyObjects(*page, widgets, context));
}

// The keys come with a device as well as on their own; either way they are the held keys now.
void CClipboard::TakeHardkeys(const CFolder* folder) {
    // When this is called from SetFolderDevice, m_source is already the device's document, so Hold
    // records that document as the keys' source.
    DropHeld(KindHardkeys);
    const CClipboardCopyContext context = CClipboardCopyContext::CopyIn(
        folder->GetDocument(), *m_store, m_irIdentities, m_bContainsLinks);
    CClipboardHardkeyCopier::TakeKeys(*folder, *m_hardkeys, context);
    Hold(KindHardkeys);
}

// Returns null when there is no target or no held button; aliases are kept only when pasting into
// the document the button came from.
CWidgetButton* CClipboard::GetWidgetButton(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(KindButton))
        return nullptr;
    target->Trace("CClipboard::GetWidgetButton");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(KindButton, target));
    return CClipboardWidgetCopier::CopyButton(*m_button, scope.context);
}

CWidgetPanel* CClipboard::GetWidgetPanel(CDocBase* target) {
    if (!target || !Holds(KindPanel))
        return nullptr;
    target->Trace("CClipboard::GetWidgetPanel");
    // Panels and status fields are always pasted with aliases dropped and no target device.
    CClipboardPasteScope scope(*m_store, target, nullptr, false);
    return CClipboardWidgetCopier::CopyPanel(*m_panel, scope.context);
}

CWidgetStatusField* CClipboard::GetWidgetStatusField(CDocBase* target) {
    if (!target || !Holds(KindStatusField))
        return nullptr;
    target->Trace("CClipboard::GetWidgetStatusField");
    CClipboardPasteScope scope(*m_store, target, nullptr, false);
    return CClipboardWidgetCopier::CopyStatusField(*m_statusField, scope.context);
}

CWidgetFrame* CClipboard::GetWidgetFrame(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(KindFrame))
        return nullptr;
    target->Trace("CClipboard::GetWidgetFrame");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(KindFrame, target));
    return CClipboardWidgetCopier::CopyGroup(*m_frame, scope.context);
}

CFolderPage* CClipboard::GetFolderPage(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(KindPage))
        return nullptr;
    target->Trace("CClipboard::GetFolderPage");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(KindPage, target));
    return CClipboardFolderCopier::CopyPage(*m_page, scope.context);
}

CFolderDevice* CClipboard::GetFolderDevice(CDocBase* target) {
    if (!target || !Holds(KindDevice))
        return nullptr;
    target->Trace("CClipboard::GetFolderDevice");
    // A device is its own target device, so none is passed.
    CClipboardPasteScope scope(*m_store, target, nullptr, KeepsAliases(KindDevice, target));
    return CClipboardFolderCopier::CopyDevice(*m_device, scope.context);
}

CFolderPage* CClipboard::GetSeveralObjects(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(KindSeveral))
        return nullptr;
    target->Trace("CClipboard::GetSeveralObjects");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(KindSeveral, target));
    // The held widgets are collected in the container's order and run through the same CopyObjects
    // used on copy-in.
    std::vector<const CWidget*> widgets;
    for (int w = 0; w < m_several->GetNrOfWidgets(); ++w)
        widgets.push_back(m_several->GetWidget(w));
    return CClipboardFolderCopier::CopyObjects(*m_several, widgets, scope.context);
}

// Returns false when nothing of this kind is held, even though the slot object exists.
bool CClipboard::SeveralObjectsHoldGroups() const {
    return Holds(KindSeveral) && m_several->GetNrOfWidgetFrames() > 0;
}

void CClipboard::PasteHardkeys(CFolder* folder, CDocBase* target) {
    if (!folder || !target || !Holds(KindHardkeys))
        return;
    target->Trace("CClipboard::PasteHardkeys");
    // The folder serves as the target device only when it is a device; for any other folder, the
    // scope gets null.
    CClipboardPasteScope scope(*m_store, target, dynamic_cast<const CFolderDevice*>(folder),
                               KeepsAliases(KindHardkeys, target));
    CClipboardHardkeyCopier::PasteKeys(*m_hardkeys, *folder, scope.context);
}

// A group, page, device, hard key set or several objects gives null here, and so does a dropped
// widget kind.
const CWidget* CClipboard::HeldWidget() const {
    switch (m_lastWidget) {
    case KindButton:
        return m_button.get();
    case KindStatusField:
        return m_statusField.get();
    case KindPanel:
        return m_panel.get();
    default:
        return nullptr;
    }
}

CRect CClipboard::GetWidgetRect() const {
    const CWidget* widget = HeldWidget();
    if (!widget)
        return {};
    // A 0 by 0 answer for true falls back to the false dimension; a 40 by 0 answer is used as it
    // is.
    CDimension size = widget->GetDimension(true);
    if (size.GetWidth() == 0 && size.GetHeight() == 0)
        size = widget->GetDimension(false);
    return {0, 0, size.GetWidth(), size.GetHeight()};
}

unsigned int CClipboard::GetWidgetColor() const {
    // Both the type and the holding must agree: type 2 with a dropped button gives 0.
    if (m_nType == Button && Holds(KindButton))
        return m_button->GetColor(0);
    if (m_nType == Panel && Holds(KindPanel))
        return m_panel->GetColor();
    return 0;
}

const CCeBitmap* CClipboard::GetWidgetBitmap() const {
    const CWidget* widget = HeldWidget();
    if (!widget)
        return nullptr;
    // Uses the widget's bitmap 0, except for a panel whose own bitmap is not -1; the index is
    // looked up in the store's pool, not in the source document.
    std::int32_t index = widget->GetBitmap(0);
    if (widget == m_panel.get() && m_panel->GetBitmap() != -1)
        index = m_panel->GetBitmap();
    return m_store->GetBitmap(index);
}
