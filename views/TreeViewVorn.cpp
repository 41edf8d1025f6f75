/*
 * Keeps a tree widget in step with one document's folders. PopulateTree builds every item from the
 * top-level folders. OnViewsUpdate rebuilds, relabels, inserts, deletes or re-places single items
 * as the document's hints arrive, putting each where its folder stands in the model. Selection
 * runs both ways through the application's selection object: a user's choice is written into it,
 * and SyncToSelection selects the matching item. The m_syncing flag, raised with CRaised around
 * every change the tree makes itself, keeps those changes from counting as the user's. Double
 * clicks, Enter and the open commands emit requests, and drops go to the edit commands, which
 * change the model so that the hints move the items.
 */
#include "TreeViewVorn.h"

#include "AppContext.h"
#include "CtrlProperties.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "FolderRules.h"
#include "Progress.h"
#include "Selection.h"
#include "TreeContextMenu.h"
#include "TreeDragData.h"
#include "TreeEditCommands.h"
#include "TreeItem.h"
#include "TreeLineage.h"
#include "ViewHint.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {

// Raises a flag for the life of a scope.
class CRaised {
public:
    // Saves the flag's earlier value before raising it, and the destructor puts that value back
    // rather than lowering the flag, so nested guards (PopulateTree inside OnViewsUpdate,
    // SyncToSelection inside PopulateTree) keep it raised until the outermost one ends.
    explicit CRaised(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~CRaised() { m_flag = m_old; }
    // Copying is deleted so that no second guard can restore the flag a second time.
    CRaised(const CRaised&) = delete;
    CRaised& operator=(const CRaised&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

// The share of the shared progress value that populating the tree takes.
constexpr float PopulateShare = 10.0f;

} // namespace

// Members are built in declaration order, m_commands before m_menus, which matters because the
// menus are given *m_commands.
CTreeViewVorn::CTreeViewVorn(CDocVorn& document, QWidget* parent)
    : CTreeViewBase(parent), m_document(document), m_commands(new CTreeEditCommands(*this)),
      m_menus(new CTreeContextMenu(*this, *m_commands)) {
    setObjectName("configurationTree");
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, m_menus, &CTreeContextMenu::ShowAt);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CTreeViewVorn::OnItemSelectionChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CTreeViewVorn::OnItemDoubleClicked);
    // From here on the document's hints and title changes drive the tree; the call below sets the
    // title before the first change arrives.
    connect(&document, &CDocBase::ViewsUpdate, this, &CTreeViewVorn::OnViewsUpdate);
    connect(&document, &CDocBase::TitleChanged, this, &CTreeViewVorn::UpdateTitle);
    UpdateTitle();
}

CCtrlTreeItem::Display CTreeViewVorn::GetDisplay() const {
    // Both values come from the application and the document rather than from any item, so a
    // change in either leaves every image stale until RefreshAll runs on a Settings hint.
    return {m_document.GetApp().IsAdvancedMode(), m_document.IsProtected()};
}

void CTreeViewVorn::PopulateTree() {
    // The flag stays raised for the whole rebuild, so deleting and re-adding items never writes
    // into the application's selection.
    CRaised syncing(m_syncing);
    DeleteAllItems();
    // With no folders the loop below never runs, so the progress division by total never happens
    // with zero.
    const int total = m_document.GetNrOfFolders();
    // The items are built outside the widget and handed over at once: the view then lays
    // itself out once, not once per item.
    QList<QTreeWidgetItem*> items;
    items.reserve(total);
    for (int f = 0; f < total; ++f) {
        // A folder that GetFolder gives as null gets no item but still counts toward progress, so
        // PopulateProgress always ends at total.
        if (CFolder* folder = m_document.GetFolder(f))
            items.append(MakeFolderItem(folder));
        // The shared value never passes its end, also after a load that reached it.
        CProgress::Set(std::min(100.0f, CProgress::Get() + PopulateShare / float(total)));
        emit PopulateProgress(f + 1, total);
    }
    addTopLevelItems(items);
    // Every device is shown open; pages have no children.
    expandAll();
    // Runs after expandAll so that scrollToItem sees the final layout of the selected item.
    SyncToSelection();
}

CTreeItem* CTreeViewVorn::MakeFolderItem(CFolder* folder) {
    CTreeItem* item = MakeItem(CCtrlTreeItem::Make(folder));
    QList<QTreeWidgetItem*> children;
    // One slot more than the pages for the " Properties" item.
    children.reserve(folder->GetNrOfFolders() + 1);
    // The " Properties" item is always child 0, ahead of the pages in folder order; ItemIndexOf
    // and OnChanged rely on that position.
    if (item->Record().HasPropertiesItem())
        children.append(MakeItem(std::make_unique<CCtrlProperties>(folder)));
    for (int p = 0; p < folder->GetNrOfFolders(); ++p) {
        if (CFolder* page = folder->GetFolder(p))
            children.append(MakeItem(CCtrlTreeItem::Make(page)));
    }
    item->addChildren(children);
    return item;
}

bool CTreeViewVorn::CanOpenPage() const {
    const CTreeItem* item = GetSelectedItem();
    // The answer follows the current display, so the same page item can open in one mode and not
    // in another.
    return item && item->Record().GetDoubleClick(GetDisplay()) == CCtrlTreeItem::Opens::Page;
}

bool CTreeViewVorn::CanOpenAllPages() const {
    return !GetPagesToOpenAll().isEmpty();
}

QList<CFolderPage*> CTreeViewVorn::GetPagesToOpenAll() const {
    QList<CFolderPage*> pages;
    const CTreeItem* selected = GetSelectedItem();
    // The selected item's record names its device, whose item is then looked up; with nothing
    // selected or no item for that device the list stays empty.
    const CTreeItem* device = selected ? FindItem(selected->Record().GetDevice()) : nullptr;
    if (!device)
        return pages;
    const CCtrlTreeItem::Display display = GetDisplay();
    for (int c = 0; c < device->childCount(); ++c) {
        const CTreeItem* child = CTreeItem::From(device->child(c));
        // Each child is tested with the same display, so the " Properties" item or any page that
        // would not open on a double click is left out.
        if (child && child->Record().GetDoubleClick(display) == CCtrlTreeItem::Opens::Page)
            pages.append(child->Record().GetPage());
    }
    return pages;
}

void CTreeViewVorn::OnViewOpenpage() {
    // Checked again so a call while the command is disabled does nothing; CanOpenPage also makes
    // sure a selected item exists before it is used.
    if (CanOpenPage())
        emit PageOpenRequested(GetSelectedItem()->Record().GetPage());
}

void CTreeViewVorn::OnViewOpenAllpages() {
    const QList<CFolderPage*> pages = GetPagesToOpenAll();
    if (!pages.isEmpty())
        emit PagesOpenRequested(pages);
}

void CTreeViewVorn::SyncToSelection() {
    const CCeSelection& selection = m_document.GetApp().GetSelection();
    // A selection of another document leaves the tree alone; a selection without a document falls
    // through and ends up clearing the tree's selection.
    if (!selection.RefersTo(&m_document) && selection.GetDocument())
        return;
    const CTreeItem* current = GetSelectedItem();
    // When the current item already matches, nothing is touched, so the scroll position stays.
    if (current && current->Record().IsSelectedBy(selection))
        return;
    // The page is tried first, so a selection of a widget on a page selects that page's item; the
    // folder is used only for tree kinds of selection.
    CTreeItem* target = FindItem(selection.GetPage());
    if (!target && CCeSelection::IsTreeKind(selection.GetKind()))
        target = FindItem(selection.GetFolder());
    // Raised before clearing or setting the current item, so OnItemSelectionChanged ignores the
    // resulting signal and nothing is written back.
    CRaised syncing(m_syncing);
    if (!target) {
        clearSelection();
        return;
    }
    setCurrentItem(target);
    scrollToItem(target);
}

void CTreeViewVorn::OnItemSelectionChanged() {
    // Only selections the user makes are written into the application's selection.
    if (m_syncing)
        return;
    const CTreeItem* item = GetSelectedItem();
    // An emptied selection leaves the application's selection as it was.
    if (!item)
        return;
    item->Record().Select(m_document.GetApp().GetSelection(), &m_document);
    emit SelectionChanged();
}

void CTreeViewVorn::OnItemDoubleClicked(QTreeWidgetItem* item) {
    // When From gives no item, the double click does nothing.
    const CTreeItem* own = CTreeItem::From(item);
    if (!own)
        return;
    switch (own->Record().GetDoubleClick(GetDisplay())) {
    case CCtrlTreeItem::Opens::Page:
        emit PageOpenRequested(own->Record().GetPage());
        break;
    case CCtrlTreeItem::Opens::Properties:
        emit PropertiesRequested();
        break;
    case CCtrlTreeItem::Opens::Nothing:
        break;
    }
}

void CTreeViewVorn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out so keypad Enter counts like Return; any other modifier
    // passes the key to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentItem()) {
        OnItemDoubleClicked(currentItem());
        event->accept();
        return;
    }
    // The pop-up menu from the keyboard, at the current item.
    const bool popup = event->key() == Qt::Key_Menu ||
                       (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (popup && currentItem()) {
        scrollToItem(currentItem());
        // The item is scrolled into view first so its rectangle, and the menu's point, lie inside
        // the viewport.
        m_menus->ShowAt(visualItemRect(currentItem()).center());
        event->accept();
        return;
    }
    CTreeViewBase::keyPressEvent(event);
}

void CTreeViewVorn::OnViewsUpdate(const CViewHint& hint) {
    using Change = CViewHint::Change;
    // Null when the hint's object is not a folder; OnAdded returns on null.
    auto* folder = dynamic_cast<CFolder*>(hint.GetObject());
    {
        CRaised syncing(m_syncing);
        switch (hint.GetChange()) {
        case Change::Everything:
            // Returns at once because PopulateTree already synchronizes the selection itself.
            PopulateTree();
            return;
        case Change::Settings:
            RefreshAll();
            break;
        case Change::Added:
            OnAdded(folder);
            break;
        case Change::Removed:
            OnRemoved(folder);
            break;
        case Change::Changed:
            OnChanged(folder);
            break;
        case Change::Moved:
            OnMoved(folder);
            break;
        default:
            // Hints of other kinds change nothing and skip the synchronization.
            return;
        }
    }
    // Runs after the edits, since deleting or moving items may have dropped or shifted the
    // selected item.
    SyncToSelection();
}

int CTreeViewVorn::ItemIndexOf(CFolder* folder, QTreeWidgetItem* parent) const {
    const CFolder* parentFolder = folder->GetParentFolder();
    const CTreeItem* parentItem = CTreeItem::From(parent);
    // A parent with a " Properties" item starts counting at 1 because that item sits at child 0.
    int index = parentItem && parentItem->Record().HasPropertiesItem() ? 1 : 0;
    // A folder without a parent folder is top-level, so its siblings are the document's folders.
    const int count = parentFolder ? parentFolder->GetNrOfFolders() : m_document.GetNrOfFolders();
    for (int f = 0; f < count; ++f) {
        const CFolder* sibling =
            parentFolder ? parentFolder->GetFolder(f) : m_document.GetFolder(f);
        if (sibling == folder)
            break;
        // Only earlier siblings that already have items count. Example: a device with a "
        // Properties" item and pages A, B, C where B has no item; C gets 1 + 1 (A) = 2. A folder
        // not found among its siblings goes after all counted items.
        if (FindItem(sibling))
            ++index;
    }
    return index;
}

bool CTreeViewVorn::PlaceFolderItem(CFolder* folder, CTreeItem* item) {
    // Pages go under their device's item; every other folder goes to the top level with a null
    // parent.
    const bool page = dynamic_cast<CFolderPage*>(folder) != nullptr;
    QTreeWidgetItem* parent = page ? FindItem(folder->GetParentFolder()) : nullptr;
    if (page && !parent) {
        // A page whose device has no item cannot be shown, so its item is deleted here and the
        // caller must not touch it again.
        DeleteItem(item);
        return false;
    }
    const int index = ItemIndexOf(folder, parent);
    if (parent)
        parent->insertChild(index, item);
    else
        insertTopLevelItem(index, item);
    return true;
}

void CTreeViewVorn::OnAdded(CFolder* folder) {
    // Folders that CTreeLineage does not place in the tree get no item.
    if (!folder || !CTreeLineage::IsInTree(m_document, folder))
        return;
    // A folder that already has an item is re-placed instead, so a repeated Added hint never makes
    // a second item.
    if (FindItem(folder)) {
        OnMoved(folder);
        return;
    }
    const bool page = dynamic_cast<CFolderPage*>(folder) != nullptr;
    // A device is built with its " Properties" item and pages and shown expanded, as PopulateTree
    // does; a page is built alone.
    CTreeItem* item = page ? MakeItem(CCtrlTreeItem::Make(folder)) : MakeFolderItem(folder);
    if (PlaceFolderItem(folder, item) && !page)
        item->setExpanded(true);
}

void CTreeViewVorn::OnRemoved(const CFolder* folder) {
    // DeleteItem also forgets the children's folders, so pages of a removed device can no longer
    // be found.
    if (CTreeItem* item = FindItem(folder))
        DeleteItem(item);
}

void CTreeViewVorn::OnChanged(CFolder* folder) {
    CTreeItem* item = FindItem(folder);
    if (!item)
        return;
    RefreshItem(item);
    // The " Properties" item, child 0 by MakeFolderItem's order, is refreshed together with its
    // device.
    if (item->Record().HasPropertiesItem() && item->childCount() > 0)
        RefreshItem(CTreeItem::From(item->child(0)));
}

void CTreeViewVorn::OnMoved(CFolder* folder) {
    CTreeItem* item = FindItem(folder);
    // A folder without an item is treated as added; OnAdded calls back here only when an item
    // exists, so the two never loop.
    if (!item) {
        OnAdded(folder);
        return;
    }
    // The expansion state is read before the item is taken out and set again once it is back in
    // place.
    const bool expanded = item->isExpanded();
    if (QTreeWidgetItem* parent = item->parent())
        parent->removeChild(item);
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    // On failure PlaceFolderItem has already deleted the item.
    if (!PlaceFolderItem(folder, item))
        return;
    // A page that went to another device may show another image there.
    RefreshItem(item);
    item->setExpanded(expanded);
}

void CTreeViewVorn::RefreshAll() {
    // The iterator walks every item, children included.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (CTreeItem* item = CTreeItem::From(*it))
            RefreshItem(item);
    }
}

void CTreeViewVorn::UpdateTitle() {
    // The title names the file as the file system does.
    setWindowTitle(QString::fromStdString(m_document.GetTitle()));
}

void CTreeViewVorn::ToggleExpanded(QTreeWidgetItem* item) {
    // A null item is ignored.
    if (item)
        item->setExpanded(!item->isExpanded());
}

QStringList CTreeViewVorn::mimeTypes() const {
    // Only the tree's own drag format is offered and accepted.
    return {CTreeDragData::MimeType};
}

Qt::DropActions CTreeViewVorn::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

// Only devices and pages that can be edited are dragged; the model moves them, never the
// view, so the items are not taken out here.
void CTreeViewVorn::startDrag(Qt::DropActions) {
    const CTreeItem* item = GetSelectedItem();
    CFolder* folder =
        item && !item->Record().IsPropertiesItem() ? item->Record().GetFolder() : nullptr;
    // Nothing is dragged when the selection gives no folder that the rules allow to be edited.
    if (!CFolderRules::IsEditable(folder))
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(new CTreeDragData(this, folder));
    drag->setPixmap(item->icon(0).pixmap(iconSize()));
    // Move is the default action and copy is offered too; after exec returns nothing is removed
    // from the tree, since the model's hints do that.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void CTreeViewVorn::dragEnterEvent(QDragEnterEvent* event) {
    // Data in any other format is refused before the base class sees it.
    if (!CTreeDragData::From(event->mimeData())) {
        event->ignore();
        return;
    }
    CTreeViewBase::dragEnterEvent(event);
    // Accepted again after the base call, whatever the base class decided.
    event->accept();
}

void CTreeViewVorn::dragMoveEvent(QDragMoveEvent* event) {
    // The base class runs first so it can update the drop indicator and scrolling; its answer is
    // then replaced by what the edit commands decide for the item under the cursor, which may be
    // null over empty space.
    CTreeViewBase::dragMoveEvent(event);
    const Qt::DropAction action =
        m_commands->GetDropAction(event->mimeData(), itemAt(event->position().toPoint()));
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void CTreeViewVorn::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    const Qt::DropAction action = m_commands->GetDropAction(event->mimeData(), target);
    // The base class is never called, so the widget moves no items itself; a failed drop is
    // reported as ignored.
    if (action != Qt::IgnoreAction && m_commands->Drop(event->mimeData(), target)) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
    // Runs on success and on failure alike, so no drop indicator stays drawn.
    ClearDropHighlight();
}

void CTreeViewVorn::ClearDropHighlight() {
    // A made-up leave event passed to the base handler resets the view's drag state, which hides
    // the indicator.
    QDragLeaveEvent leave;
    CTreeViewBase::dragLeaveEvent(&leave);
}
