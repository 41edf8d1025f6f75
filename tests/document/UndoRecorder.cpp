/*
 * Record builds an undo element, puts it on the document's undo list, applies the change and marks
 * the document modified; the TakeOut helpers detach a widget or folder from its container, then
 * suspend the links it carries.
 */
#include "UndoRecorder.h"

#include "CarriedLinks.h"
#include "DocBase.h"
#include "FolderPage.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"

CUndoRedoElement* CUndoRecorder::Record(int type, const Fill& fill, const Change& change) {
    auto* element = new CUndoRedoElement;
    element->SetElementType(type);
    // fill runs before change, so the element captures the values from before the edit.
    fill(*element);
    element->SetDocBase(&m_document);
    m_document.GetUndoRedo().AddElement(element, CUndoRedo::UndoList, false);
    change();
    m_document.SetModified(true);
    return element;
}

void CUndoRecorder::TakeOut(CFolderPage& page, CWidget* widget) {
    page.RemoveWidget(page.GetWidget(widget), RemoveMode::Detach);
    CCarriedLinks::Suspend(widget);
}

void CUndoRecorder::TakeOut(CFolder& parent, CFolder* folder) {
    parent.RemoveFolder(parent.GetFolderSet().GetFolderIndex(folder));
    CCarriedLinks::Suspend(folder);
}

void CUndoRecorder::TakeOutTopLevel(CFolder* folder) {
    m_document.RemoveFolder(m_document.GetFolderSet().GetFolderIndex(folder), RemoveMode::Detach);
    CCarriedLinks::Suspend(folder);
}
