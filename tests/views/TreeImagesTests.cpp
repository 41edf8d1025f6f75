/*
 * Checks the tree's image set without a document. It draws each pixmap, checks its size, and
 * checks that no two images are the same. It also checks which images a double click opens. A
 * disabled fixture test saves the contact sheet and two grabs of the tree as pictures for a person
 * to look at.
 */
#include "CtrlTreeItem.h"
#include "TreeFixture.h"
#include "TreeImages.h"
#include "TreeItem.h"
#include "ViewHint.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using Image = CCtrlTreeItem::Image;
using Opens = CCtrlTreeItem::Opens;

bool IsUsed(int image) {
    // Images 4 and 9 are expected to be drawn blank.
    return image != 4 && image != 9;
}

TEST(TreeImagesTest, EveryImageIsDrawnAndTellsItselfApart) {
    std::set<QByteArray> seen;
    for (int i = 0; i < Image::NrOfImages; ++i) {
        const QImage image = CTreeImages::Draw(i).toImage();
        ASSERT_EQ(image.size(), QSize(16, 16));
        // Any pixel with non-zero alpha counts as ink, so soft edges count too.
        int inked = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        }
        if (!IsUsed(i)) {
            EXPECT_EQ(inked, 0) << i;
            continue;
        }
        // Clearly visible, yet not a filled square.
        EXPECT_GT(inked, 40) << i;
        EXPECT_LT(inked, 256) << i;
        // Raw pixel bytes are the key: an image identical to an earlier one fails to insert and
        // the expectation reports it.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                               static_cast<int>(image.sizeInBytes()));
        EXPECT_TRUE(seen.insert(bytes).second) << "image " << i << " repeats another";
    }
    // The page icon offers two sizes, and asking for index NrOfImages, one past the last image,
    // must give a null icon.
    EXPECT_EQ(CTreeImages::Icon(Image::ImagePage).availableSizes().size(), 2);
    EXPECT_TRUE(CTreeImages::Icon(Image::NrOfImages).isNull());
}

TEST(TreeImagesTest, ADoubleClickOpensWhatTheImageShows) {
    const std::set<int> pages = {2, 8, 11, 13, 15, 17};
    for (int i = 0; i < Image::NrOfImages; ++i) {
        // In the populated tree pages show 2 and 8, home pages 13 and the " Properties" items 3,
        // so this set lines up with the rows a double click opens.
        const Opens expected = pages.count(i) ? Opens::Page
                               : i == 3       ? Opens::Properties
                                              : Opens::Nothing;
        EXPECT_EQ(CCtrlTreeItem::OpensOf(i), expected) << i;
    }
}

// Pictures to look at: run with --gtest_also_run_disabled_tests.
class TreeLookTest : public CTreeFixture {};

TEST_F(TreeLookTest, DISABLED_WritesTheContactSheetAndTheTree) {
    EXPECT_TRUE(CTreeImages::ContactSheet().save("/tmp/tree-icons.png"));
    m_app.SetAdvancedMode(true);
    m_document->SetProtected(true);
    Rebuild();
    m_tree->setCurrentItem(Item(4, 0));
    EXPECT_TRUE(m_tree->grab().save("/tmp/tree.png"));
    // A label wider than the view, in a tree longer than it.
    m_document->GetFolder(2)->SetFolderName("Living room television with its receiver");
    m_document->UpdateAllViews(CViewHint(CViewHint::Change::Everything));
    m_tree->resize(200, 300);
    m_tree->setCurrentItem(Item(2, 0));
    // Lets pending events run, so the resize and the new current item are drawn before the grab.
    QTest::qWait(20);
    EXPECT_TRUE(m_tree->grab().save("/tmp/tree-narrow.png"));
}

} // namespace
