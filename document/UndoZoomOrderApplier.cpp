/*
 * Undoes or redoes the zoom factor and a page's widget order: each method first saves the current
 * value into the opposite element, so that element can reverse the step, then applies the one the
 * element holds, returning false when it is refused.
 */
#include "UndoZoomOrderApplier.h"

#include "DocBase.h"
#include "FolderPage.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"

namespace {

// Applies the document's zoom factor again to every folder and widget below the folder.
void ReapplyZoom(CFolder& folder) {
    // Re-sets the folder's own dimension so its setter runs with the new factor; pages then redo
    // each widget's and frame's geometry, and subfolders are walked recursively.
    folder.SetDimension(folder.GetDimension());
    if (auto* page = dynamic_cast<CFolderPage*>(&folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w)
            page->GetWidget(w)->ReapplyGeometry();
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
            page->GetWidgetFrame(f)->ReapplyGeometry();
            page->GetWidgetFrame(f)->RecalculateFrameCoord();
        }
    }
    for (int f = 0; f < folder.GetNrOfFolders(); ++f) {
        if (CFolder* sub = folder.GetFolder(f))
            ReapplyZoom(*sub);
    }
}

} // namespace

bool CUndoZoomOrderApplier::ApplyZoom(Element& element, Element& opposite) {
    opposite.SetZoomFactor(m_doc.GetZoomFactor());
    if (!m_doc.SetZoomFactor(element.GetZoomFactor()))
        return false;
    for (int f = 0; f < m_doc.GetNrOfFolders(); ++f) {
        if (CFolder* folder = m_doc.GetFolder(f))
            ReapplyZoom(*folder);
    }
    return true;
}

// The saved order must hold exactly the page's widgets, each once.
bool CUndoZoomOrderApplier::ApplyWidgetOrder(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    const CWidgetSet& order = element.GetWidgetOrder();
    if (!page || order.GetNrOfWidgets() != page->GetNrOfWidgets())
        return false;
    for (int w = 0; w < order.GetNrOfWidgets(); ++w) {
        const CWidget* widget = order.GetWidget(w);
        // A widget appearing twice reports its first index at its second place. Example: order
        // [A,B,A] against page [A,B,C] has the right count, but at w=2 A's index is 0, so it
        // fails.
        if (page->GetWidget(widget) < 0 || order.GetWidgetIndex(widget) != w)
            return false;
    }
    opposite.SetWidgetOrder(page->GetWidgetSet());
    page->SetWidgetSet(order);
    return true;
}
