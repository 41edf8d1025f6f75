#pragma once

#include <QObject>
#include <QString>

class CFolder;
class CFolderEditor;
class CTreeViewVorn;
class QMimeData;
class QTreeWidgetItem;

// The editing commands of a configuration tree, on its selected item: the main window's
// Edit and Insert commands and the tree's pop-up menus call the slots, and enable and label
// their entries with the functions. The work is CFolderEditor's; the tree follows the
// document's hints and selects the new or moved item.
class CTreeEditCommands : public QObject {
    Q_OBJECT

public:
    explicit CTreeEditCommands(CTreeViewVorn& tree);

    // The device or page of the selected item; null for a " Properties" item or nothing.
    CFolder* GetSelectedFolder() const;
    // Where a new or pasted page or device goes: the selected folder, or the device of a
    // selected " Properties" item.
    CFolder* GetSelectedPlace() const;

    bool CanInsertDevice() const { return true; }
    bool CanInsertPage() const;
    bool CanDelete() const;
    bool CanCut() const { return CanDelete(); }
    bool CanCopy() const { return CanDelete(); }
    bool CanPaste() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    bool CanHideShow() const;
    // "T&emplate": in advanced mode, for a selected device; checked while the flag is set.
    bool CanTemplate() const;
    bool IsTemplate() const;
    bool CanProtected() const { return true; }
    bool IsProtected() const;
    // "Hide Device" or "Show Device", "Hide Page" or "Show Page" by the selected item's state;
    // "Hide Device" when nothing that hides is selected.
    QString GetHideShowText() const;

    // What a drop of the data onto the item (null: the empty part of the tree) would do: a
    // move within the document, a copy from another document's tree, or nothing.
    Qt::DropAction GetDropAction(const QMimeData* data, QTreeWidgetItem* target) const;
    // Carries the drop out; false when it was refused.
    bool Drop(const QMimeData* data, QTreeWidgetItem* target);

public slots:
    void OnInsertDevice();
    void OnInsertPage();
    void OnEditDelete();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditMoveup();
    void OnEditMovedown();
    void OnEditDeviceHideshow();
    void OnEditDevicetemplate();
    void OnEditProtected();

signals:
    // Deleting and cutting close the properties sheet first.
    void PropertiesCloseRequested();

private:
    CFolderEditor Editor() const;
    static CFolder* FolderOf(QTreeWidgetItem* item);

    CTreeViewVorn& m_tree;
};
