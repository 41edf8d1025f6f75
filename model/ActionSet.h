#pragma once

#include "RemoveMode.h"

#include <vector>

class CAction;

// The ordered action list of a button, hard key or device, executed first to last.
//
// The list owns its actions: removing destroys them and so does the destructor. Replacing
// an entry, clearing it to null and assigning a whole list only move references; an
// assigned list shares its actions with the source, so one of the two must be emptied with
// the detaching form before either is destroyed.
class CActionSet {
public:
    CActionSet() = default;
    ~CActionSet();
    CActionSet(const CActionSet&) = delete;
    CActionSet& operator=(const CActionSet& other);

    int GetNrOfActions() const { return static_cast<int>(m_actions.size()); }
    // Appends; -1 for null.
    int AddAction(CAction* action);
    // The entry, or null out of range.
    CAction* GetAction(int index) const;
    // Replaces the entry without destroying the old action; false for null or out of range.
    bool SetAction(int index, CAction* action);
    // Clears the entry without destroying the action; false out of range.
    bool SetActionToNULL(int index);
    // Destroys the action and closes the gap; false out of range.
    bool RemoveAction(int index);
    // Takes the action out without destroying it and closes the gap; null out of range.
    CAction* DetachAction(int index);
    // Puts the action before the entry at the index (at the end for the count); false for
    // null or out of range.
    bool InsertAction(int index, CAction* action);
    // Destroys every action (or only forgets them) and empties the list.
    void RemoveAllActions(RemoveMode mode = RemoveMode::Destroy);
    // Makes this list hold the other's references, in order; the actions are not copied.
    void CopyActions(const CActionSet& other);

    // True when an IR code action of the database kind (IR code type 0) is in the list: its
    // owner's function id then stays.
    bool HasDatabaseIRCode() const;

private:
    std::vector<CAction*> m_actions;
};
