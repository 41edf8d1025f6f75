/*
 * Builds the right-click menus of a configuration tree and connects each entry to the tree, to the
 * edit commands or to this object's signals. MakeMenu picks a layout by the record's tree kind,
 * then appends a separator and Properties to it. Enabled states, labels and check marks are read
 * from the commands when the menu is built. Those commands act on the selected item, so ShowAt
 * selects the clicked item before building the menu.
 */
#include "TreeContextMenu.h"

#include "CtrlTreeItem.h"
#include "Folder.h"
#include "Selection.h"
#include "TreeEditCommands.h"
#include "TreeItem.h"
#include "TreeViewVorn.h"

#include <QMenu>
#include <QMetaMethod>

namespace {

// Sets the enabled state once, at build time. The object name lets an entry be looked up with
// findChild.
QAction* AddEntry(QMenu& menu, const char* objectName, const QString& text, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setObjectName(objectName);
    action->setEnabled(enabled);
    return action;
}

} // namespace

CTreeContextMenu::CTreeContextMenu(CTreeViewVorn& tree, CTreeEditCommands& commands)
    : QObject(&tree), m_tree(tree), m_commands(commands) {}

// The menu is a child of the tree and deletes itself when closed, so a menu shown with popup needs
// no cleanup.
QMenu* CTreeContextMenu::NewMenu(const char* objectName, const char* title) {
    auto* menu = new QMenu(title, &m_tree);
    menu->setObjectName(objectName);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// Returns null only when the item is not a CTreeItem, null included. Any kind without its own case
// falls to the default, which offers only Open Page.
QMenu* CTreeContextMenu::MakeMenu(QTreeWidgetItem* item) {
    const CTreeItem* own = CTreeItem::From(item);
    if (!own)
        return nullptr;
    QMenu* menu = nullptr;
    switch (own->Record().GetTreeKind()) {
    case CCeSelection::TreeSystemDevice: {
        menu = NewMenu("contextMenuConfiguration", "Contextmenu LumioEdit NG");
        AddExpand(*menu, item);
        QAction* isProtected = AddEntry(*menu, "treeProtected", "Protected", true);
        isProtected->setCheckable(true);
        // The check mark shows the document's protected state at build time; triggering it toggles
        // that state through the commands.
        isProtected->setChecked(m_commands.IsProtected());
        connect(isProtected, &QAction::triggered, &m_commands, &CTreeEditCommands::OnEditProtected);
        break;
    }
    case CCeSelection::TreeDevice:
    case CCeSelection::TreeHome:
        menu = NewMenu("contextMenuDevice", "Contextmenu Device");
        AddExpand(*menu, item);
        AddDeviceEntries(*menu);
        break;
    case CCeSelection::TreePage:
    case CCeSelection::TreeHomePage:
        menu = NewMenu("contextMenuPage", "Contextmenu Page");
        AddPageEntries(*menu);
        break;
    default:
        menu = NewMenu("contextMenuSystemPage", "Contextmenu System Page");
        connect(AddEntry(*menu, "treeOpenPage", "Open Page", m_tree.CanOpenPage()),
                &QAction::triggered, &m_tree, &CTreeViewVorn::OnViewOpenpage);
        break;
    }
    menu->addSeparator();
    AddProperties(*menu);
    return menu;
}

// A click on empty space shows nothing. The position is in viewport coordinates, so it is mapped
// to global ones for popup, which returns at once.
void CTreeContextMenu::ShowAt(const QPoint& position) {
    QTreeWidgetItem* item = m_tree.itemAt(position);
    if (!item)
        return;
    m_tree.setCurrentItem(item);
    if (QMenu* menu = MakeMenu(item))
        menu->popup(m_tree.viewport()->mapToGlobal(position));
}

// The label follows the item's state when the menu is built, for example "Collapse" for an
// expanded device. The lambda keeps the raw item pointer for ToggleExpanded.
void CTreeContextMenu::AddExpand(QMenu& menu, QTreeWidgetItem* item) {
    QAction* expand =
        AddEntry(menu, "treeExpand", item->isExpanded() ? "Collapse" : "Expand", true);
    connect(expand, &QAction::triggered, &m_tree, [item, this] { m_tree.ToggleExpanded(item); });
    menu.addSeparator();
}

// The device menu adds its insert entries first. The Template check and the Hide/Show entry
// follow, with Hide/Show worded by the selected folder's state.
void CTreeContextMenu::AddDeviceEntries(QMenu& menu) {
    connect(AddEntry(menu, "treeInsertDevice", "Insert New Device", m_commands.CanInsertDevice()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnInsertDevice);
    connect(AddEntry(menu, "treeInsertPage", "Insert New Page", m_commands.CanInsertPage()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnInsertPage);
    menu.addSeparator();
    AddClipboardEntries(menu);
    AddMoveEntries(menu);
    QAction* isTemplate = AddEntry(menu, "treeTemplate", "Template", m_commands.CanTemplate());
    isTemplate->setCheckable(true);
    isTemplate->setChecked(m_commands.IsTemplate());
    connect(isTemplate, &QAction::triggered, &m_commands, &CTreeEditCommands::OnEditDevicetemplate);
    connect(AddEntry(menu, "treeHideShow", m_commands.GetHideShowText(), m_commands.CanHideShow()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnEditDeviceHideshow);
    menu.addSeparator();
    // Entries whose windows are not there yet (nothing answers their request) are greyed.
    const bool settings =
        isSignalConnected(QMetaMethod::fromSignal(&CTreeContextMenu::DeviceSettingsRequested));
    // The Home device keeps no device settings.
    const CFolder* folder = m_commands.GetSelectedFolder();
    // A null selection counts as not a device. The entry is enabled only when a receiver exists
    // and the folder's type is TypeDevice.
    const bool device = folder && folder->GetFolderType() == CFolder::TypeDevice;
    connect(AddEntry(menu, "treeDeviceSettings", "Device Settings ...", settings && device),
            &QAction::triggered, this, &CTreeContextMenu::DeviceSettingsRequested);
    AddLabel(menu);
}

// The page menu has no Template or Device Settings entry. Its Hide/Show entry uses the device
// slot, and the commands word it by folder type.
void CTreeContextMenu::AddPageEntries(QMenu& menu) {
    connect(AddEntry(menu, "treeOpenPage", "Open Page", m_tree.CanOpenPage()), &QAction::triggered,
            &m_tree, &CTreeViewVorn::OnViewOpenpage);
    connect(AddEntry(menu, "treeInsertPage", "Insert New Page", m_commands.CanInsertPage()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnInsertPage);
    menu.addSeparator();
    AddClipboardEntries(menu);
    AddMoveEntries(menu);
    connect(AddEntry(menu, "treeHideShow", m_commands.GetHideShowText(), m_commands.CanHideShow()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnEditDeviceHideshow);
    menu.addSeparator();
    AddLabel(menu);
}

// Cut and Copy answer with CanDelete inside the commands, so Cut, Copy and Delete are enabled or
// greyed together. Paste checks the selected place instead.
void CTreeContextMenu::AddClipboardEntries(QMenu& menu) {
    connect(AddEntry(menu, "treeCut", "Cut", m_commands.CanCut()), &QAction::triggered, &m_commands,
            &CTreeEditCommands::OnEditCut);
    connect(AddEntry(menu, "treeCopy", "Copy", m_commands.CanCopy()), &QAction::triggered,
            &m_commands, &CTreeEditCommands::OnEditCopy);
    connect(AddEntry(menu, "treePaste", "Paste", m_commands.CanPaste()), &QAction::triggered,
            &m_commands, &CTreeEditCommands::OnEditPaste);
    connect(AddEntry(menu, "treeDelete", "Delete", m_commands.CanDelete()), &QAction::triggered,
            &m_commands, &CTreeEditCommands::OnEditDelete);
    menu.addSeparator();
}

void CTreeContextMenu::AddMoveEntries(QMenu& menu) {
    connect(AddEntry(menu, "treeMoveUp", "Move Up in List", m_commands.CanMoveUp()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnEditMoveup);
    connect(AddEntry(menu, "treeMoveDown", "Move Down in List", m_commands.CanMoveDown()),
            &QAction::triggered, &m_commands, &CTreeEditCommands::OnEditMovedown);
    menu.addSeparator();
}

// Properties is always enabled. It only re-emits the tree's PropertiesRequested signal.
void CTreeContextMenu::AddProperties(QMenu& menu) {
    connect(AddEntry(menu, "treeProperties", "Properties", true), &QAction::triggered, &m_tree,
            &CTreeViewVorn::PropertiesRequested);
}

// Label needs a receiver for LabelRequested and a selection that CanDelete accepts.
void CTreeContextMenu::AddLabel(QMenu& menu) {
    const bool label =
        isSignalConnected(QMetaMethod::fromSignal(&CTreeContextMenu::LabelRequested));
    connect(AddEntry(menu, "treeLabel", "Label ...", label && m_commands.CanDelete()),
            &QAction::triggered, this, &CTreeContextMenu::LabelRequested);
}
