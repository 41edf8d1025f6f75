#pragma once

#include <QMimeData>
#include <QPointer>

class CFolder;
class CTreeViewVorn;

// What a device or page dragged in a configuration tree carries: the tree it comes from and
// the folder. It only travels within the program; the folder is trusted only while the
// source tree still shows it.
class CTreeDragData : public QMimeData {
    Q_OBJECT

public:
    static constexpr const char* MimeType = "application/x-tessaro-tree-folder";

    CTreeDragData(CTreeViewVorn* source, CFolder* folder);

    // The drag data of a drop, or null when the drop carries something else.
    static const CTreeDragData* From(const QMimeData* data);

    CTreeViewVorn* GetSource() const { return m_source.data(); }
    // The dragged folder; null once its tree is gone or no longer shows it.
    CFolder* GetFolder() const;

private:
    QPointer<CTreeViewVorn> m_source;
    CFolder* m_folder; // not owned
};
