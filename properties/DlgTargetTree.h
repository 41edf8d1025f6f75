#pragma once

#include "TargetTree.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

// The window of a dialog that picks a target in a tree (jump and link): the tree's lines
// with their icons, the first line selected and its device opened, OK and Cancel. OK asks
// the dialog's rules; a double click on a line without children means OK.
class CDlgTargetTree : public QDialog {
    Q_OBJECT
public:
    QTreeWidget* Tree() const { return m_tree; }
    // The path of a tree line (its positions among its siblings from the top).
    static CTargetTree::Path PathOf(const QTreeWidgetItem* item);

protected:
    CDlgTargetTree(const QString& title, const QString& prompt, QWidget* parent);
    // Shows the tree's lines, each with the picture of its icon number.
    void Fill(const CTargetTree& tree, QIcon (*picture)(int));
    // OK on the selected line (an empty path when none is); true closes the dialog.
    virtual bool AcceptPath(const CTargetTree::Path& selected) = 0;

private:
    void OnOk();
    void OnDoubleClick(QTreeWidgetItem* item);

    QTreeWidget* m_tree = nullptr;
};
