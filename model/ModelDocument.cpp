/*
 * Forwards folder operations to the folder set after giving each new folder this document. It also
 * keeps the zoom factor within range and passes the trace log on to the bitmap pool.
 */
#include "ModelDocument.h"

#include "Folder.h"

CModelDocument::~CModelDocument() {
    RemoveAllFolders();
}

int CModelDocument::AddFolder(CFolder* folder, bool bWithoutKeys) {
    if (!folder)
        return -1;
    // A null folder is refused before anything changes; otherwise the folder is tied to this
    // document before the set stores it.
    folder->SetDocument(this);
    return m_folders.AddFolder(folder, bWithoutKeys);
}

bool CModelDocument::InserFolderAt(int index, CFolder* folder, bool bWithoutKeys) {
    if (!folder)
        return false;
    folder->SetDocument(this);
    return m_folders.InserFolderAt(index, folder, bWithoutKeys);
}

bool CModelDocument::RemoveFolder(int index, RemoveMode mode) {
    return m_folders.RemoveFolder(index, mode);
}

void CModelDocument::RemoveAllFolders() {
    // Every object goes, so no alias needs to lower the counts of its targets, some of
    // which may already be destroyed.
    const bool wasClosing = m_bClosing;
    // Restoring the earlier value afterwards keeps the flag set when this runs while the document
    // is already closing.
    m_bClosing = true;
    m_folders.RemoveAllFolders();
    m_bClosing = wasClosing;
}

bool CModelDocument::SetZoomFactor(float factor) {
    // Both bounds are inclusive: 0.5 and 4.0 are accepted.
    if (factor < 0.5f || factor > 4.0f)
        return false;
    m_fZoomFactor = factor;
    return true;
}

void CModelDocument::SetTraceLog(CTraceLog* log) {
    m_pTraceLog = log;
    m_bitmaps.SetTraceLog(log);
}
