/*
 * Maintains one node of the configuration tree. Sub-folders and hard keys added here first receive
 * this folder's document, and sub-folders also this folder as parent. Model and display dimensions
 * are kept as a pair, each derived from the other with the zoom factor. ReleaseActions walks the
 * whole subtree.
 */
#include "Folder.h"

#include "Hardkey.h"
#include "ModelDocument.h"
#include "ZoomGeometry.h"

IMPLEMENT_MODEL_CLASS(CFolder, CModelObject)

CFolder::~CFolder() {
    // Inside a destructor this call reaches only CFolder::ReleaseActions; the derived folders'
    // destructors run first and call their own override.
    ReleaseActions();
}

int CFolder::AddFolder(CFolder* folder, bool bWithoutKeys) {
    if (!folder)
        return -1;
    folder->SetDocument(m_pDocument);
    folder->SetParentFolder(this);
    return m_folders.AddFolder(folder, bWithoutKeys);
}

bool CFolder::InserFolderAt(int index, CFolder* folder, bool bWithoutKeys) {
    if (!folder)
        return false;
    folder->SetDocument(m_pDocument);
    folder->SetParentFolder(this);
    return m_folders.InserFolderAt(index, folder, bWithoutKeys);
}

bool CFolder::SetFolderType(std::int32_t type) {
    // Example: 8, -1 and 14 are all refused, and a refused type leaves the current one unchanged.
    if (type < 0 || type > 13 || type == 8)
        return false;
    m_nFolderType = type;
    return true;
}

std::string CFolder::SetHiddenFolderName() const {
    return "[" + m_name + "]";
}

std::string CFolder::RemoveHiddenFolderName() const {
    // A name of zero or one character gives an empty string; "[x]" gives "x".
    if (m_name.size() < 2)
        return {};
    return m_name.substr(1, m_name.size() - 2);
}

bool CFolder::HasHiddenMarker(const std::string& name) {
    return name.size() >= 2 && name.front() == '[' && name.back() == ']';
}

std::string CFolder::WithoutHiddenMarker(const std::string& name) {
    return HasHiddenMarker(name) ? name.substr(1, name.size() - 2) : name;
}

std::string CFolder::GetShownFolderName() const {
    return IsHidden() ? WithoutHiddenMarker(m_name) : m_name;
}

CDimension CFolder::GetDimension(bool bDisplay) const {
    return bDisplay ? m_displayDimension : m_dimension;
}

void CFolder::SetDimension(const CDimension& dimension, bool bDisplay) {
    // Without a document the zoom factor is taken as 1.
    const float zoom = m_pDocument ? m_pDocument->GetZoomFactor() : 1.0f;
    if (bDisplay) {
        m_displayDimension = dimension;
        m_dimension = CZoomGeometry::ToModel(dimension, zoom);
    } else {
        m_dimension = dimension;
        m_displayDimension = CZoomGeometry::ToDisplay(dimension, zoom);
    }
}

void CFolder::SetDimension(std::int32_t width, std::int32_t height, bool bDisplay) {
    // The arguments arrive width first, but CDimension takes height first.
    SetDimension(CDimension(height, width), bDisplay);
}

int CFolder::AddHardkey(CHardkey* key) {
    if (!key)
        return -1;
    key->SetDocument(m_pDocument);
    return m_hardkeys.AddHardkey(key);
}

void CFolder::ReleaseActions() {
    for (int i = 0; i < m_hardkeys.GetNrOfHardkeys(); ++i) {
        if (CHardkey* key = m_hardkeys.GetHardkey(i))
            key->RemoveAllActions();
    }
    // The call is virtual, so device and page sub-folders also clear their own action lists.
    for (int i = 0; i < m_folders.GetNrOfFolders(); ++i) {
        if (CFolder* folder = m_folders.GetFolder(i))
            folder->ReleaseActions();
    }
}
