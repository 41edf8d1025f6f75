#include "ClipboardActionCopier.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionSet.h"
#include "ClipboardCopyContext.h"
#include "ClipboardLiveTargets.h"
#include "FolderDevice.h"
#include "FolderPage.h"

#include <memory>

namespace {

bool SameCodeSet(const CFolderDevice* device, const CExtendedData& data) {
    if (!device)
        return false;
    const CExtendedData own = device->GetExtendedData();
    return own.GetDeviceId().GetDeviceId() == data.GetDeviceId().GetDeviceId() &&
           own.GetBrandId() == data.GetBrandId() &&
           own.GetCodeSetId().GetCodeSetId() == data.GetCodeSetId().GetCodeSetId();
}

CAction* CopyIRCode(const CActionIRCode& source, const CClipboardCopyContext& context,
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
CAction* CopyAlias(const CActionAlias& source, const CClipboardCopyContext& context) {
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
    const CClipboardLiveTargets& live = *context.live;
    if (live.devices.count(source.GetFolderDevice()))
        copy->SetFolderDevice(source.GetFolderDevice());
    if (live.pages.count(source.GetFolderPage()))
        copy->SetFolderPage(source.GetFolderPage());
    if (live.keys.count(source.GetHardkey()))
        copy->SetHardkey(source.GetHardkey());
    if (live.buttons.count(source.GetWidgetButton()))
        copy->SetWidgetButton(source.GetWidgetButton());
    // The page may stand on another device than when the copy was taken (a page drag undone
    // or redone since): the pasted alias names the device the page stands on now.
    if (CFolderPage* page = copy->GetFolderPage()) {
        auto* device = dynamic_cast<CFolderDevice*>(page->GetParentFolder());
        if (device && live.devices.count(device))
            copy->SetFolderDevice(device);
    }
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
CAction* CopyAction(const CAction* source, const CClipboardCopyContext& context,
                    const CFolderDevice* device, CFunctionID ownerFunction) {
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

} // namespace

void CClipboardActionCopier::CopyActions(const CActionSet& from, CActionSet& to,
                                         const CClipboardCopyContext& context,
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
