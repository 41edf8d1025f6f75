#include "Clipboard.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "DocBase.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "HardkeySet.h"
#include "ModelDocument.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

// The objects of a target document that a pasted alias may point at. A held alias keeps a
// target only while it is one of these: the object may have been deleted (or cut) since the
// copy was taken, and its address must then not be used. Only addresses are compared.
struct LiveTargets {
    std::unordered_set<const CFolderDevice*> devices;
    std::unordered_set<const CFolderPage*> pages;
    std::unordered_set<const CHardkey*> keys;
    std::unordered_set<const CWidgetButton*> buttons;
};

void CollectLiveTargets(const CFolder* folder, LiveTargets& live) {
    if (!folder)
        return;
    if (auto* device = dynamic_cast<const CFolderDevice*>(folder))
        live.devices.insert(device);
    if (auto* page = dynamic_cast<const CFolderPage*>(folder)) {
        live.pages.insert(page);
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            if (auto* button = dynamic_cast<const CWidgetButton*>(page->GetWidget(w)))
                live.buttons.insert(button);
        }
    }
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        if (const CHardkey* key = folder->GetHardkey(k))
            live.keys.insert(key);
    }
    for (int f = 0; f < folder->GetNrOfFolders(); ++f)
        CollectLiveTargets(folder->GetFolder(f), live);
}

// How one copy is made: into the clipboard from a document, or out of it for a target.
struct CopyContext {
    const CModelDocument* from = nullptr; // the pool the source's bitmap indices refer to
    CModelDocument* to = nullptr;         // the new objects' document and bitmap pool
    bool paste = false;
    // Pasting: the device whose IR code set decides whether database codes stay, and the
    // targets aliases may keep (null: aliases are left out).
    const CFolderDevice* targetDevice = nullptr;
    const LiveTargets* live = nullptr;
    // Copying in: where database IR codes note their device, and whether an alias was taken.
    std::vector<CExtendedData>* identities = nullptr;
    bool* carriesLinks = nullptr;
};

// A copy into the clipboard's own document from a source document.
CopyContext CopyIn(const CModelDocument* source, CModelDocument& store,
                   std::vector<CExtendedData>& identities, bool& carriesLinks) {
    CopyContext context;
    context.from = source;
    context.to = &store;
    context.identities = &identities;
    context.carriesLinks = &carriesLinks;
    return context;
}

// A paste's context with the live targets it refers to.
struct PasteScope {
    PasteScope(const CModelDocument& store, CDocBase* target, const CFolderDevice* device,
               bool keepAliases) {
        if (keepAliases) {
            for (int f = 0; f < target->GetNrOfFolders(); ++f)
                CollectLiveTargets(target->GetFolder(f), live);
        }
        context.from = &store;
        context.to = target;
        context.paste = true;
        context.targetDevice = device;
        context.live = keepAliases ? &live : nullptr;
    }
    PasteScope(const PasteScope&) = delete;
    PasteScope& operator=(const PasteScope&) = delete;

    LiveTargets live;
    CopyContext context;
};

void Trace(const CModelDocument* document, const char* operation) {
    if (auto* docBase = dynamic_cast<const CDocBase*>(document))
        docBase->Trace(operation);
}

const CFolderDevice* DeviceOf(const CWidget& widget) {
    const CFolderPage* page = widget.GetParentFolder();
    return page ? dynamic_cast<const CFolderDevice*>(page->GetParentFolder()) : nullptr;
}

// ---- Actions ----

bool SameCodeSet(const CFolderDevice* device, const CExtendedData& data) {
    if (!device)
        return false;
    const CExtendedData own = device->GetExtendedData();
    return own.GetDeviceId().GetDeviceId() == data.GetDeviceId().GetDeviceId() &&
           own.GetBrandId() == data.GetBrandId() &&
           own.GetCodeSetId().GetCodeSetId() == data.GetCodeSetId().GetCodeSetId();
}

CAction* CopyIRCode(const CActionIRCode& source, const CopyContext& context,
                    const CFolderDevice* device, CFunctionID ownerFunction) {
    auto* copy = new CActionIRCode(source);
    copy->SetActionType(CAction::TypeIRCode);
    const bool database = source.GetIRCodeType() == CActionIRCode::IRDatabase;
    if (!context.paste) {
        if (database && context.identities)
            context.identities->push_back(device ? device->GetExtendedData() : CExtendedData());
    } else if (database && !SameCodeSet(device, source.GetExtendedData())) {
        // The database entry belongs to another device: the code bytes travel as an entered
        // code of the owner's function.
        copy->SetIRCodeType(CActionIRCode::IRSpecificDatabase);
        copy->SetExtendedData(CExtendedData());
        copy->SetFunctionID(ownerFunction);
    }
    return copy;
}

// Held aliases keep their references without counting on them. A pasted one keeps the
// references that are still live in the target and counts on them; it is left out when a
// required target is gone.
CAction* CopyAlias(const CActionAlias& source, const CopyContext& context) {
    if (context.paste && !context.live)
        return nullptr;
    auto copy = std::make_unique<CActionAlias>();
    copy->SetActionType(CAction::TypeAlias);
    copy->SetAliasType(source.GetAliasType());
    copy->SetLoadKeyId(source.GetLoadKeyId());
    if (!context.paste) {
        copy->SetFolderDevice(source.GetFolderDevice());
        copy->SetFolderPage(source.GetFolderPage());
        copy->SetHardkey(source.GetHardkey());
        copy->SetWidgetButton(source.GetWidgetButton());
        if (context.carriesLinks)
            *context.carriesLinks = true;
        return copy.release();
    }
    const LiveTargets& live = *context.live;
    if (live.devices.count(source.GetFolderDevice()))
        copy->SetFolderDevice(source.GetFolderDevice());
    if (live.pages.count(source.GetFolderPage()))
        copy->SetFolderPage(source.GetFolderPage());
    if (live.keys.count(source.GetHardkey()))
        copy->SetHardkey(source.GetHardkey());
    if (live.buttons.count(source.GetWidgetButton()))
        copy->SetWidgetButton(source.GetWidgetButton());
    // Without a document yet, a refused alias lowers nothing when it goes.
    if (!copy->IncreaseLinks())
        return nullptr;
    return copy.release();
}

CAction* CopyBeep(const CActionBeep& source) {
    auto* copy = new CActionBeep;
    *copy = source;
    copy->SetActionType(CAction::TypeBeep);
    return copy;
}

CAction* CopyDelay(const CActionDelay& source) {
    auto* copy = new CActionDelay;
    copy->SetDelay(source.GetDelay());
    copy->SetActionType(CAction::TypeDelay);
    return copy;
}

// A new action, or null when the action is left out.
CAction* CopyAction(const CAction* source, const CopyContext& context, const CFolderDevice* device,
                    CFunctionID ownerFunction) {
    if (!source)
        return nullptr;
    switch (source->GetActionType()) {
    case CAction::TypeIRCode:
        if (auto* code = dynamic_cast<const CActionIRCode*>(source))
            return CopyIRCode(*code, context, device, ownerFunction);
        break;
    case CAction::TypeAlias:
        if (auto* alias = dynamic_cast<const CActionAlias*>(source))
            return CopyAlias(*alias, context);
        break;
    case CAction::TypeBeep:
        if (auto* beep = dynamic_cast<const CActionBeep*>(source))
            return CopyBeep(*beep);
        break;
    case CAction::TypeDelay:
        if (auto* delay = dynamic_cast<const CActionDelay*>(source))
            return CopyDelay(*delay);
        break;
    default:
        break;
    }
    return nullptr;
}

// device: when pasting the target device, when copying in the device the actions came from.
void CopyActions(const CActionSet& from, CActionSet& to, const CopyContext& context,
                 const CFolderDevice* device, CFunctionID ownerFunction) {
    for (int i = 0; i < from.GetNrOfActions(); ++i) {
        CAction* copy = CopyAction(from.GetAction(i), context, device, ownerFunction);
        if (!copy)
            continue;
        // Held actions carry no document, so that a held alias never lowers the counts of
        // targets it did not raise; pasted ones belong to the target.
        copy->SetDocument(context.paste ? context.to : nullptr);
        to.AddAction(copy);
    }
}

// ---- Widgets ----

// The picture at index of the source's pool, pooled in the target's; -1 when there is none.
std::int32_t CopyBitmap(std::int32_t index, const CopyContext& context) {
    const CCeBitmap* bitmap =
        index != -1 && context.from ? context.from->GetBitmap(index) : nullptr;
    return bitmap ? context.to->SetBitmap(bitmap) : -1;
}

void CopyStateBitmaps(const CWidget& source, CWidget& copy, int nrOfStates,
                      const CopyContext& context) {
    for (int state = 0; state < nrOfStates; ++state) {
        const std::int32_t index = CopyBitmap(source.GetBitmap(state), context);
        copy.SetBitmap(state, index,
                       index == -1 ? source.GetDimension() : context.to->GetBitmapDimension(index));
    }
}

void CopyWidgetFields(const CWidget& source, CWidget& copy, const CopyContext& context) {
    copy.SetDocument(context.to);
    copy.SetWidgetType(source.GetWidgetType());
    copy.SetFontSize(source.GetFontSize());
    copy.SetGID(source.GetGID());
    copy.SetTransparentColorIndex(source.GetTransparentColorIndex());
    copy.SetTransparency(source.GetTransparency());
    copy.SetGrouped(source.IsGrouped());
    copy.SetColor(0, source.GetColor(0));
    copy.SetColorText(0, source.GetColorText(0));
}

// Applied after the bitmaps: a state-0 bitmap sets the size, and the copy keeps the source's.
void CopyGeometry(const CWidget& source, CWidget& copy) {
    copy.SetDimension(source.GetDimension());
    const CPoint position = source.GetPosition();
    copy.SetPosition(position.x, position.y);
}

CWidgetButton* CopyButton(const CWidgetButton& source, const CopyContext& context) {
    auto* copy = new CWidgetButton;
    CopyWidgetFields(source, *copy, context);
    copy->SetButtonType(source.GetButtonType());
    copy->SetLabel(source.GetLabel());
    copy->SetFunctionID(source.GetFunctionID());
    CopyStateBitmaps(source, *copy, CWidgetButton::NrOfStates, context);
    for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
        copy->SetColor(state, source.GetColor(state));
        copy->SetColorText(state, source.GetColorText(state));
    }
    CopyGeometry(source, *copy);
    const CFolderDevice* device = context.paste ? context.targetDevice : DeviceOf(source);
    CopyActions(source.GetActionSet(), copy->GetActionSet(), context, device,
                source.GetFunctionID());
    return copy;
}

CWidgetStatusField* CopyStatusField(const CWidgetStatusField& source, const CopyContext& context) {
    auto* copy = new CWidgetStatusField;
    CopyWidgetFields(source, *copy, context);
    copy->SetStatusFieldType(source.GetStatusFieldType());
    copy->SetLabel(source.GetLabel());
    CopyStateBitmaps(source, *copy, CWidgetStatusField::NrOfStates, context);
    CopyGeometry(source, *copy);
    return copy;
}

CWidgetPanel* CopyPanel(const CWidgetPanel& source, const CopyContext& context) {
    auto* copy = new CWidgetPanel;
    CopyWidgetFields(source, *copy, context);
    copy->SetPanelType(source.GetPanelType());
    copy->SetLabel(source.GetLabel());
    copy->SetColor(source.GetColor());
    copy->SetColorText(source.GetColorText());
    CopyStateBitmaps(source, *copy, 1, context);
    const std::int32_t index = CopyBitmap(source.GetBitmap(), context);
    copy->SetBitmap(index,
                    index == -1 ? source.GetDimension() : context.to->GetBitmapDimension(index));
    CopyGeometry(source, *copy);
    return copy;
}

// Any other kind of widget: created from its class record, with the base fields. A frame
// met here is copied without members: the members of a page's frames are its widgets.
CWidget* CopyOtherWidget(const CWidget& source, const CopyContext& context) {
    CModelObject* object = source.GetClassRecord()->CreateObject();
    auto* copy = dynamic_cast<CWidget*>(object);
    if (!copy) {
        delete object;
        return nullptr;
    }
    CopyWidgetFields(source, *copy, context);
    CopyStateBitmaps(source, *copy, 1, context);
    CopyGeometry(source, *copy);
    return copy;
}

CWidget* CopyWidget(const CWidget& source, const CopyContext& context) {
    if (auto* button = dynamic_cast<const CWidgetButton*>(&source))
        return CopyButton(*button, context);
    if (auto* field = dynamic_cast<const CWidgetStatusField*>(&source))
        return CopyStatusField(*field, context);
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&source))
        return CopyPanel(*panel, context);
    return CopyOtherWidget(source, context);
}

// A new frame with the source frame's fields over the given members, in their order.
CWidgetFrame* NewFrame(const CWidgetFrame& source, const std::vector<CWidget*>& members,
                       const CopyContext& context) {
    auto* frame = new CWidgetFrame;
    CopyWidgetFields(source, *frame, context);
    CopyGeometry(source, *frame);
    for (CWidget* member : members)
        frame->AddWidget(member);
    frame->RecalculateFrameCoord();
    return frame;
}

// A frame owning new copies of the source's members.
CWidgetFrame* CopyGroup(const CWidgetFrame& source, const CopyContext& context) {
    std::vector<CWidget*> members;
    for (int m = 0; m < source.GetNrOfWidgets(); ++m) {
        const CWidget* member = source.GetWidget(m);
        CWidget* copy = member ? CopyWidget(*member, context) : nullptr;
        if (!copy)
            continue;
        if (context.paste)
            copy->SetGrouped(CWidget::GroupMember);
        members.push_back(copy);
    }
    return NewFrame(source, members, context);
}

// ---- Folders and keys ----

void CopyFolderFields(const CFolder& source, CFolder& copy, const CopyContext& context) {
    copy.SetDocument(context.to);
    copy.SetFolderType(source.GetFolderType());
    copy.SetFolderName(source.GetFolderName());
    copy.SetPosition(source.GetPosition());
    copy.SetDimension(source.GetDimension());
}

CFolderPage* CopyPage(const CFolderPage& source, const CopyContext& context) {
    auto* copy = new CFolderPage;
    CopyFolderFields(source, *copy, context);
    copy->SetMaxSizeKB(source.GetMaxSizeKB());
    copy->SetMaxNrOfWidgets(source.GetMaxNrOfWidgets());
    copy->SetHidden(source.IsHidden());
    std::unordered_map<const CWidget*, CWidget*> copies;
    for (int w = 0; w < source.GetNrOfWidgets(); ++w) {
        const CWidget* widget = source.GetWidget(w);
        CWidget* widgetCopy = widget ? CopyWidget(*widget, context) : nullptr;
        if (!widgetCopy)
            continue;
        copies[widget] = widgetCopy;
        copy->AddWidget(widgetCopy);
    }
    // The frames are rebuilt over the copies of their members.
    for (int f = 0; f < source.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = source.GetWidgetFrame(f);
        std::vector<CWidget*> members;
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            auto found = copies.find(frame->GetWidget(m));
            if (found != copies.end())
                members.push_back(found->second);
        }
        copy->AddWidgetFrame(NewFrame(*frame, members, context));
    }
    return copy;
}

// Without hard keys: the document gives a device added to it the standard keys, and the
// keys' content travels separately.
CFolderDevice* CopyDevice(const CFolderDevice& source, CopyContext context) {
    auto* copy = new CFolderDevice;
    CopyFolderFields(source, *copy, context);
    copy->SetGID(source.GetGID());
    copy->SetExtendedData(source.GetExtendedData());
    copy->SetDeviceTemplate(source.IsDeviceTemplate());
    copy->SetHidden(source.IsHidden());
    copy->SetWatchDevice(source.GetWatchDevice());
    copy->SetFunctionID(source.GetFunctionID());
    // A pasted device is the target device of its own actions and pages; its IR code set is
    // the source's.
    if (context.paste)
        context.targetDevice = copy;
    CopyActions(source.GetActionSet(), copy->GetActionSet(), context,
                context.paste ? copy : &source, source.GetFunctionID());
    for (int f = 0; f < source.GetNrOfFolders(); ++f) {
        if (auto* page = dynamic_cast<const CFolderPage*>(source.GetFolder(f)))
            copy->AddFolder(CopyPage(*page, context), true);
    }
    return copy;
}

CHardkey* CopyHardkey(const CHardkey& source, const CopyContext& context,
                      const CFolderDevice* device) {
    auto* copy = new CHardkey;
    copy->SetHardkeyType(source.GetHardkeyType());
    copy->SetHardkeyID(source.GetHardkeyID());
    copy->SetHardkeyName(source.GetHardkeyName());
    copy->SetHardkeyLabel(source.GetHardkeyLabel());
    copy->SetFunctionID(source.GetFunctionID());
    copy->SetGID(source.GetGID());
    copy->SetProgramable(source.IsProgrammable());
    CopyActions(source.GetActionSet(), copy->GetActionSet(), context, device,
                source.GetFunctionID());
    return copy;
}

CHardkey* FindHardkey(const CFolder& folder, std::int32_t id) {
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        CHardkey* key = folder.GetHardkey(k);
        if (key && key->GetHardkeyID() == id)
            return key;
    }
    return nullptr;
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
    const CopyContext context = CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_button.reset(CopyButton(*button, context));
    m_held |= HeldButton;
}

void CClipboard::SetWidgetPanel(const CWidgetPanel* panel) {
    if (!panel)
        return;
    CModelDocument* document = panel->GetDocument();
    Trace(document, "CClipboard::SetWidgetPanel");
    BeginCopy(document);
    DropHeld(HeldButton | HeldPanel | HeldStatusField);
    m_panel.reset(CopyPanel(*panel, CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks)));
    m_held |= HeldPanel;
}

void CClipboard::SetWidgetStatusField(const CWidgetStatusField* field) {
    if (!field)
        return;
    CModelDocument* document = field->GetDocument();
    Trace(document, "CClipboard::SetWidgetStatusField");
    BeginCopy(document);
    DropHeld(HeldButton | HeldPanel | HeldStatusField);
    m_statusField.reset(
        CopyStatusField(*field, CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks)));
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
    const CopyContext context = CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_frame.reset(CopyGroup(*frame, context));
    m_held |= HeldFrame;
}

void CClipboard::SetFolderPage(const CFolderPage* page) {
    if (!page)
        return;
    CModelDocument* document = page->GetDocument();
    Trace(document, "CClipboard::SetFolderPage");
    BeginCopy(document);
    DropHeld(HeldPage);
    const CopyContext context = CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_page.reset(CopyPage(*page, context));
    m_held |= HeldPage;
}

void CClipboard::SetFolderDevice(const CFolderDevice* device) {
    if (!device)
        return;
    CModelDocument* document = device->GetDocument();
    Trace(document, "CClipboard::SetFolderDevice");
    BeginCopy(document);
    DropHeld(HeldDevice);
    const CopyContext context = CopyIn(document, *m_store, m_irIdentities, m_bContainsLinks);
    m_device.reset(CopyDevice(*device, context));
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
    const CopyContext context =
        CopyIn(folder->GetDocument(), *m_store, m_irIdentities, m_bContainsLinks);
    auto* device = dynamic_cast<const CFolderDevice*>(folder);
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        if (const CHardkey* key = folder->GetHardkey(k))
            m_hardkeys->AddHardkey(CopyHardkey(*key, context, device));
    }
    m_held |= HeldHardkeys;
}

CWidgetButton* CClipboard::GetWidgetButton(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(HeldButton))
        return nullptr;
    target->Trace("CClipboard::GetWidgetButton");
    PasteScope scope(*m_store, target, targetDevice, KeepsAliases(target));
    return CopyButton(*m_button, scope.context);
}

CWidgetPanel* CClipboard::GetWidgetPanel(CDocBase* target) {
    if (!target || !Holds(HeldPanel))
        return nullptr;
    target->Trace("CClipboard::GetWidgetPanel");
    PasteScope scope(*m_store, target, nullptr, false);
    return CopyPanel(*m_panel, scope.context);
}

CWidgetStatusField* CClipboard::GetWidgetStatusField(CDocBase* target) {
    if (!target || !Holds(HeldStatusField))
        return nullptr;
    target->Trace("CClipboard::GetWidgetStatusField");
    PasteScope scope(*m_store, target, nullptr, false);
    return CopyStatusField(*m_statusField, scope.context);
}

CWidgetFrame* CClipboard::GetWidgetFrame(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(HeldFrame))
        return nullptr;
    target->Trace("CClipboard::GetWidgetFrame");
    PasteScope scope(*m_store, target, targetDevice, KeepsAliases(target));
    return CopyGroup(*m_frame, scope.context);
}

CFolderPage* CClipboard::GetFolderPage(CDocBase* target, const CFolderDevice* targetDevice) {
    if (!target || !Holds(HeldPage))
        return nullptr;
    target->Trace("CClipboard::GetFolderPage");
    PasteScope scope(*m_store, target, targetDevice, KeepsAliases(target));
    return CopyPage(*m_page, scope.context);
}

CFolderDevice* CClipboard::GetFolderDevice(CDocBase* target) {
    if (!target || !Holds(HeldDevice))
        return nullptr;
    target->Trace("CClipboard::GetFolderDevice");
    PasteScope scope(*m_store, target, nullptr, KeepsAliases(target));
    return CopyDevice(*m_device, scope.context);
}

void CClipboard::PasteHardkeys(CFolder* folder, CDocBase* target) {
    if (!folder || !target || !Holds(HeldHardkeys))
        return;
    target->Trace("CClipboard::PasteHardkeys");
    PasteScope scope(*m_store, target, dynamic_cast<const CFolderDevice*>(folder),
                     KeepsAliases(target));
    for (int k = 0; k < m_hardkeys->GetNrOfHardkeys(); ++k) {
        const CHardkey* held = m_hardkeys->GetHardkey(k);
        CHardkey* key = FindHardkey(*folder, held->GetHardkeyID());
        if (!key)
            continue;
        key->SetHardkeyLabel(held->GetHardkeyLabel());
        key->SetGID(held->GetGID());
        key->SetFunctionID(held->GetFunctionID());
        key->RemoveAllActions();
        CopyActions(held->GetActionSet(), key->GetActionSet(), scope.context,
                    scope.context.targetDevice, held->GetFunctionID());
    }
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
