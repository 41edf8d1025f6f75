/*
 * Answers tree membership in two directions. IsWithin climbs upward through the parent folders an
 * object names. Holds and IsInTree search downward through the lists folders keep, and IsInTree
 * starts that search from every top-level folder of the document.
 */
#include "TreeLineage.h"

#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "WidgetFrame.h"

bool CTreeLineage::IsWithin(const CModelObject* object, const CModelObject* ancestor) {
    if (!object || !ancestor)
        return false;
    if (object == ancestor)
        return true;
    // Any object that is neither a widget nor a folder leaves folder null, so only the equality
    // check above can count it as within.
    const CFolder* folder = nullptr;
    if (auto* widget = dynamic_cast<const CWidget*>(object))
        folder = widget->GetParentFolder();
    else if (auto* own = dynamic_cast<const CFolder*>(object))
        folder = own->GetParentFolder();
    for (; folder; folder = folder->GetParentFolder()) {
        if (folder == ancestor)
            return true;
    }
    return false;
}

bool CTreeLineage::Holds(const CFolder* folder, const CModelObject* object) {
    if (!folder)
        return false;
    if (folder == object)
        return true;
    // Only pages are searched for widgets and frames. Every folder is then searched for hard keys
    // and, depth first, through its sub-folders.
    if (auto* page = dynamic_cast<const CFolderPage*>(folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            if (page->GetWidget(w) == object)
                return true;
        }
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
            if (page->GetWidgetFrame(f) == object)
                return true;
        }
    }
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        if (folder->GetHardkey(k) == object)
            return true;
    }
    // Recursion goes as deep as the folder tree. The first match anywhere ends the search.
    for (int f = 0; f < folder->GetNrOfFolders(); ++f) {
        if (Holds(folder->GetFolder(f), object))
            return true;
    }
    return false;
}

bool CTreeLineage::IsInTree(const CModelDocument& document, const CModelObject* object) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        if (Holds(document.GetFolder(f), object))
            return true;
    }
    return false;
}
