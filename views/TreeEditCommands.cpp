/*
 * Carries out a configuration tree's edit commands on its selected item, handing each one to a new
 * CFolderEditor on the tree's document. The Can... queries used for enabling menu entries also go
 * through that editor. Selection is read again on every call, so a slot acts on whatever is
 * selected when it fires. Drop recomputes GetDropAction, so a drop is judged by the same rules
 * that chose the drag cursor.
 */
#include "TreeEditCommands.h"

#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderEditor.h"
#include "FolderRules.h"
#include "TreeDragData.h"
#include "TreeItem.h"
#include "TreeViewVorn.h"

CTreeEditCommands::CTreeEditCommands(CTreeViewVorn& tree) : QObject(&tree), m_tree(tree) {}

CFolderEditor CTreeEditCommands::Editor() const {
    return CFolderEditor(m_tree.GetDocument());
}

// A Properties item's record names its device, so returning null for it keeps Delete, Move and
// Hide from acting on the device through that item.
CFolder* CTreeEditCommands::GetSelectedFolder() const {
    const CTreeItem* item = m_tree.GetSelectedItem();
    return item && !item->Record().IsPropertiesItem() ? item->Record().GetFolder() : nullptr;
}

// Unlike GetSelectedFolder, this returns a Properties item's folder, so an insert or paste there
// goes to that device.
CFolder* CTreeEditCommands::GetSelectedPlace() const {
    const CTreeItem* item = m_tree.GetSelectedItem();
    return item ? item->Record().GetFolder() : nullptr;
}

bool CTreeEditCommands::CanInsertPage() const {
    return CFolderEditor::CanInsertPage(GetSelectedPlace());
}

bool CTreeEditCommands::CanDelete() const {
    return CFolderEditor::CanDelete(GetSelectedFolder());
}

bool CTreeEditCommands::CanPaste() const {
    return Editor().CanPaste(GetSelectedPlace());
}

bool CTreeEditCommands::CanMoveUp() const {
    return CFolderEditor::CanMoveUp(GetSelectedFolder());
}

bool CTreeEditCommands::CanMoveDown() const {
    return CFolderEditor::CanMoveDown(GetSelectedFolder());
}

bool CTreeEditCommands::CanHideShow() const {
    return CFolderEditor::CanToggleHidden(GetSelectedFolder());
}

bool CTreeEditCommands::CanTemplate() const {
    return Editor().CanToggleTemplate(GetSelectedFolder());
}

bool CTreeEditCommands::IsTemplate() const {
    // The cast turns pages and null into false.
    const auto* device = dynamic_cast<const CFolderDevice*>(GetSelectedFolder());
    return device && device->IsDeviceTemplate();
}

bool CTreeEditCommands::IsProtected() const {
    return m_tree.GetDocument().IsProtected();
}

// Pages are tested first. Anything else gets device wording, so null gives "Hide Device".
QString CTreeEditCommands::GetHideShowText() const {
    const CFolder* folder = GetSelectedFolder();
    if (const auto* page = dynamic_cast<const CFolderPage*>(folder))
        return page->IsHidden() ? "Show Page" : "Hide Page";
    const auto* device = dynamic_cast<const CFolderDevice*>(folder);
    return device && device->IsHidden() ? "Show Device" : "Hide Device";
}

void CTreeEditCommands::OnInsertDevice() {
    Editor().InsertDevice();
}

// A menu entry's enabled state may be stale when the slot fires, so the device and CanInsertPage
// are checked again here.
void CTreeEditCommands::OnInsertPage() {
    if (CFolderDevice* device = CFolderRules::DeviceOf(GetSelectedPlace());
        device && CanInsertPage())
        Editor().InsertPage(*device);
}

// The signal goes out only for an accepted delete, while the folder still exists.
void CTreeEditCommands::OnEditDelete() {
    if (!CanDelete())
        return;
    emit PropertiesCloseRequested();
    Editor().Delete(GetSelectedFolder(), false);
}

void CTreeEditCommands::OnEditCut() {
    if (!CanCut())
        return;
    emit PropertiesCloseRequested();
    Editor().Cut(GetSelectedFolder());
}

void CTreeEditCommands::OnEditCopy() {
    Editor().Copy(GetSelectedFolder());
}

void CTreeEditCommands::OnEditPaste() {
    Editor().Paste(GetSelectedPlace());
}

void CTreeEditCommands::OnEditMoveup() {
    Editor().MoveUp(GetSelectedFolder());
}

void CTreeEditCommands::OnEditMovedown() {
    Editor().MoveDown(GetSelectedFolder());
}

void CTreeEditCommands::OnEditDeviceHideshow() {
    Editor().ToggleHidden(GetSelectedFolder());
}

void CTreeEditCommands::OnEditDevicetemplate() {
    Editor().ToggleTemplate(dynamic_cast<CFolderDevice*>(GetSelectedFolder()));
}

void CTreeEditCommands::OnEditProtected() {
    Editor().ToggleProtected();
}

CFolder* CTreeEditCommands::FolderOf(QTreeWidgetItem* item) {
    const CTreeItem* own = CTreeItem::From(item);
    return own ? own->Record().GetFolder() : nullptr;
}

// A null target means the empty part of the tree. A page dragged within one document gives
// MoveAction; the same page from another document's tree gives CopyAction. GetSource is non-null
// here, because GetFolder returns null once the source tree is gone.
Qt::DropAction CTreeEditCommands::GetDropAction(const QMimeData* data,
                                                QTreeWidgetItem* target) const {
    const CTreeDragData* drag = CTreeDragData::From(data);
    CFolder* dragged = drag ? drag->GetFolder() : nullptr;
    if (!dragged)
        return Qt::IgnoreAction;
    const bool same = &drag->GetSource()->GetDocument() == &m_tree.GetDocument();
    if (!CFolderEditor::CanDrop(dragged, FolderOf(target), same))
        return Qt::IgnoreAction;
    return same ? Qt::MoveAction : Qt::CopyAction;
}

// A move returns MoveTo's result; a copy succeeds when CopyTo returns the new folder.
bool CTreeEditCommands::Drop(const QMimeData* data, QTreeWidgetItem* target) {
    const Qt::DropAction action = GetDropAction(data, target);
    CFolder* dragged =
        action == Qt::IgnoreAction ? nullptr : CTreeDragData::From(data)->GetFolder();
    if (!dragged)
        return false;
    if (action == Qt::MoveAction)
        return Editor().MoveTo(dragged, FolderOf(target));
    return CFolderEditor::CopyTo(dragged, m_tree.GetDocument(), FolderOf(target)) != nullptr;
}
