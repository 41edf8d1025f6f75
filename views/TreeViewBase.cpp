/*
 * A single-column tree widget that maps each folder to the item showing it, so FindItem needs one
 * hash lookup. Items made, deleted or cleared through these methods keep the map in step, with
 * whole subtrees handled recursively. Properties items stay out of the map because their record
 * names their device's folder.
 */
#include "TreeViewBase.h"

#include "Latin1Text.h"
#include "TreeImages.h"
#include "TreeItem.h"

#include <QHeaderView>

CTreeViewBase::CTreeViewBase(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    // A long device name scrolls the tree sideways instead of being cut.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

// Qt lays out the header first. The minimum width is written only when it differs from the
// viewport width.
void CTreeViewBase::updateGeometries() {
    QTreeWidget::updateGeometries();
    // The column is at least as wide as the view, so that a selected row is marked across
    // the whole view, and wider when a label needs it.
    const int width = viewport()->width();
    if (header()->minimumSectionSize() != width)
        header()->setMinimumSectionSize(width);
}

CTreeItem* CTreeViewBase::FindItem(const CFolder* folder) const {
    return m_items.value(folder, nullptr);
}

CTreeItem* CTreeViewBase::GetSelectedItem() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : CTreeItem::From(selected.front());
}

void CTreeViewBase::OnViewExpandAll() {
    expandAll();
}

void CTreeViewBase::OnViewCollapseAll() {
    collapseAll();
}

CTreeItem* CTreeViewBase::MakeItem(std::unique_ptr<CCtrlTreeItem> record) {
    auto* item = new CTreeItem(std::move(record));
    RefreshItem(item);
    if (!item->Record().IsPropertiesItem())
        m_items.insert(item->Record().GetFolder(), item);
    return item;
}

// The image index is also stored under ImageRole, so an item's image can be read without comparing
// icons.
void CTreeViewBase::RefreshItem(CTreeItem* item) const {
    const CCtrlTreeItem& record = item->Record();
    item->setText(0, CLatin1Text::ToString(record.GetLabel()));
    const int image = record.GetImage(GetDisplay());
    item->setIcon(0, CTreeImages::Icon(image));
    item->setData(0, ImageRole, image);
}

// Unregisters the whole subtree before deleting it, so the map keeps no pointer to a freed child.
void CTreeViewBase::DeleteItem(QTreeWidgetItem* item) {
    ForgetItem(item);
    delete item;
}

void CTreeViewBase::DeleteAllItems() {
    m_items.clear();
    clear();
}

void CTreeViewBase::ForgetItem(QTreeWidgetItem* item) {
    for (int c = 0; c < item->childCount(); ++c)
        ForgetItem(item->child(c));
    if (CTreeItem* own = CTreeItem::From(item); own && !own->Record().IsPropertiesItem())
        m_items.remove(own->Record().GetFolder());
}

// Depth-first inverse of ForgetItem: registers every non-Properties item of the subtree.
void CTreeViewBase::RememberItem(QTreeWidgetItem* item) {
    for (int c = 0; c < item->childCount(); ++c)
        RememberItem(item->child(c));
    if (CTreeItem* own = CTreeItem::From(item); own && !own->Record().IsPropertiesItem())
        m_items.insert(own->Record().GetFolder(), own);
}
