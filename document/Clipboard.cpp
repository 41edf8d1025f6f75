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

#include <memory>

namespace {

void Trace(const CModelDocument* document, const char* operation) {
    if (auto* docBase = dynamic_cast<const CDocBase*>(document))
        docBase->Trace(operation);
}

constexpr unsigned AllKinds = ~0u;

} // namespace

CClipboard::CClipboard() : m_store(std::make_unique<CModelDocument>()) {
    MakeEmpty();
}

// The held copies go before the private document whose pool they use (member order).
CClipboard::~CClipboard() = default;

bool CClipboard::SetClipboardType(int type) {
    if (type < Empty || type > Several)
        return false;
    m_nType = type;
    return true;
}

void CClipboard::SetDocBase(CDocBase* document) {
    m_source = document;
    m_pSourceAddress = document;
}

CDocBase* CClipboard::GetDocBase() const {
    return m_source.data();
}

void CClipboard::ForgetDocument(const CDocBase* document) {
    if (document && document == m_pSourceAddress)
        MakeEmpty();
}

void CClipboard::DropHeld(unsigned kinds) {
    if (kinds & HeldDevice)
        m_device = std::make_unique<CFolderDevice>();
    if (kinds & HeldPage)
        m_page = std::make_unique<CFolderPage>();
    if (kinds & HeldButton)
        m_button = std::make_unique<CWidgetButton>();
    if (kinds & HeldStatusField)
        m_statusField = std::make_unique<CWidgetStatusField>();
    if (kinds & HeldPanel)
        m_panel = std::make_unique<CWidgetPanel>();
    if (kinds & HeldFrame)
        m_frame = std::make_unique<CWidgetFrame>();
    if (kinds & HeldHardkeys)
        m_hardkeys = std::make_unique<CHardkeySet>();
    m_held &= ~kinds;
}

void CClipboard::MakeEmpty() {
    DropHeld(AllKinds);
    // Every held copy has given its pictures back; the emptied entries go too.
    m_store->GetBitmapSet().RemoveAllBitmaps();
    m_nType = Empty;
    SetDocBase(nullptr);
    m_irIdentities.clear();
    m_text.clear();
    m_nOriginalId = -1;
    m_bContainsLinks = false;
}

void CClipboard::BeginCopy(CModelDocument* document) {
    CDocBase* source = dynamic_cast<CDocBase*>(document);
    // Held content belongs to one source document, against which its aliases are judged;
    // content from another (or from one since closed) is dropped.
    if (source != m_source.data() || source != m_pSourceAddress)
        DropHeld(AllKinds);
    SetDocBase(source);
    // Held copies show their display size as the source shows it.
    m_store->SetZoomFactor(document ? document->GetZoomFactor() : 1.0f);
    m_irIdentities.clear();
    m_bContainsLinks = false;
}

bool CClipboard::KeepsAliases(const CDocBase* target) const {
    return target && m_source && m_source.data() == target;
}

void CClipboard::SetWidgetButton(const CWidgetButton* button) {
    if (!button)
        return;
    CModelDocument* document = button->GetDocument();
    Trace(document, "CClipboard::SetWidgetButton");
    BeginCopy(document);
    DropHeld(HeldButton | HeldPanel | HeldStatusField);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_button.reset(CClipboardWidgetCopier::CopyButton(*button, context));
    m_held |= HeldButton;
}

void CClipboard::SetWidgetPanel(const CWidgetPanel* panel) {
    if (!panel)
        return;
    CModelDocument* document = panel->GetDocument();
    Trace(document, "CClipboard::SetWidgetPanel");
    BeginCopy(document);
    DropHeld(HeldButton | HeldPanel | HeldStatusField);
    m_panel.reset(CClipboardWidgetCopier::CopyPanel(
        *panel,
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks)));
    m_held |= HeldPanel;
}

void CClipboard::SetWidgetStatusField(const CWidgetStatusField* field) {
    if (!field)
        return;
    CModelDocument* document = field->GetDocument();
    Trace(document, "CClipboard::SetWidgetStatusField");
    BeginCopy(document);
    DropHeld(HeldButton | HeldPanel | HeldStatusField);
    m_statusField.reset(CClipboardWidgetCopier::CopyStatusField(
        *field,
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks)));
    m_held |= HeldStatusField;
}

void CClipboard::SetWidgetFrame(const CWidgetFrame* frame) {
    if (!frame)
        return;
    // A frame not yet on a page takes its members' document.
    CModelDocument* document = frame->GetDocument();
    for (int m = 0; !document && m < frame->GetNrOfWidgets(); ++m) {
        if (const CWidget* member = frame->GetWidget(m))
            document = member->GetDocument();
    }
    Trace(document, "CClipboard::SetWidgetFrame");
    BeginCopy(document);
    DropHeld(HeldFrame);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_frame.reset(CClipboardWidgetCopier::CopyGroup(*frame, context));
    m_held |= HeldFrame;
}

void CClipboard::SetFolderPage(const CFolderPage* page) {
    if (!page)
        return;
    CModelDocument* document = page->GetDocument();
    Trace(document, "CClipboard::SetFolderPage");
    BeginCopy(document);
    DropHeld(HeldPage);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_page.reset(CClipboardFolderCopier::CopyPage(*page, context));
    m_held |= HeldPage;
}

void CClipboard::SetFolderDevice(const CFolderDevice* device) {
    if (!device)
        return;
    CModelDocument* document = device->GetDocument();
    Trace(document, "CClipboard::SetFolderDevice");
    BeginCopy(document);
    DropHeld(HeldDevice);
    const CClipboardCopyContext context =
        CClipboardCopyContext::CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_device.reset(CClipboardFolderCopier::CopyDevice(*device, context));
    m_held |= HeldDevice;
    TakeHardkeys(device);
}

void CClipboard::CopyHardkeys(const CFolder* folder) {
    if (!folder)
        return;
    Trace(folder->GetDocument(), "CClipboard::CopyHardkeys");
    BeginCopy(folder->GetDocument());
    TakeHardkeys(folder);
}

void CClipboard::TakeHardkeys(const CFolder* folder) {
    DropHeld(HeldHardkeys);
    const CClipboardCopyContext context = CClipboardCopyContext::CopyIn(
        folder->GetDocument(), *m_store, m_irIdentities, m_bContainsLinks);
    CClipboardHardkeyCopier::TakeKeys(*folder, *m_hardkeys, context);
    m_held |= HeldHardkeys;
}

CWidgetButton* CClipboard::GetWidgetButton(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(HeldButton))
        return nullptr;
    target->Trace("CClipboard::GetWidgetButton");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(target));
    return CClipboardWidgetCopier::CopyButton(*m_button, scope.context);
}

CWidgetPanel* CClipboard::GetWidgetPanel(CDocBase* target) {
    if (!target || !Holds(HeldPanel))
        return nullptr;
    target->Trace("CClipboard::GetWidgetPanel");
    CClipboardPasteScope scope(*m_store, target, nullptr, false);
    return CClipboardWidgetCopier::CopyPanel(*m_panel, scope.context);
}

CWidgetStatusField* CClipboard::GetWidgetStatusField(CDocBase* target) {
    if (!target || !Holds(HeldStatusField))
        return nullptr;
    target->Trace("CClipboard::GetWidgetStatusField");
    CClipboardPasteScope scope(*m_store, target, nullptr, false);
    return CClipboardWidgetCopier::CopyStatusField(*m_statusField, scope.context);
}

CWidgetFrame* CClipboard::GetWidgetFrame(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(HeldFrame))
        return nullptr;
    target->Trace("CClipboard::GetWidgetFrame");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(target));
    return CClipboardWidgetCopier::CopyGroup(*m_frame, scope.context);
}

CFolderPage* CClipboard::GetFolderPage(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(HeldPage))
        return nullptr;
    target->Trace("CClipboard::GetFolderPage");
    CClipboardPasteScope scope(*m_store, target, targetDevice, KeepsAliases(target));
    return CClipboardFolderCopier::CopyPage(*m_page, scope.context);
}

CFolderDevice* CClipboard::GetFolderDevice(CDocBase* target) {
    if (!target || !Holds(HeldDevice))
        return nullptr;
    target->Trace("CClipboard::GetFolderDevice");
    CClipboardPasteScope scope(*m_store, target, nullptr, KeepsAliases(target));
    return CClipboardFolderCopier::CopyDevice(*m_device, scope.context);
}

void CClipboard::PasteHardkeys(CFolder* folder, CDocBase* target) {
    if (!folder || !target || !Holds(HeldHardkeys))
        return;
    target->Trace("CClipboard::PasteHardkeys");
    CClipboardPasteScope scope(*m_store, target, dynamic_cast<const CFolderDevice*>(folder),
                               KeepsAliases(target));
    CClipboardHardkeyCopier::PasteKeys(*m_hardkeys, *folder, scope.context);
}

const CWidget* CClipboard::HeldWidget() const {
    if (Holds(HeldButton))
        return m_button.get();
    if (Holds(HeldStatusField))
        return m_statusField.get();
    if (Holds(HeldPanel))
        return m_panel.get();
    return nullptr;
}

CRect CClipboard::GetWidgetRect() const {
    const CWidget* widget = HeldWidget();
    if (!widget)
        return {};
    CDimension size = widget->GetDimension(true);
    if (size.GetWidth() == 0 && size.GetHeight() == 0)
        size = widget->GetDimension(false);
    return {0, 0, size.GetWidth(), size.GetHeight()};
}

unsigned int CClipboard::GetWidgetColor() const {
    if (m_nType == Button && Holds(HeldButton))
        return m_button->GetColor(0);
    if (m_nType == Panel && Holds(HeldPanel))
        return m_panel->GetColor();
    return 0;
}

const CCeBitmap* CClipboard::GetWidgetBitmap() const {
    const CWidget* widget = HeldWidget();
    if (!widget)
        return nullptr;
    std::int32_t index = widget->GetBitmap(0);
    if (widget == m_panel.get() && m_panel->GetBitmap() != -1)
        index = m_panel->GetBitmap();
    return m_store->GetBitmap(index);
}
