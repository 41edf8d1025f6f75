#pragma once

#include "FolderPage.h" // the signals carry pages: their meta types need the whole class
#include "TreeViewBase.h"

#include <QList>

class CDocVorn;
class CTreeContextMenu;
class CTreeEditCommands;
class CViewHint;

// The configuration tree of one ZT4700 document: the System device with its system pages,
// the Home device and the user's devices with their " Properties" items and pages, in the
// document's order. It follows the document's update hints, makes the selected item the
// application's selection and selects the item of a selection made elsewhere; pages open on
// the canvas through its requests.
class CTreeViewVorn : public CTreeViewBase {
    Q_OBJECT

public:
    explicit CTreeViewVorn(CDocVorn& document, QWidget* parent = nullptr);

    CDocVorn& GetDocument() const { return m_document; }
    // The Edit and Insert commands on the selected item, with their enabling and texts.
    CTreeEditCommands& GetEditCommands() const { return *m_commands; }
    // The pop-up menus, with the requests the main window answers.
    CTreeContextMenu& GetContextMenu() const { return *m_menus; }
    // The pop-up entry "Expand"/"Collapse".
    void ToggleExpanded(QTreeWidgetItem* item);

    // Builds every item from the document's top-level folders, expanding each device, and
    // selects the item of the application's selection. PopulateProgress tells how far it is.
    void PopulateTree();

    // Whether "&Open Page" and "Open &All Pages" have something to open.
    bool CanOpenPage() const;
    bool CanOpenAllPages() const;
    // The pages "Open &All Pages" opens: every page of the selected item's device that a
    // double click would open, in order. The canvas skips the ones already open.
    QList<CFolderPage*> GetPagesToOpenAll() const;

public slots:
    // "&Open Page": asks for the selected page to be opened.
    void OnViewOpenpage();
    // "Open &All Pages": asks for every page of the selected device to be opened at once.
    void OnViewOpenAllpages();
    // Selects the item of the application's selection (a page for a selection on the canvas)
    // when it concerns this document; nothing else changes.
    void SyncToSelection();
    // Rebuilds or relabels what the hint concerns.
    void OnViewsUpdate(const CViewHint& hint);

signals:
    // Populating went through done of total top-level folders.
    void PopulateProgress(int done, int total);
    // The user selected an item: the application's selection now names it.
    void SelectionChanged();
    // The canvas is to open the page and lay itself out.
    void PageOpenRequested(CFolderPage* page);
    // The canvas is to open the pages that are not open yet and lay out once at the end.
    void PagesOpenRequested(const QList<CFolderPage*>& pages);
    // The properties sheet is to be opened (a double click on a " Properties" item).
    void PropertiesRequested();

protected:
    CCtrlTreeItem::Display GetDisplay() const override;
    // Enter does what a double click on the current item does.
    void keyPressEvent(QKeyEvent* event) override;

    // Dragging devices and pages: the data names the folder and this tree; the drop is
    // carried out through the model, which tells every tree what changed.
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnItemSelectionChanged();
    void OnItemDoubleClicked(QTreeWidgetItem* item);
    // A top-level folder's item with its " Properties" item and pages.
    CTreeItem* MakeFolderItem(CFolder* folder);
    // The item's position among its parent's children that matches the folder's place in
    // the model; the parent item is null for a top-level folder.
    int ItemIndexOf(CFolder* folder, QTreeWidgetItem* parent) const;
    // Places an item for a folder that entered the tree (or puts back a moved one); false
    // when the folder's device has no item, and the item was deleted.
    bool PlaceFolderItem(CFolder* folder, CTreeItem* item);
    void OnAdded(CFolder* folder);
    void OnRemoved(const CFolder* folder);
    void OnChanged(CFolder* folder);
    void OnMoved(CFolder* folder);
    // Every item's label and image again (a mode or the protection changed).
    void RefreshAll();
    void UpdateTitle();

    // The drop indicator goes at the end of every drag over the tree.
    void ClearDropHighlight();

    CDocVorn& m_document;
    CTreeEditCommands* m_commands; // a child
    CTreeContextMenu* m_menus;     // a child
    // Set while the tree changes its own selection: that is no choice of the user.
    bool m_syncing = false;
};
