#pragma once

#include <QObject>

class CTreeEditCommands;
class CTreeViewVorn;
class QMenu;
class QPoint;
class QTreeWidgetItem;

// The pop-up menus of a configuration tree: one for the System device (the configuration as
// a whole), one for devices, one for pages and one for the System device's pages, chosen by
// the kind of the clicked item, which a right click selects first. Entries the tree cannot
// carry out itself ask the main window through signals.
class CTreeContextMenu : public QObject {
    Q_OBJECT

public:
    CTreeContextMenu(CTreeViewVorn& tree, CTreeEditCommands& commands);

    // The pop-up for the item, with its entries enabled, labelled and checked as they are
    // now; the caller owns it. Null for no item.
    QMenu* MakeMenu(QTreeWidgetItem* item);

    // Selects the item under the point (of the tree's viewport) and shows its pop-up there.
    void ShowAt(const QPoint& position);

signals:
    void DeviceSettingsRequested();
    void LabelRequested();

private:
    QMenu* NewMenu(const char* objectName, const char* title);
    void AddExpand(QMenu& menu, QTreeWidgetItem* item);
    void AddDeviceEntries(QMenu& menu);
    void AddPageEntries(QMenu& menu);
    void AddClipboardEntries(QMenu& menu);
    void AddMoveEntries(QMenu& menu);
    void AddProperties(QMenu& menu);
    void AddLabel(QMenu& menu);

    CTreeViewVorn& m_tree;
    CTreeEditCommands& m_commands;
};
