/*
 * Drives the tree view over the generated configuration the way the user and the document do. It
 * checks the populated rows and the images that mode and protection choose. It checks the
 * selection shared with the application through clicks and SyncToSelection. It also checks the
 * item updates that changed, added, removed and moved hints cause. Edits go through CDocumentEdit,
 * whose Apply runs a change and then passes its hint to the views, while QSignalSpy records the
 * open, properties, selection and progress signals. The fixture is rebuilt for each test, so
 * folder indexes name the generated layout at each test's start.
 */
#include "CtrlTreeItem.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Progress.h"
#include "Selection.h"
#include "TreeFixture.h"
#include "TreeItem.h"
#include "ViewHint.h"
#include "WidgetButton.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using Change = CViewHint::Change;
using testing::ElementsAre;

class TreeViewTest : public CTreeFixture {
protected:
    // The first click of a double click arrives as a click of its own.
    void DoubleClick(QTreeWidgetItem* item) {
        // Sending a separate click before the double click reproduces a real mouse's events, so
        // selection handling runs before the double-click handling.
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, CentreOf(item));
        QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, CentreOf(item));
    }
    void Tell(Change change, CModelObject* object) {
        // The empty lambda changes nothing: the test has already changed the model, and Apply only
        // passes the hint on to the views.
        CDocumentEdit(*m_document).Apply([] {}, CViewHint(change, object));
    }
    // Clicks in the tree write this selection, and SyncToSelection reads it.
    const CCeSelection& Selection() const { return m_app.GetSelection(); }
};

TEST_F(TreeViewTest, PopulatesTheFoldersInTheirOrderWithLabelsAndImages) {
    // Hidden pages keep their brackets and show image 8, while the plain, hidden and template
    // devices show 1, 5 and 6, each kind of device with its own image.
    EXPECT_THAT(Rows(),
                ElementsAre("System #0", "  System 11 #14", "  System 12 #16", "  System 6 #10",
                            "Home #12", "  Home Properties #3", "  Home 0 #13", "  Home 1 #13",
                            "Device 0 #1", "  Device 0 Properties #3", "  Page 0 #2",
                            "  [Page 1] #8", "Device 1 #5", "  Device 1 Properties #3",
                            "  Page 0 #2", "  [Page 1] #8", "Device 2 #6",
                            "  Device 2 Properties #3", "  Page 0 #2", "  [Page 1] #8"));
    for (int t = 0; t < m_tree->topLevelItemCount(); ++t)
        EXPECT_TRUE(m_tree->topLevelItem(t)->isExpanded()) << t;
    // Devices and pages are found by their folder; " Properties" items are not.
    EXPECT_EQ(m_tree->GetNrOfItems(), 5 + 3 + 2 + 3 * 2);
}

TEST_F(TreeViewTest, SystemImagesFollowTheModeAndTheProtection) {
    struct Case {
        bool advanced;
        bool isProtected;
        std::vector<int> images; // the System device, then its pages 11, 12 and 6
    };
    // The System device's image follows protection alone (0 or 7), and each System page's image
    // follows the mode alone, one higher in advanced mode (14 to 15, 16 to 17, 10 to 11).
    const Case cases[] = {{false, false, {0, 14, 16, 10}},
                          {true, false, {0, 15, 17, 11}},
                          {false, true, {7, 14, 16, 10}},
                          {true, true, {7, 15, 17, 11}}};
    for (const Case& c : cases) {
        m_app.SetAdvancedMode(c.advanced);
        m_document->SetProtected(c.isProtected);
        // Mode and protection are read while populating, so each case builds a new tree.
        Rebuild();
        EXPECT_EQ(ImageOf(Item(SystemFolder)), c.images[0]) << c.advanced << c.isProtected;
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(ImageOf(Item(SystemFolder, p)), c.images[static_cast<std::size_t>(p + 1)])
                << c.advanced << c.isProtected << p;
    }
}

TEST_F(TreeViewTest, AModeChangeRedrawsEveryItemThroughTheDocument) {
    m_app.SetAdvancedMode(true);
    // There is no Rebuild here: the Everything hint alone must bring the advanced page image, and
    // then the settings code hint must bring the protected System image.
    m_document->UpdateAllViews(CViewHint(Change::Everything));
    EXPECT_EQ(ImageOf(Item(SystemFolder, 2)), CCtrlTreeItem::ImageSystemPageAdvanced);
    m_document->SetProtected(true);
    m_document->UpdateAllViews(CViewHint::FromCode(CViewHint::SettingsCode));
    EXPECT_EQ(ImageOf(Item(SystemFolder)), CCtrlTreeItem::ImageProtectedSystem);
}

TEST_F(TreeViewTest, ClickingAnItemMakesItTheApplicationsSelection) {
    QSignalSpy changed(m_tree.get(), &CTreeViewVorn::SelectionChanged);
    // This goes through the mouse: the selection must name the template's second page and its
    // device, and the tree must signal once.
    Click(Item(TemplateDevice, 1));
    EXPECT_EQ(Selection().GetKind(), CCeSelection::TreePage);
    EXPECT_EQ(Selection().GetDocument(), m_document.get());
    EXPECT_EQ(Selection().GetPage(), Page(TemplateDevice, 1));
    EXPECT_EQ(Selection().GetFolder(), Device(TemplateDevice));
    EXPECT_EQ(changed.count(), 1);

    // Each kind of item, with the device and page it names.
    struct Case {
        QTreeWidgetItem* item;
        int kind;
        CFolder* device;
        CFolderPage* page;
    };
    // Kinds are compared as numbers. A device's " Properties" child gives the same kind and device
    // as the device itself and no page, as the Home and plain device rows show.
    const Case cases[] = {
        {Item(SystemFolder), 104, Device(SystemFolder), nullptr},
        {Item(SystemFolder, 0), 105, Device(SystemFolder), Page(SystemFolder, 0)},
        {Item(SystemFolder, 1), 106, Device(SystemFolder), Page(SystemFolder, 1)},
        {Item(SystemFolder, 2), 102, Device(SystemFolder), Page(SystemFolder, 2)},
        {Item(HomeFolder), 107, Device(HomeFolder), nullptr},
        {Item(HomeFolder)->child(0), 107, Device(HomeFolder), nullptr},
        {Item(HomeFolder, 1), 108, Device(HomeFolder), Page(HomeFolder, 1)},
        {Item(HiddenDevice), 103, Device(HiddenDevice), nullptr},
        {Item(PlainDevice)->child(0), 103, Device(PlainDevice), nullptr},
        {Item(PlainDevice, 0), 101, Device(PlainDevice), Page(PlainDevice, 0)},
    };
    for (const Case& c : cases) {
        // Setting the current item without a click is enough to update the application's
        // selection.
        m_tree->setCurrentItem(c.item);
        EXPECT_EQ(Selection().GetKind(), c.kind) << c.item->text(0).toStdString();
        EXPECT_EQ(Selection().GetFolder(), c.device) << c.item->text(0).toStdString();
        EXPECT_EQ(Selection().GetPage(), c.page) << c.item->text(0).toStdString();
    }
}

TEST_F(TreeViewTest, ASelectionMadeElsewhereSelectsItsItem) {
    QSignalSpy changed(m_tree.get(), &CTreeViewVorn::SelectionChanged);
    CFolderPage* page = Page(HiddenDevice, 0);
    // A button on the canvas: the tree shows its page and leaves the selection alone.
    m_app.GetSelection().Set(CCeSelection::Button, m_document.get(), page, page->GetWidget(0));
    m_tree->SyncToSelection();
    EXPECT_EQ(m_tree->GetSelectedItem(), Item(HiddenDevice, 0));
    EXPECT_EQ(Selection().GetKind(), CCeSelection::Button);
    EXPECT_EQ(Selection().GetWidget(), page->GetWidget(0));
    EXPECT_EQ(changed.count(), 0);

    // A device chosen in another view of the tree's kinds.
    m_app.GetSelection().Set(CCeSelection::TreeDevice, m_document.get(), nullptr, nullptr,
                             Device(TemplateDevice));
    // With no page or widget, the device is passed as the fifth argument.
    m_tree->SyncToSelection();
    EXPECT_EQ(m_tree->GetSelectedItem(), Item(TemplateDevice));

    // The " Properties" item stands for the same selection as its device: it stays.
    m_tree->setCurrentItem(Item(TemplateDevice)->child(0));
    // The " Properties" item already matches the device selection, so syncing must not jump to the
    // device item.
    m_tree->SyncToSelection();
    EXPECT_EQ(m_tree->GetSelectedItem(), Item(TemplateDevice)->child(0));

    // Another document's selection leaves this tree alone; a cleared one clears it.
    CDocVorn other(m_app);
    m_app.GetSelection().Set(CCeSelection::Page, &other, nullptr);
    m_tree->SyncToSelection();
    EXPECT_EQ(m_tree->GetSelectedItem(), Item(TemplateDevice)->child(0));
    m_app.GetSelection().Clear();
    m_tree->SyncToSelection();
    EXPECT_EQ(m_tree->GetSelectedItem(), nullptr);
}

TEST_F(TreeViewTest, AChangeHintRelabelsOnlyItsItems) {
    // At the end only the row count is compared against this; the items themselves are checked by
    // keeping their pointers.
    const std::vector<std::string> before = Rows();
    CTreeItem* device = Item(PlainDevice);
    CTreeItem* page = Item(PlainDevice, 0);
    CTreeItem* elsewhere = Item(TemplateDevice, 0);

    // Apply renames the device, and the Changed hint then reaches the tree.
    CDocumentEdit(*m_document)
        .Apply([&] { Device(PlainDevice)->SetFolderName("Television"); },
               CViewHint(Change::Changed, Device(PlainDevice)));
    // Same pointer: the item is relabelled in place, not replaced.
    EXPECT_EQ(Item(PlainDevice), device);
    EXPECT_EQ(device->text(0), "Television");
    // The child's label is the device name plus " Properties", so renaming the device renames it
    // too.
    EXPECT_EQ(device->child(0)->text(0), "Television Properties");

    // Hiding a page gives it the marker and the hidden page's image.
    CFolderPage* shown = Page(PlainDevice, 0);
    shown->SetHidden(true);
    // The test stores the marked name itself before telling the tree.
    shown->SetFolderName(shown->SetHiddenFolderName());
    Tell(Change::Changed, shown);
    EXPECT_EQ(Item(PlainDevice, 0), page);
    EXPECT_EQ(page->text(0), "[Page 0]");
    EXPECT_EQ(ImageOf(page), CCtrlTreeItem::ImageHiddenPage);

    // Hiding a device: image 5, its label without the marker; shown again, a template's 6.
    CFolderDevice* hidden = Device(TemplateDevice);
    hidden->SetHidden(true);
    hidden->SetFolderName(hidden->SetHiddenFolderName());
    Tell(Change::Changed, hidden);
    EXPECT_EQ(ImageOf(Item(TemplateDevice)), CCtrlTreeItem::ImageHiddenDevice);
    // The folder name now carries the marker, but the device item shows it without, just as the
    // populated rows show "Device 1" for the hidden device.
    EXPECT_EQ(Item(TemplateDevice)->text(0), "Device 2");
    hidden->SetHidden(false);
    hidden->SetFolderName(hidden->RemoveHiddenFolderName());
    Tell(Change::Changed, hidden);
    // Once shown again the device gets the template image back, so the image depends on more than
    // the hidden flag.
    EXPECT_EQ(ImageOf(Item(TemplateDevice)), CCtrlTreeItem::ImageTemplateDevice);
    // The template's page item has come through both hints unchanged.
    EXPECT_EQ(Item(TemplateDevice, 0), elsewhere);

    // A widget's change is no business of the tree.
    Tell(Change::Changed, Page(HiddenDevice, 0)->GetWidget(0));
    EXPECT_EQ(Rows().size(), before.size());
}

TEST_F(TreeViewTest, AddedRemovedAndMovedHintsTouchOnlyTheirItems) {
    CTreeItem* kept = Item(HiddenDevice, 0);
    CFolderDevice* device = Device(PlainDevice);

    // A page added in the middle of a device lands at its place, after " Properties".
    auto* added = new CFolderPage;
    added->SetFolderType(CFolder::TypePage);
    added->SetFolderName("New Page");
    CDocumentEdit(*m_document)
        .Apply([&] { device->InserFolderAt(1, added); }, CViewHint(Change::Added, added));
    ASSERT_NE(m_tree->FindItem(added), nullptr);
    EXPECT_EQ(Item(PlainDevice)->indexOfChild(m_tree->FindItem(added)), 2);
    EXPECT_EQ(Item(HiddenDevice, 0), kept);

    // Moved to the end of its device.
    CDocumentEdit(*m_document)
        .Apply(
            [&] {
                // The folders go from Page 0, New Page, [Page 1] to Page 0, [Page 1], New Page, so
                // the item becomes child 3 after " Properties".
                device->RemoveFolder(1);
                device->AddFolder(added);
            },
            CViewHint(Change::Moved, added));
    EXPECT_EQ(Item(PlainDevice)->indexOfChild(m_tree->FindItem(added)), 3);

    // A page moved to the Home device takes the home page's image there.
    CFolderDevice* home = Device(HomeFolder);
    CDocumentEdit(*m_document)
        .Apply(
            [&] {
                // Index 2 is now the new page. At Home's folder index 0 it becomes child 1, behind
                // Home Properties.
                device->RemoveFolder(2);
                home->InserFolderAt(0, added);
            },
            CViewHint(Change::Moved, added));
    EXPECT_EQ(m_tree->FindItem(added)->parent(), Item(HomeFolder));
    EXPECT_EQ(Item(HomeFolder)->indexOfChild(m_tree->FindItem(added)), 1);
    // The image follows the new parent: under Home the page takes the home page image.
    EXPECT_EQ(ImageOf(m_tree->FindItem(added)), CCtrlTreeItem::ImageHomePage);

    // A device moved up keeps its pages and stays open.
    CFolder* last = m_document->GetFolder(TemplateDevice);
    CDocumentEdit(*m_document)
        .Apply(
            [&] {
                // Detach takes the template device out so it can be inserted again at index 2,
                // giving System, Home, template, plain, hidden.
                m_document->RemoveFolder(TemplateDevice, RemoveMode::Detach);
                m_document->InserFolderAt(PlainDevice, last);
            },
            CViewHint(Change::Moved, last));
    EXPECT_EQ(m_tree->indexOfTopLevelItem(m_tree->FindItem(last)), PlainDevice);
    // The " Properties" item plus its two pages.
    EXPECT_EQ(m_tree->FindItem(last)->childCount(), 3);
    EXPECT_TRUE(m_tree->FindItem(last)->isExpanded());

    // A removed device leaves with its pages; a removed page with its item.
    CFolder* gone = m_document->GetFolder(TemplateDevice); // the hidden device, moved down
    // Stops the test before the deletes below if the order traced above does not hold.
    ASSERT_EQ(gone->GetFolderName(), "[Device 1]");
    CFolder* gonePage = gone->GetFolder(0);
    CDocumentEdit edit(*m_document);
    // One edit object serves both removals: TakeOutTopLevel takes the device out of the document,
    // and the hint removes its item together with its page items.
    edit.Apply([&] { edit.TakeOutTopLevel(gone); }, CViewHint(Change::Removed, gone));
    EXPECT_EQ(m_tree->FindItem(gone), nullptr);
    EXPECT_EQ(m_tree->FindItem(gonePage), nullptr);
    // Five top-level folders less the removed one.
    EXPECT_EQ(m_tree->topLevelItemCount(), 4);
    // Deleted only after the hint, once the tree no longer holds an item for it.
    delete gone;
    edit.Apply([&] { edit.TakeOut(*home, added); }, CViewHint(Change::Removed, added));
    EXPECT_EQ(m_tree->FindItem(added), nullptr);
    delete added;
    // The template device is now third and the plain device last with its own pages, while the
    // hidden device and the new page are gone.
    EXPECT_THAT(Rows(),
                ElementsAre("System #0", "  System 11 #14", "  System 12 #16", "  System 6 #10",
                            "Home #12", "  Home Properties #3", "  Home 0 #13", "  Home 1 #13",
                            "Device 2 #6", "  Device 2 Properties #3", "  Page 0 #2",
                            "  [Page 1] #8", "Device 0 #1", "  Device 0 Properties #3",
                            "  Page 0 #2", "  [Page 1] #8"));
}

TEST_F(TreeViewTest, ADeviceAddedAtTheEndComesWithItsPropertiesItemAndPages) {
    // The device gets its page before it is added, so the single Added hint must create the device
    // item and the page item together.
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    device->SetFolderName("New Device");
    auto* page = new CFolderPage;
    page->SetFolderType(CFolder::TypePage);
    page->SetFolderName("New Page");
    device->AddFolder(page);
    CDocumentEdit(*m_document)
        .Apply([&] { m_document->AddFolder(device); }, CViewHint(Change::Added, device));
    CTreeItem* item = m_tree->FindItem(device);
    ASSERT_NE(item, nullptr);
    // After the five generated top-level folders.
    EXPECT_EQ(m_tree->indexOfTopLevelItem(item), 5);
    EXPECT_EQ(item->child(0)->text(0), "New Device Properties");
    EXPECT_EQ(item->child(1), m_tree->FindItem(page));
    EXPECT_TRUE(item->isExpanded());
    // A device that is neither hidden nor a template shows the same image as the generated plain
    // device.
    EXPECT_EQ(ImageOf(item), CCtrlTreeItem::ImageDevice);
}

TEST_F(TreeViewTest, TheSelectedItemsRemovalLeavesTheSelectionCleared) {
    // After the click, both the tree and the application's selection point at the page.
    Click(Item(PlainDevice, 0));
    CFolder* device = m_document->GetFolder(PlainDevice);
    CFolder* page = device->GetFolder(0);
    CDocumentEdit edit(*m_document);
    // Removing the selected page must clear both the application's selection and the tree's
    // current item.
    edit.Apply([&] { edit.TakeOut(*device, page); }, CViewHint(Change::Removed, page));
    EXPECT_EQ(Selection().GetKind(), CCeSelection::None);
    EXPECT_EQ(m_tree->GetSelectedItem(), nullptr);
    // Deleted only after the hint and the checks.
    delete page;
}

TEST_F(TreeViewTest, DoubleClickOpensPagesAndTheProperties) {
    // The spies store arguments as QVariants, which needs the metatypes registered in SetUp.
    QSignalSpy open(m_tree.get(), &CTreeViewVorn::PageOpenRequested);
    QSignalSpy properties(m_tree.get(), &CTreeViewVorn::PropertiesRequested);
    DoubleClick(Item(PlainDevice, 1));
    ASSERT_EQ(open.count(), 1);
    // The first argument of the first emission is the page.
    EXPECT_EQ(open.front().front().value<CFolderPage*>(), Page(PlainDevice, 1));
    DoubleClick(Item(HomeFolder, 0));
    EXPECT_EQ(open.count(), 2);
    // Devices, and system pages outside advanced mode, open nothing.
    for (QTreeWidgetItem* item : {static_cast<QTreeWidgetItem*>(Item(PlainDevice)),
                                  static_cast<QTreeWidgetItem*>(Item(SystemFolder, 2))})
        DoubleClick(item);
    EXPECT_EQ(open.count(), 2);
    // Double-clicking the device leaves it expanded.
    EXPECT_TRUE(Item(PlainDevice)->isExpanded());
    // Child 0 is the " Properties" item, and double-clicking it asks for properties rather than a
    // page.
    DoubleClick(Item(PlainDevice)->child(0));
    EXPECT_EQ(properties.count(), 1);

    m_app.SetAdvancedMode(true);
    // The hint redraws the System page with its advanced image 11, which opens a page.
    m_document->UpdateAllViews(CViewHint(Change::Everything));
    DoubleClick(Item(SystemFolder, 2));
    ASSERT_EQ(open.count(), 3);
    EXPECT_EQ(open.back().front().value<CFolderPage*>(), Page(SystemFolder, 2));
}

TEST_F(TreeViewTest, OpenPageAndOpenAllPagesAskForTheSelectedDevicesPages) {
    QSignalSpy one(m_tree.get(), &CTreeViewVorn::PageOpenRequested);
    QSignalSpy all(m_tree.get(), &CTreeViewVorn::PagesOpenRequested);
    // A device item gives no single page to open, but it can open all its pages.
    m_tree->setCurrentItem(Item(HiddenDevice));
    EXPECT_FALSE(m_tree->CanOpenPage());
    m_tree->OnViewOpenpage();
    EXPECT_EQ(one.count(), 0);
    m_tree->OnViewOpenAllpages();
    ASSERT_EQ(all.count(), 1);
    // The pages come in folder order, the hidden one included.
    EXPECT_EQ(all.front().front().value<QList<CFolderPage*>>(),
              (QList<CFolderPage*>{Page(HiddenDevice, 0), Page(HiddenDevice, 1)}));

    // From one of its pages: that page, or all of them.
    m_tree->setCurrentItem(Item(HiddenDevice, 1));
    // From a page item, Open Page asks for that page alone, while Open All Pages asks again for
    // the whole device.
    m_tree->OnViewOpenpage();
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.front().front().value<CFolderPage*>(), Page(HiddenDevice, 1));
    m_tree->OnViewOpenAllpages();
    EXPECT_EQ(all.count(), 2);

    // The System device's pages open in advanced mode only.
    m_tree->setCurrentItem(Item(SystemFolder));
    // Outside advanced mode the System device has no pages to open.
    EXPECT_FALSE(m_tree->CanOpenAllPages());
    m_app.SetAdvancedMode(true);
    // There is no rebuild in between, so the mode is read when the pages are gathered.
    EXPECT_EQ(m_tree->GetPagesToOpenAll().size(), 3);
}

TEST_F(TreeViewTest, ExpandAndCollapseAll) {
    m_tree->OnViewCollapseAll();
    for (int t = 0; t < m_tree->topLevelItemCount(); ++t)
        EXPECT_FALSE(m_tree->topLevelItem(t)->isExpanded()) << t;
    // A page under a collapsed device has no visible rectangle.
    EXPECT_FALSE(m_tree->visualItemRect(Item(PlainDevice, 0)).isValid());
    m_tree->OnViewExpandAll();
    for (int t = 0; t < m_tree->topLevelItemCount(); ++t)
        EXPECT_TRUE(m_tree->topLevelItem(t)->isExpanded()) << t;
    EXPECT_TRUE(m_tree->visualItemRect(Item(PlainDevice, 0)).isValid());
}

TEST_F(TreeViewTest, PopulatingReportsItsProgressPerFolder) {
    QSignalSpy progress(m_tree.get(), &CTreeViewVorn::PopulateProgress);
    // Progress is a shared value, so the test sets its starting point.
    CProgress::Set(0);
    m_tree->PopulateTree();
    // One report per top-level folder: five, from 1 of 5 to 5 of 5.
    ASSERT_EQ(progress.count(), 5);
    EXPECT_EQ(progress.front(), (QList<QVariant>{1, 5}));
    EXPECT_EQ(progress.back(), (QList<QVariant>{5, 5}));
    // Starting from 0, one population adds 10.
    EXPECT_NEAR(CProgress::Get(), 10.0, 0.01);
    // After a load that reached the end, the value stays there.
    CProgress::Set(95);
    m_tree->PopulateTree();
    // Starting from 95, the value stops at 100 rather than going past it.
    EXPECT_FLOAT_EQ(CProgress::Get(), 100);
}

TEST_F(TreeViewTest, RepopulatingKeepsTheSelectedItem) {
    Click(Item(TemplateDevice, 0));
    // The Everything hint repopulates the tree, after which the page's item must be current again
    // and the application's selection must still be the page.
    m_document->UpdateAllViews(CViewHint(Change::Everything));
    EXPECT_EQ(m_tree->GetSelectedItem(), Item(TemplateDevice, 0));
    EXPECT_EQ(Selection().GetKind(), CCeSelection::TreePage);
}

TEST_F(TreeViewTest, TheTitleFollowsTheDocument) {
    m_document->SetFileName("/tmp/Living Room.zcf");
    // The title equals the document's title and contains the file's name.
    EXPECT_EQ(m_tree->windowTitle().toStdString(), m_document->GetTitle());
    EXPECT_NE(m_tree->windowTitle().indexOf("Living Room"), -1);
}

// Names are the remote's bytes and read as the canvas and the properties show them; the
// title shows the file's own name.
TEST_F(TreeViewTest, NamesShowTheRemotesCharacters) {
    // The name holds bytes above 127 instead of UTF-8 text.
    CDocumentEdit(*m_document)
        .Apply([&] { Device(PlainDevice)->SetFolderName("On \xE9\x80"); },
               CViewHint(Change::Changed, Device(PlainDevice)));
    // The device item and its " Properties" child must both show the characters named here.
    EXPECT_EQ(Item(PlainDevice)->text(0), QString::fromUtf8("On \u00E9\u20AC"));
    EXPECT_EQ(Item(PlainDevice)->child(0)->text(0),
              QString::fromUtf8("On \u00E9\u20AC Properties"));

    // The file name is built from UTF-8, and the title must show it that way.
    m_document->SetFileName(QString::fromUtf8("/tmp/K\u00FCche.zcf").toStdString());
    EXPECT_NE(m_tree->windowTitle().indexOf(QString::fromUtf8("K\u00FCche")), -1);
}

} // namespace
