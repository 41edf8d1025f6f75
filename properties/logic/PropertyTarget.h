#pragma once

#include "PropertySheetPlan.h"

class CCeSelection;
class CDocVorn;
class CFolder;
class CFolderPage;
class CWidget;

// What the properties sheet shows: the selected widget (a button or a panel) with its page,
// or a selected folder (a page, a home page, the system page, a device or the system folder),
// in its document. Made from the application's selection record, which forgets objects that
// leave the tree, so a target made from it never points at a removed object.
struct CPropertyTarget {
    CDocVorn* document = nullptr;
    CWidget* widget = nullptr;
    CFolderPage* page = nullptr;
    CFolder* folder = nullptr;
    // The view reported the system folder itself (the tree's system device item).
    bool viewReportsSystemFolder = false;

    // The selection of the given document; an empty target when the selection belongs to
    // another document or names nothing the sheet edits (a status field, a group, several
    // objects).
    static CPropertyTarget FromSelection(const CCeSelection& selection, CDocVorn* document);

    CPropertySheetPlan::Plan Plan() const;
    bool IsEmpty() const { return widget == nullptr && folder == nullptr; }
    bool operator==(const CPropertyTarget& other) const = default;
};
