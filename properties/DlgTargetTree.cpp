/*
 * Shows a CTargetTree as a one-column tree widget for the jump and link dialogs. Fill copies the
 * tree's lines into items and opens the preselected one. OK turns the selected item back into a
 * path of child positions and lets the subclass's AcceptPath decide whether the dialog closes.
 * Double-clicking a leaf acts as OK.
 */
#include "DlgTargetTree.h"

#include "DialogOkCancel.h"
#include "Latin1Text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds the items depth first. Each item keeps its line's index under Qt::UserRole, and picture
// turns the line's icon number into an icon.
void AddLines(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<CTargetTreeItem>& lines,
              QIcon (*picture)(int)) {
    for (const CTargetTreeItem& line : lines) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, CLatin1Text::ToString(line.text));
        item->setIcon(0, picture(line.icon));
        item->setData(0, Qt::UserRole, line.index);
        AddLines(item, tree, line.children, picture);
    }
}

} // namespace

CDlgTargetTree::CDlgTargetTree(const QString& title, const QString& prompt, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(prompt);
    label->setObjectName("labelPrompt");
    layout->addWidget(label);
    m_tree = new QTreeWidget;
    m_tree->setObjectName("treeTargets");
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setMinimumSize(300, 320);
    m_tree->setExpandsOnDoubleClick(true);
    label->setBuddy(m_tree);
    layout->addWidget(m_tree);

    QDialogButtonBox* buttons = CDialogOkCancel::Make(*this, [this] { OnOk(); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CDlgTargetTree::OnDoubleClick);
    layout->addWidget(buttons);
}

void CDlgTargetTree::Fill(const CTargetTree& tree, QIcon (*picture)(int)) {
    m_tree->clear();
    AddLines(nullptr, m_tree, tree.GetItems(), picture);
    QTreeWidgetItem* item = nullptr;
    // The preselection is a top-down path of positions; for example, {2, 0} is the first child of
    // the third top-level item. An empty path, or a position with no item there, selects nothing.
    for (const int position : tree.GetPreselected()) {
        item = item ? item->child(position) : m_tree->topLevelItem(position);
        if (!item)
            return;
    }
    if (!item)
        return;
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    m_tree->setCurrentItem(item);
    m_tree->scrollToItem(item);
}

// Walks from the item up to the root and puts each position at the front, so the path reads
// top-down, the same form Fill takes.
CTargetTree::Path CDlgTargetTree::PathOf(const QTreeWidgetItem* item) {
    CTargetTree::Path path;
    for (; item; item = item->parent()) {
        const QTreeWidgetItem* parent = item->parent();
        path.insert(path.begin(), parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(item))
                                         : item->treeWidget()->indexOfTopLevelItem(
                                               const_cast<QTreeWidgetItem*>(item)));
    }
    return path;
}

void CDlgTargetTree::OnOk() {
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // With nothing selected, AcceptPath gets an empty path and decides what that means.
    if (AcceptPath(selected.isEmpty() ? CTargetTree::Path() : PathOf(selected.front())))
        accept();
}

void CDlgTargetTree::OnDoubleClick(QTreeWidgetItem* item) {
    // Double-clicking a line with children only opens or closes it.
    if (item && item->childCount() == 0)
        OnOk();
}
