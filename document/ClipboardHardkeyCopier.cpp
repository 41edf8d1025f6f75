/*
 * Carries hard keys through the clipboard: taking them copies each key's fields and actions into a
 * held set; pasting writes held keys onto the folder's existing keys that have the same id.
 * Pasting never adds or removes keys; keys without a match are left as they are.
 */
#include "ClipboardHardkeyCopier.h"

#include "ClipboardActionCopier.h"
#include "ClipboardCopyContext.h"
#include "FolderDevice.h"
#include "Hardkey.h"
#include "HardkeySet.h"

namespace {

// Actions go through the action copier with the given device, so a database IR code notes that
// device's identity, or empty data when the device is null.
CHardkey* CopyHardkey(const CHardkey& source, const CClipboardCopyContext& context,
                      const CFolderDevice* device) {
    auto* copy = new CHardkey;
    copy->SetHardkeyType(source.GetHardkeyType());
    copy->SetHardkeyID(source.GetHardkeyID());
    copy->SetHardkeyName(source.GetHardkeyName());
    copy->SetHardkeyLabel(source.GetHardkeyLabel());
    copy->SetFunctionID(source.GetFunctionID());
    copy->SetGID(source.GetGID());
    copy->SetProgramable(source.IsProgrammable());
    CClipboardActionCopier::CopyActions(source.GetActionSet(), copy->GetActionSet(), context,
                                        device, source.GetFunctionID());
    return copy;
}

// Answers the first non-null key with the id, or null when there is none.
CHardkey* FindHardkey(const CFolder& folder, std::int32_t id) {
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        CHardkey* key = folder.GetHardkey(k);
        if (key && key->GetHardkeyID() == id)
            return key;
    }
    return nullptr;
}

} // namespace

void CClipboardHardkeyCopier::TakeKeys(const CFolder& folder, CHardkeySet& into,
                                       const CClipboardCopyContext& context) {
    // Null when the folder is not a device, so its keys' database codes note empty identities.
    auto* device = dynamic_cast<const CFolderDevice*>(&folder);
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        if (const CHardkey* key = folder.GetHardkey(k))
            into.AddHardkey(CopyHardkey(*key, context, device));
    }
}

void CClipboardHardkeyCopier::PasteKeys(const CHardkeySet& heldKeys, CFolder& folder,
                                        const CClipboardCopyContext& context) {
    for (int k = 0; k < heldKeys.GetNrOfHardkeys(); ++k) {
        const CHardkey* held = heldKeys.GetHardkey(k);
        // A held key whose id the folder lacks is skipped, and no key is created for it.
        CHardkey* key = FindHardkey(folder, held->GetHardkeyID());
        if (!key)
            continue;
        key->SetHardkeyLabel(held->GetHardkeyLabel());
        key->SetGID(held->GetGID());
        key->SetFunctionID(held->GetFunctionID());
        // Old actions are removed first so that the held actions replace them. The target key
        // keeps its own type, id, name and programmable flag.
        key->RemoveAllActions();
        CClipboardActionCopier::CopyActions(held->GetActionSet(), key->GetActionSet(), context,
                                            context.targetDevice, held->GetFunctionID());
    }
}
