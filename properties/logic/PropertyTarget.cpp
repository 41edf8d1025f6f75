/*
 * Makes a CPropertyTarget from the selection of one document and asks CPropertySheetPlan for its
 * plan. A widget target goes to ForWidget and a folder target to ForFolder.
 */
#include "PropertyTarget.h"

#include "DocVorn.h"
#include "FolderPage.h"
#include "Selection.h"
#include "Widget.h"

CPropertyTarget CPropertyTarget::FromSelection(const CCeSelection& selection, CDocVorn* document) {
    CPropertyTarget target;
    // A null document or a selection of another document leaves every field empty, the document
    // included.
    if (document == nullptr || !selection.RefersTo(document))
        return target;
    target.document = document;
    const int kind = selection.GetKind();
    switch (kind) {
    case CCeSelection::Button:
    case CCeSelection::Panel:
        target.widget = selection.GetWidget();
        // The widget's page is kept but folder stays null, so Plan uses ForWidget.
        target.page = target.widget != nullptr ? target.widget->GetParentFolder() : nullptr;
        break;
    case CCeSelection::Page:
    case CCeSelection::SystemPage:
    case CCeSelection::Caption:
    case CCeSelection::DeviceOverviewPage:
    case CCeSelection::PageOverviewPage:
        target.page = selection.GetPage();
        target.folder = target.page;
        break;
    // A kind that is neither listed nor a tree kind keeps the document but stays empty.
    default:
        if (CCeSelection::IsTreeKind(kind)) {
            // A page item names its page and its device; a device item only the device.
            target.page = selection.GetPage();
            target.folder = target.page != nullptr ? target.page : selection.GetFolder();
            // Only the tree's system device item sets this; ActivePage then opens the system
            // folder on General.
            target.viewReportsSystemFolder = kind == CCeSelection::TreeSystemDevice;
        }
        break;
    }
    return target;
}

CPropertySheetPlan::Plan CPropertyTarget::Plan() const {
    if (widget != nullptr)
        return CPropertySheetPlan::ForWidget(widget);
    return CPropertySheetPlan::ForFolder(folder);
}
