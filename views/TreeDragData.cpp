#include "TreeDragData.h"

#include "TreeViewVorn.h"

CTreeDragData::CTreeDragData(CTreeViewVorn* source, CFolder* folder)
    : m_source(source), m_folder(folder) {
    // The payload is the object itself; the format only names the kind of drag.
    setData(MimeType, QByteArray());
}

const CTreeDragData* CTreeDragData::From(const QMimeData* data) {
    return qobject_cast<const CTreeDragData*>(data);
}

CFolder* CTreeDragData::GetFolder() const {
    return m_source && m_source->FindItem(m_folder) ? m_folder : nullptr;
}
