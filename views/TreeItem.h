#pragma once

#include "CtrlTreeItem.h"

#include <QTreeWidgetItem>
#include <memory>

// An item of the configuration tree widget, carrying its record.
class CTreeItem : public QTreeWidgetItem {
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 1;

    explicit CTreeItem(std::unique_ptr<CCtrlTreeItem> record)
        : QTreeWidgetItem(ItemType), m_record(std::move(record)) {}

    CCtrlTreeItem& Record() const { return *m_record; }
    // The item as a tree item of ours; null for null or any other item.
    static CTreeItem* From(QTreeWidgetItem* item) {
        return item && item->type() == ItemType ? static_cast<CTreeItem*>(item) : nullptr;
    }

private:
    std::unique_ptr<CCtrlTreeItem> m_record;
};
