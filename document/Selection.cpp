/*
 * Holds the selection record shared across views. Forget asks CTreeLineage whether the selected
 * page, folder or widget is leaving the tree and then clears the record or narrows it.
 */
#include "Selection.h"

#include "FolderPage.h"
#include "TreeLineage.h"
#include "Widget.h"

void CCeSelection::Set(int kind, CDocBase* document, CFolderPage* page, CWidget* widget,
                       CFolder* folder) {
    m_kind = kind;
    m_document = document;
    m_page = page;
    m_widget = widget;
    m_folder = folder;
}

void CCeSelection::Clear() {
    *this = CCeSelection();
}

int CCeSelection::PageKindOf(const CFolderPage* page) {
    switch (page ? page->GetFolderType() : -1) {
    case CFolder::TypeSystemPage:
        return SystemPage;
    case CFolder::TypeSystemPage2:
        return DeviceOverviewPage;
    case CFolder::TypeSystemPage3:
        return PageOverviewPage;
    default:
        return Page;
    }
}

void CCeSelection::Forget(const CModelObject* leaving) {
    if (CTreeLineage::IsWithin(m_page, leaving) || CTreeLineage::IsWithin(m_folder, leaving)) {
        Clear();
        return;
    }
    if (!CTreeLineage::IsWithin(m_widget, leaving))
        return;
    if (!m_page) {
        Clear();
        return;
    }
    // A lost widget falls back to its page. For example, a page of folder type TypeSystemPage3
    // leaves the kind PageOverviewPage.
    m_widget = nullptr;
    m_kind = PageKindOf(m_page);
}
