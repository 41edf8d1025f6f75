#pragma once

#include "Action.h"
#include "FunctionID.h"

#include <cstdint>
#include <memory>
#include <optional>

class CModelObject;

// What an undo element of an action list edit (601 to 605) keeps: whose list it is, the
// actions it concerns and the values applying it puts back.
//
// Actions still in the list are named by their address (action, other), never only by their
// index, since edits that keep no history may have changed the list since. An action the
// edit took out is held here, detached: an alias no longer counts on its targets and has no
// document, so destroying the record with it lowers nothing. The record owns only that one.
struct CActionListRecord {
    CModelObject* owner = nullptr; // a button, a device or a hard key; not owned
    // Where the held action stood (602, 604).
    int index = -1;
    // The action in the list: appended (601), the first of two exchanged (603) or the one
    // that replaced the held action (604).
    CAction* action = nullptr;
    CAction* other = nullptr; // the second of two exchanged (603)
    std::unique_ptr<CAction> held;
    std::int32_t gid = -1; // the owner's GID before the edit (605)
    // The function id of a button or hard key before the edit, which taking its last
    // database IR code away clears.
    std::optional<CFunctionID> functionId;
};
