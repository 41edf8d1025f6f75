#include "CanvasHintFollower.h"

#include "DocVorn.h"
#include "FirmKeyLabels.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ScrollViewVorn.h"
#include "TreeLineage.h"
#include "ViewHint.h"
#include "ViewPage.h"

void CCanvasHintFollower::Follow(const CViewHint& hint) {
    using Change = CViewHint::Change;
    switch (hint.GetChange()) {
    case Change::Everything:
        OnEverything();
        break;
    case Change::Removed:
        CloseRemoved(hint);
        break;
    case Change::Added:
    case Change::Changed:
    case Change::Restacked:
    case Change::Display:
        if (hint.GetDevice() || !hint.GetObject()) {
            // A device's pages, or no object named: every page may show the change.
            for (int p = 0; p < m_canvas.GetNrOfFolders(); ++p)
                RebuildPage(m_canvas.GetFolder(p)->GetFolderPage());
        } else {
            RebuildPage(hint.GetPage() ? hint.GetPage()
                                       : dynamic_cast<CFolderPage*>(hint.GetContainer()));
        }
        break;
    case Change::Zoomed:
        OnZoomed();
        break;
    case Change::Border:
    case Change::Grid:
        m_canvas.ReloadSettings();
        break;
    case Change::Actions: // no page shows what a button does, but firm keys show their labels
        if (const auto* key = dynamic_cast<const CHardkey*>(hint.GetObject());
            key && key->GetHardkeyType() == CHardkey::TypeFirmkey)
            RebuildFirmKeyPages();
        break;
    case Change::Moved:
    case Change::Settings:
        break;
    }
}

// The open pages with a firm key label button: the system page, whatever device's key changed,
// because undo names only the key.
void CCanvasHintFollower::RebuildFirmKeyPages() {
    for (int p = 0; p < m_canvas.GetNrOfFolders(); ++p) {
        if (CFolderPage* page = m_canvas.GetFolder(p)->GetFolderPage();
            CFirmKeyLabels::ShowsLabels(*page))
            RebuildPage(page);
    }
}

void CCanvasHintFollower::RebuildPage(CFolderPage* page) {
    CViewPage* view = m_canvas.FindViewPage(page);
    if (!view)
        return;
    view->AddAllWidgets();
    m_canvas.RedrawPage(view);
    // A widget the change resized or moved keeps its handles around it.
    m_canvas.FollowSelection();
}

// A removed page or device takes its open pages along; a removed widget leaves its page.
void CCanvasHintFollower::CloseRemoved(const CViewHint& hint) {
    if (hint.GetWidget()) {
        RebuildPage(dynamic_cast<CFolderPage*>(hint.GetContainer()));
        return;
    }
    for (int p = m_canvas.GetNrOfFolders() - 1; p >= 0; --p) {
        CFolderPage* page = m_canvas.GetFolder(p)->GetFolderPage();
        if (CTreeLineage::IsWithin(page, hint.GetObject()))
            m_canvas.ClosePage(page);
    }
}

// After a load or a merge: pages that left the configuration close, the others are built
// again from the model.
void CCanvasHintFollower::OnEverything() {
    for (int p = m_canvas.GetNrOfFolders() - 1; p >= 0; --p) {
        CFolderPage* page = m_canvas.GetFolder(p)->GetFolderPage();
        if (!CTreeLineage::IsInTree(m_canvas.GetDocVorn(), page))
            m_canvas.ClosePage(page);
        else
            m_canvas.GetFolder(p)->AddAllWidgets();
    }
    m_canvas.ReloadSettings();
    m_canvas.ResizeToClient();
}

void CCanvasHintFollower::OnZoomed() {
    const float zoom = m_canvas.GetZoom();
    for (int p = 0; p < m_canvas.GetNrOfFolders(); ++p)
        m_canvas.ZoomPage(zoom, m_canvas.GetFolder(p)->GetFolderPage());
    m_canvas.ResizeToClient();
    m_canvas.RedrawAllPages();
}
