#pragma once

#include "FunctionID.h"

#include <cstdint>
#include <optional>

class CAction;
class CActionSet;
class CModelDocument;
class CModelObject;

// What the action list edits need of the objects that own an action list: a button, a
// device or a hard key. Each also carries a GID and a function id of the IR code database.
class CActionOwner {
public:
    // True for a button, a device or a hard key.
    static bool IsOwner(const CModelObject* owner);
    // The owner's action list; null for any other object.
    static CActionSet* ListOf(CModelObject* owner);

    // -1 for an object that is no owner.
    static std::int32_t GetGID(const CModelObject* owner);
    static void SetGID(CModelObject* owner, std::int32_t gid);

    // The function id of a button or hard key, whose list decides whether it stays; nothing
    // for a device, whose function id no list edit touches.
    static std::optional<CFunctionID> GetFunctionID(const CModelObject* owner);
    static void SetFunctionID(CModelObject* owner, CFunctionID id);
    // With no database IR code left in a button's or hard key's list its function id goes.
    static void DropUnusedFunctionID(CModelObject* owner);

    // The action enters a list of the document: it learns the document and an alias counts
    // on its targets.
    static void Attach(CAction* action, CModelDocument* document);
    // The action leaves the lists: an alias stops counting and forgets its document, so that
    // destroying the action later lowers nothing twice.
    static void Detach(CAction* action);
    // Takes the action at the index out of the list, detached; null out of range.
    static CAction* TakeOut(CActionSet& actions, int index);
    // Puts the action into the list before the index and attaches it.
    static void PutIn(CActionSet& actions, int index, CAction* action, CModelDocument* document);
    // Puts the action in place of the one at the index, which leaves detached and is answered.
    static CAction* Swap(CActionSet& actions, int index, CAction* action, CModelDocument* document);
    // The index of the action in the list, by its address; -1 when the list lacks it.
    static int IndexOf(const CActionSet& actions, const CAction* action);
};
