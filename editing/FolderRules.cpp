/*
 * Answers the folder commands' questions from the folder alone: which device it belongs to,
 * whether it may be edited, where it stands among its siblings, whether it may swap or be dropped,
 * and which tree selection kind it has. Devices are top-level folders of a document and pages are
 * children of a device. So IndexOf and NrOfSiblings use the parent's list when there is a parent,
 * and the document's list otherwise. Editable means a user device, or a page of a device that
 * takes pages; CanSwap and CanDrop both start from that test.
 */
#include "FolderRules.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "Selection.h"

namespace {

int TypeOf(const CFolder* folder) {
    // -1 matches no folder type, so every type comparison on a null folder fails.
    return folder ? folder->GetFolderType() : -1;
}

} // namespace

CFolderDevice* CFolderRules::DeviceOf(const CFolder* folder) {
    // A page gives its parent only when that parent is a device; null or any other folder gives
    // null.
    if (auto* page = dynamic_cast<const CFolderPage*>(folder))
        return dynamic_cast<CFolderDevice*>(page->GetParentFolder());
    return dynamic_cast<CFolderDevice*>(const_cast<CFolder*>(folder));
}

bool CFolderRules::IsUserDevice(const CFolder* folder) {
    return dynamic_cast<const CFolderDevice*>(folder) && folder->GetDocument() &&
           TypeOf(folder) == CFolder::TypeDevice;
}

bool CFolderRules::TakesPages(const CFolder* device) {
    // The Home device takes pages but is not a user device, so its pages are editable while it is
    // not.
    return IsUserDevice(device) ||
           (dynamic_cast<const CFolderDevice*>(device) && device->GetDocument() &&
            TypeOf(device) == CFolder::TypeHomeDevice);
}

bool CFolderRules::IsEditablePage(const CFolder* folder) {
    return dynamic_cast<const CFolderPage*>(folder) && TakesPages(folder->GetParentFolder());
}

int CFolderRules::IndexOf(const CFolder* folder) {
    if (!folder)
        return -1;
    // A page is looked up in its parent's folder set, a device in its document's; a folder with
    // neither gives -1.
    if (const CFolder* parent = folder->GetParentFolder())
        return const_cast<CFolder*>(parent)->GetFolderSet().GetFolderIndex(folder);
    CModelDocument* document = folder->GetDocument();
    return document ? document->GetFolderSet().GetFolderIndex(folder) : -1;
}

int CFolderRules::NrOfSiblings(const CFolder* folder) {
    if (const CFolder* parent = folder ? folder->GetParentFolder() : nullptr)
        return parent->GetNrOfFolders();
    // A null folder, or one with neither parent nor document, gives 0.
    CModelDocument* document = folder ? folder->GetDocument() : nullptr;
    return document ? document->GetNrOfFolders() : 0;
}

bool CFolderRules::CanSwap(const CFolder* folder, int step) {
    if (!IsEditable(folder))
        return false;
    const int index = IndexOf(folder);
    const int neighbour = index + step;
    // User devices never move above FirstDeviceIndex. A device at 2 with step -1 gives neighbour 1
    // and is refused, and so is a last folder stepping +1 onto the count.
    const int first = IsUserDevice(folder) ? FirstDeviceIndex : 0;
    return index >= first && neighbour >= first && neighbour < NrOfSiblings(folder);
}

bool CFolderRules::CanDrop(const CFolder* dragged, const CFolder* target, bool sameDocument) {
    if (!IsEditable(dragged) || dragged == target)
        return false;
    if (IsUserDevice(dragged)) {
        // Another document takes a device anywhere; within one it takes a user device's place.
        if (!sameDocument)
            return true;
        const CFolderDevice* device = DeviceOf(target);
        // Within a document, a device goes to the empty part of the tree or onto another user
        // device or one of its pages; dropping onto one of its own pages gives the dragged device
        // back and is refused.
        return !target || (IsUserDevice(device) && device != dragged);
    }
    // A page goes to a device of its own kind (a home page stays among home pages), on that
    // device or on one of its pages.
    const CFolderDevice* device = DeviceOf(target);
    // A null target gives a null device, so a page can never be dropped on the empty part of the
    // tree.
    if (!TakesPages(device))
        return false;
    // Into another document, any device that takes pages will do; within one, the target device
    // must have the same type as the page's current device.
    return !sameDocument || TypeOf(device) == TypeOf(dragged->GetParentFolder());
}

int CFolderRules::TreeKindOf(const CFolder* folder) {
    if (!folder)
        return CCeSelection::None;
    if (dynamic_cast<const CFolderPage*>(folder))
        return PageTreeKindOf(*folder);
    switch (TypeOf(folder)) {
    case CFolder::TypeHomeDevice:
        return CCeSelection::TreeHome;
    case CFolder::TypeSystemDevice:
        return CCeSelection::TreeSystemDevice;
    default:
        return CCeSelection::TreeDevice;
    }
}

// The System device's pages have kinds of their own, as the Home device's pages do.
int CFolderRules::PageTreeKindOf(const CFolder& page) {
    // Pages under the Home device have their own kind, pages under the System device are sorted by
    // their own type below, and all other pages are TreePage.
    switch (TypeOf(page.GetParentFolder())) {
    case CFolder::TypeHomeDevice:
        return CCeSelection::TreeHomePage;
    case CFolder::TypeSystemDevice:
        break;
    default:
        return CCeSelection::TreePage;
    }
    switch (page.GetFolderType()) {
    case CFolder::TypeSystemPage2:
        return CCeSelection::TreeDeviceOverview;
    case CFolder::TypeSystemPage3:
        return CCeSelection::TreePageOverview;
    case CFolder::TypeSystemPage:
        return CCeSelection::TreeSystemPage;
    default:
        return CCeSelection::TreePage;
    }
}
