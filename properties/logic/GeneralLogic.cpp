/*
 * Reads and changes two settings of a configuration: its comment text and its protection option.
 * The comment text is kept as the version string in the segment header of the system properties.
 * Each setter returns false when it would change nothing, and otherwise records one undoable edit.
 */
#include "GeneralLogic.h"

#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderEditor.h"
#include "SysPropsQM140.h"
#include "UndoRedoElement.h"

void CGeneralLogic::SetDocument(CDocVorn* document) {
    m_document = document;
}

CDocVorn* CGeneralLogic::GetDocument() const {
    // QPointer gives null once the document has been destroyed, so every member below treats a
    // closed document as having no document at all.
    return m_document.data();
}

std::string CGeneralLogic::GetComments() const {
    return m_document ? m_document->GetSystemProperties().GetCCFSegHeader().GetVersionString()
                      : std::string();
}

bool CGeneralLogic::IsProtected() const {
    return m_document && m_document->IsProtected();
}

bool CGeneralLogic::SetComments(const std::string& text) {
    const std::string before = GetComments();
    // The old text is read before anything is recorded, so the undo element keeps the comment as
    // it was.
    if (!m_document || before == text)
        return false;
    CSysPropsQM140& properties = m_document->GetSystemProperties();
    // The system properties hand out copies: change one and store it back.
    CDocumentEdit(*m_document)
        .Record(
            304, [&](CUndoRedoElement& e) { e.SetCFSegHeaderVersionString(before); },
            [&] {
                CCFSegHeader header = properties.GetCCFSegHeader();
                header.GetVersionString(text);
                properties.SetCCFSegHeader(header);
            });
    return true;
}

bool CGeneralLogic::SetProtected(bool isProtected) {
    if (!m_document || IsProtected() == isProtected)
        return false;
    // This is reached only when the current state differs from the requested one, so a single
    // toggle always lands on the requested state.
    CFolderEditor(*m_document).ToggleProtected();
    return true;
}
