#pragma once

#include <functional>

class CActionAlias;
class CActionSet;
class CFolder;
class CModelDocument;
class CWidget;

// The aliases an object carries in its own action lists (a button's actions; for a group
// its members'; for a page its buttons'; for a device also its keys' and its own).
//
// When such an object leaves the tree but is kept (cut, deleted into the undo history) its
// aliases stop counting on their targets: Suspend lowers the counts and lets the aliases
// forget their document, so that destroying the object later lowers nothing twice. Resume
// gives them the document back and raises the counts again when the object returns.
class CCarriedLinks {
public:
    static void Suspend(CWidget* widget);
    static void Suspend(CFolder* folder);
    static void Resume(CWidget* widget, CModelDocument* document);
    static void Resume(CFolder* folder, CModelDocument* document);

    // Visits every action list the object carries.
    static void ForEachActionList(CWidget* widget, const std::function<void(CActionSet&)>& visit);
    static void ForEachActionList(CFolder* folder, const std::function<void(CActionSet&)>& visit);

private:
    static void ForEachAlias(CActionSet& actions, const std::function<void(CActionAlias&)>& visit);
};
