#pragma once

#include "CtrlTreeItem.h"

#include <QHash>
#include <QTreeWidget>
#include <memory>

class CFolder;
class CTreeItem;

// The tree control of a configuration window: one column without a header, the tree's
// images, items that carry their CCtrlTreeItem records and are found by their folder,
// expanding and collapsing everything. The target model's tree fills it from a document.
class CTreeViewBase : public QTreeWidget {
    Q_OBJECT

public:
    // Where an item keeps the index of its image.
    static constexpr int ImageRole = Qt::UserRole + 1;

    explicit CTreeViewBase(QWidget* parent = nullptr);

    // The item of a device or page; null when the folder has none.
    CTreeItem* FindItem(const CFolder* folder) const;
    // The selected item; null when none is.
    CTreeItem* GetSelectedItem() const;
    int GetNrOfItems() const { return static_cast<int>(m_items.size()); }

public slots:
    void OnViewExpandAll();
    void OnViewCollapseAll();

protected:
    void updateGeometries() override;

    // What the images depend on besides the items' own folders.
    virtual CCtrlTreeItem::Display GetDisplay() const = 0;

    // A new item for a record, labelled and given its image; devices and pages become
    // findable by their folder. Not yet placed in the tree.
    CTreeItem* MakeItem(std::unique_ptr<CCtrlTreeItem> record);
    // Label and image from the record again.
    void RefreshItem(CTreeItem* item) const;
    // Deletes the item and its children, forgetting their folders.
    void DeleteItem(QTreeWidgetItem* item);
    // Empties the tree.
    void DeleteAllItems();
    // Forgets the folders of the item and its children (before it is taken out or deleted).
    void ForgetItem(QTreeWidgetItem* item);
    // Makes the item's folders findable again (after it was taken out and put back).
    void RememberItem(QTreeWidgetItem* item);

private:
    QHash<const CFolder*, CTreeItem*> m_items;
};
