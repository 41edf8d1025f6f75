/*
 * Builds each tree-view test's starting state: the configuration generator fills a document with
 * three devices of two pages and two buttons each, with bitmaps in a temporary folder, and a tree
 * view over it is then populated, shown and exposed. Rebuild throws the view away and makes a new
 * one, so settings read while populating take effect. The helpers turn folder indexes into model
 * objects and their items, and Rows flattens the tree into strings that tests compare whole.
 */
#include "TreeFixture.h"

#include "ConfigurationGenerator.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "TreeItem.h"

#include <QTest>

void CTreeFixture::SetUp() {
    // The tree's requests carry pages; signal spies record them.
    qRegisterMetaType<CFolderPage*>();
    qRegisterMetaType<QList<CFolderPage*>>();
    // The generator writes its bitmaps into this folder, so setup stops here if the folder could
    // not be made.
    ASSERT_TRUE(m_pictures.isValid());
    m_document = std::make_unique<CDocVorn>(m_app);
    CConfigurationGenerator::Options options;
    options.devices = 3;
    options.pagesPerDevice = 2;
    options.buttonsPerPage = 2;
    options.bitmapFolder = m_pictures.path().toStdString();
    CConfigurationGenerator::Fill(*m_document, options);
    Rebuild();
}

void CTreeFixture::Rebuild() {
    m_tree = std::make_unique<CTreeViewVorn>(*m_document);
    m_tree->resize(260, 480);
    m_tree->PopulateTree();
    m_tree->show();
    // Clicks are sent to real coordinates, which requires the window to be mapped before a test
    // starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_tree.get()));
}

namespace {

void AddRows(const QTreeWidgetItem* item, int depth, std::vector<std::string>& rows) {
    rows.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                   item->text(0).toStdString() + " #" +
                   std::to_string(item->data(0, CTreeViewBase::ImageRole).toInt()));
    // Each child follows its parent depth first, so the rows come out in the tree's display order.
    for (int c = 0; c < item->childCount(); ++c)
        AddRows(item->child(c), depth + 1, rows);
}

} // namespace

std::vector<std::string> CTreeFixture::Rows() const {
    std::vector<std::string> rows;
    for (int t = 0; t < m_tree->topLevelItemCount(); ++t)
        AddRows(m_tree->topLevelItem(t), 0, rows);
    return rows;
}

CTreeItem* CTreeFixture::Item(int folder) const {
    return m_tree->FindItem(m_document->GetFolder(folder));
}

CTreeItem* CTreeFixture::Item(int folder, int page) const {
    return m_tree->FindItem(Page(folder, page));
}

CFolderDevice* CTreeFixture::Device(int folder) const {
    // dynamic_cast gives null when the top-level folder is not a device.
    return dynamic_cast<CFolderDevice*>(m_document->GetFolder(folder));
}

CFolderPage* CTreeFixture::Page(int folder, int page) const {
    return dynamic_cast<CFolderPage*>(m_document->GetFolder(folder)->GetFolder(page));
}

int CTreeFixture::ImageOf(const CTreeItem* item) {
    // A missing item gives -1, so the expectation fails with a value instead of dereferencing
    // null.
    return item ? item->data(0, CTreeViewBase::ImageRole).toInt() : -1;
}

QPoint CTreeFixture::CentreOf(QTreeWidgetItem* item) const {
    // Scrolling first keeps the centre inside the viewport, so a click sent there lands on the
    // item.
    m_tree->scrollToItem(item);
    return m_tree->visualItemRect(item).center();
}

void CTreeFixture::Click(QTreeWidgetItem* item) {
    // A tree widget's mouse events go to its viewport, whose coordinates CentreOf returns.
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, CentreOf(item));
}
