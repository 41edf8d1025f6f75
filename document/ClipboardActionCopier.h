#pragma once

#include "FunctionID.h"

class CActionSet;
class CFolderDevice;
struct CClipboardCopyContext;

// Copies the actions of an object into or out of the clipboard: IR codes, aliases (links and
// jumps), beeps and delays. A database IR code pasted onto a device of another code set
// travels as an entered code; an alias is kept only as the context allows.
class CClipboardActionCopier {
public:
    // Adds copies of the actions of from to to; actions the context leaves out are skipped.
    // device: when pasting the target device, when copying in the device the actions came
    // from. ownerFunction: the function id of the object owning the actions.
    static void CopyActions(const CActionSet& from, CActionSet& to,
                            const CClipboardCopyContext& context, const CFolderDevice* device,
                            CFunctionID ownerFunction);
};
