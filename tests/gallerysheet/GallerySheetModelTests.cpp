/*
 * Tests the gallery sheet's model over the fixture's gallery. They cover the per-tab category
 * lists headed by an "All" row, row texts and thumbnails that are read only when asked for, and
 * adding, renaming and deleting categories with answers from the scripted prompt. They also cover
 * the default button that inserted buttons copy, drags from the gallery onto a page and from a
 * page into the gallery, and settings kept in the registry. Each test fills the gallery first and
 * calls Reload before asking the model anything.
 */
#include "CanvasBitmapDrop.h"
#include "CanvasDragData.h"
#include "FolderPage.h"
#include "GallerySheetFixture.h"
#include "Selection.h"
#include "WidgetButton.h"
#include "WidgetInserter.h"
#include "WidgetMover.h"
#include "WidgetPanel.h"

#include <QMimeData>

namespace {

using Tab = CGallerySheetModel::Tab;

// Adds picture helpers and turns the model's category rows into names and positions.
class GallerySheetModelTest : public CGallerySheetFixture {
protected:
    // Three pictures: two icons of 3 x 2 and 5 x 4, one photo of 7 x 6.
    void AddPictures() {
        // Each picture gets a file name, three colour values, a width and a height, and every add
        // must answer a non-negative id.
        ASSERT_GE(m_gallery->AddNewBitmapToGalleryDB(Picture("a.bmp", 255, 0, 0, 3, 2), m_icons),
                  0);
        ASSERT_GE(m_gallery->AddNewBitmapToGalleryDB(Picture("b.bmp", 0, 255, 0, 5, 4), m_icons),
                  0);
        ASSERT_GE(m_gallery->AddNewBitmapToGalleryDB(Picture("c.bmp", 0, 0, 255, 7, 6), m_photos),
                  0);
    }
    std::vector<std::string> Names(Tab tab) const {
        std::vector<std::string> names;
        for (const auto& row : m_model->GetCategories(tab))
            names.push_back(row.name);
        return names;
    }
    // Answers -1 when the name is absent; with "All" always first, a real category is never at 0.
    int IndexOf(Tab tab, const std::string& name) const {
        const auto names = Names(tab);
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : int(found - names.begin());
    }
};

TEST_F(GallerySheetModelTest, BrowsesCategoriesWithAllAndReadsPicturesOnlyWhenShown) {
    AddPictures();
    m_model->Reload();
    EXPECT_EQ(Names(Tab::BitmapTab), (std::vector<std::string>{"All", "Icons", "Photos"}));
    EXPECT_EQ(Names(Tab::ButtonTab), (std::vector<std::string>{"All", "House style"}));
    // "All" is chosen on opening, so the rows are every picture of the tab: two icons plus one
    // photo.
    EXPECT_EQ(m_model->GetRowCount(Tab::BitmapTab), 3);
    EXPECT_EQ(m_model->GetLoadedThumbnails(), 0) << "opening a category reads no picture";

    ASSERT_TRUE(m_model->SelectCategory(Tab::BitmapTab, IndexOf(Tab::BitmapTab, "Icons")));
    ASSERT_EQ(m_model->GetRowCount(Tab::BitmapTab), 2);
    // b.bmp is the second icon, so row 1 carries its size, 5 x 4.
    EXPECT_EQ(m_model->GetRowText(Tab::BitmapTab, 1), "Bitmap 1 (5 x 4)");
    EXPECT_EQ(m_model->GetLoadedThumbnails(), 1);
    EXPECT_EQ(m_model->GetThumbnail(Tab::BitmapTab, 1).size(), QSize(5, 4));
    EXPECT_EQ(m_model->GetThumbnail(Tab::BitmapTab, 0).pixelColor(0, 0), QColor(255, 0, 0));
    // The count rose from 1 to 2 across two thumbnails, so a picture already read is kept and not
    // read again.
    EXPECT_EQ(m_model->GetLoadedThumbnails(), 2);
    // A row past the end gives a null image rather than failing.
    EXPECT_TRUE(m_model->GetThumbnail(Tab::BitmapTab, 9).isNull());
    // Index 3 is one past the three entries All, Icons and Photos.
    EXPECT_FALSE(m_model->SelectCategory(Tab::BitmapTab, 3));
}

TEST_F(GallerySheetModelTest, LargePicturesShrinkToThumbnailsAndKeepTheirSizeText) {
    ASSERT_GE(m_gallery->AddNewBitmapToGalleryDB(Picture("wide.bmp", 9, 9, 9, 200, 50), m_icons),
              0);
    m_model->Reload();
    EXPECT_EQ(m_model->GetRowText(Tab::BitmapTab, 0), "Bitmap 0 (200 x 50)");
    // The 200 x 50 picture shrinks to 64 x 16, keeping its 4:1 ratio, while the row text keeps the
    // real size.
    EXPECT_EQ(m_model->GetThumbnail(Tab::BitmapTab, 0).size(), QSize(64, 16));
}

TEST_F(GallerySheetModelTest, CategoriesAreAddedRenamedAndDeletedWithTheirRules) {
    m_model->Reload();
    ASSERT_TRUE(m_model->AddCategory(Tab::BitmapTab, "O'Brien"));
    EXPECT_EQ(m_model->GetCategoryIndex(Tab::BitmapTab), IndexOf(Tab::BitmapTab, "O'Brien"))
        << "a new category is the chosen one";
    EXPECT_EQ(
        m_gallery->FindCategory(GalleryGroup::Bitmaps, "O'Brien"),
        m_model->GetCategories(Tab::BitmapTab)[std::size_t(IndexOf(Tab::BitmapTab, "O'Brien"))].id);

    m_prompt.Clear();
    // Names are compared without regard to case, so "o'brien" clashes with "O'Brien" and the
    // prompt shows the duplicate text exactly once.
    EXPECT_FALSE(m_model->AddCategory(Tab::BitmapTab, "o'brien"));
    ASSERT_EQ(m_prompt.GetShown().size(), 1u);
    EXPECT_EQ(m_prompt.GetShown()[0].text, CGallerySheetModel::DuplicateText);
    // An empty name is refused too.
    EXPECT_FALSE(m_model->AddCategory(Tab::BitmapTab, ""));
    EXPECT_TRUE(m_model->AddCategory(Tab::ButtonTab, "O'Brien")) << "each tab has its own names";

    // Renaming acts on the tab's chosen category, which is still the one just added; the semicolon
    // and the SQL words are kept as typed.
    ASSERT_TRUE(m_model->RenameCategory(Tab::BitmapTab, "Shamrocks; DROP TABLE x"));
    EXPECT_EQ(IndexOf(Tab::BitmapTab, "O'Brien"), -1);
    EXPECT_GE(IndexOf(Tab::BitmapTab, "Shamrocks; DROP TABLE x"), 0);

    // With the prompt answering No, nothing is deleted, and the question shown is the gallery's
    // delete-category text.
    m_prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(m_model->DeleteCategory(Tab::BitmapTab));
    EXPECT_EQ(m_prompt.GetShown().back().text, CFactoryGallery::DeleteCategoryQuestion);
    m_prompt.Reply(CPrompt::Answer::Yes);
    EXPECT_TRUE(m_model->DeleteCategory(Tab::BitmapTab));
    // After the deletion, the list is back to the three rows the fixture made.
    EXPECT_EQ(Names(Tab::BitmapTab), (std::vector<std::string>{"All", "Icons", "Photos"}));

    // "All" is no category of the gallery.
    ASSERT_TRUE(m_model->SelectCategory(Tab::BitmapTab, 0));
    EXPECT_FALSE(m_model->RenameCategory(Tab::BitmapTab, "Every"));
    EXPECT_FALSE(m_model->DeleteCategory(Tab::BitmapTab));
    // With "All" chosen there is no category to import into, so adding a picture is refused.
    EXPECT_FALSE(m_model->CanAddBitmap());
    EXPECT_FALSE(m_model->AddBitmap(Picture("d.bmp", 1, 2, 3)));
}

// A deleted category's pictures and buttons stay in the gallery, and "All" of their tab
// shows them: nothing is kept that the user cannot reach.
TEST_F(GallerySheetModelTest, DeletingACategoryLeavesItsEntriesUnderAll) {
    AddPictures();
    AddGalleryButton(m_house, "Power", 60, 30);
    m_model->Reload();
    // For each tab, this chooses the category, confirms its deletion, checks that it is gone and
    // then moves to "All".
    for (const auto& [tab, name] :
         {std::pair{Tab::BitmapTab, "Icons"}, std::pair{Tab::ButtonTab, "House style"}}) {
        ASSERT_TRUE(m_model->SelectCategory(tab, IndexOf(tab, name)));
        m_prompt.Reply(CPrompt::Answer::Yes);
        ASSERT_TRUE(m_model->DeleteCategory(tab));
        EXPECT_EQ(IndexOf(tab, name), -1);
        ASSERT_TRUE(m_model->SelectCategory(tab, IndexOf(tab, "All")));
    }
    // "All" still shows both pictures of the deleted Icons category along with the photo: 3 rows.
    EXPECT_EQ(m_model->GetRowCount(Tab::BitmapTab), 3);
    ASSERT_EQ(m_model->GetRowCount(Tab::ButtonTab), 1);
    EXPECT_EQ(m_model->GetRowText(Tab::ButtonTab, 0), "Power (60 x 30)");
    EXPECT_FALSE(m_model->DeleteCategory(Tab::ButtonTab)) << "\"All\" is no category";
}

TEST_F(GallerySheetModelTest, PicturesAreImportedAndDeletedAfterAsking) {
    m_model->Reload();
    ASSERT_TRUE(m_model->SelectCategory(Tab::BitmapTab, IndexOf(Tab::BitmapTab, "Photos")));
    // The picture goes into the chosen Photos category, which was empty, so it is the only row.
    ASSERT_TRUE(m_model->AddBitmap(Picture("d.bmp", 1, 2, 3, 4, 4)));
    ASSERT_EQ(m_model->GetRowCount(Tab::BitmapTab), 1);
    m_prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(m_model->DeleteRow(Tab::BitmapTab, 0));
    EXPECT_EQ(m_prompt.GetShown().back().text, CFactoryGallery::DeleteBitmapQuestion);
    m_prompt.Reply(CPrompt::Answer::Yes);
    EXPECT_TRUE(m_model->DeleteRow(Tab::BitmapTab, 0));
    EXPECT_EQ(m_model->GetRowCount(Tab::BitmapTab), 0);
    // With the list empty, there is no row 0 left to delete.
    EXPECT_FALSE(m_model->DeleteRow(Tab::BitmapTab, 0));
}

TEST_F(GallerySheetModelTest, TheDefaultButtonIsTheModelOfInsertedButtons) {
    AddGalleryButton(m_house, "Plain", 40, 20);
    AddGalleryButton(m_house, "Power", 60, 30);
    m_model->Reload();
    ASSERT_EQ(m_model->GetRowCount(Tab::ButtonTab), 2);
    EXPECT_EQ(m_model->GetRowText(Tab::ButtonTab, 1), "Power (60 x 30)");
    EXPECT_EQ(m_model->GetThumbnail(Tab::ButtonTab, 1).size(), QSize(60, 30));
    // No default button exists until one is chosen.
    EXPECT_EQ(m_app->GetDefaultButton(), nullptr);

    ASSERT_TRUE(m_model->SetDefaultButton(1));
    EXPECT_TRUE(m_model->IsDefaultButton(1));
    EXPECT_FALSE(m_model->IsDefaultButton(0));
    ASSERT_NE(m_app->GetDefaultButton(), nullptr);

    // The inserted button copies the default, taking its label and width from Power, but belongs
    // to the page's document.
    CWidgetButton* inserted = CWidgetInserter(*m_document).InsertButton(*m_page);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->GetLabel(), "Power");
    EXPECT_EQ(inserted->GetDimension().GetWidth(), 60);
    EXPECT_EQ(inserted->GetDocument(), m_document.get());

    // A new model (the next start) finds the default again.
    m_model = std::make_unique<CGallerySheetModel>(*m_gallery, *m_app);
    EXPECT_EQ(m_app->GetDefaultButton(), nullptr) << "the old model took its button with it";
    // The stored choice is read from settings first, and Reload then lets the model tie it to row
    // 1.
    m_model->LoadDefaultButton();
    m_model->Reload();
    EXPECT_TRUE(m_model->IsDefaultButton(1));
    ASSERT_NE(m_app->GetDefaultButton(), nullptr);
    EXPECT_EQ(m_app->GetDefaultButton()->GetLabel(), "Power");
}

// The canvas drops a gallery button as a copy from another configuration, as one undo step.
TEST_F(GallerySheetModelTest, ADroppedButtonIsACopyWithOrWithoutItsActions) {
    AddGalleryButton(m_house, "Power", 60, 30);
    m_model->Reload();
    // Both passes drop on the same page, so each pass's copy is the page's last widget, and each
    // pass must add one undo step.
    for (const bool withActions : {true, false}) {
        SCOPED_TRACE(withActions);
        m_model->SetIncludeActions(withActions);
        const int before = UndoCount();
        // The drag carries the gallery's own document, and DropOnPage copies from that document
        // into m_document.
        std::unique_ptr<CCanvasDragData> drag = m_model->MakeButtonDrag(0);
        ASSERT_NE(drag, nullptr);
        EXPECT_TRUE(drag->IsGallery());
        ASSERT_TRUE(CWidgetMover(*drag->GetDocument())
                        .DropOnPage(*m_document, *m_page, {100, 50}, true, true));
        ASSERT_GE(m_page->GetNrOfWidgets(), 1);
        auto* copy = dynamic_cast<CWidgetButton*>(m_page->GetWidget(m_page->GetNrOfWidgets() - 1));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetLabel(), "Power");
        EXPECT_EQ(copy->GetPosition(), (CPoint{100, 50}));
        EXPECT_EQ(copy->GetNrOfActions(), withActions ? 1 : 0);
        EXPECT_EQ(UndoCount(), before + 1);
    }
    // One undo takes back only the second drop, leaving the first copy.
    m_document->OnEditUndo();
    EXPECT_EQ(m_page->GetNrOfWidgets(), 1);
    // Row 5 does not exist, so no drag is made.
    EXPECT_EQ(m_model->MakeButtonDrag(5), nullptr);
}

TEST_F(GallerySheetModelTest, ADroppedPictureBecomesTheButtonsReleasedPicture) {
    AddPictures();
    AddGalleryButton(m_house, "Power", 60, 30);
    m_model->Reload();
    // Row 2 under "All" is the 7 x 6 photo; its drag data names a file that PathOf reads back.
    std::unique_ptr<QMimeData> drag = m_model->MakeBitmapDrag(2);
    ASSERT_NE(drag, nullptr);
    const auto path = CCanvasBitmapDrop::PathOf(drag.get());
    ASSERT_TRUE(path);
    m_model->SetIncludeActions(false);
    auto buttonDrag = m_model->MakeButtonDrag(0);
    ASSERT_TRUE(CWidgetMover(*buttonDrag->GetDocument())
                    .DropOnPage(*m_document, *m_page, {0, 0}, true, true));
    CWidget* button = m_page->GetWidget(0);
    const int before = UndoCount();
    // Applying the picture to the dropped button is one undo step and sets the button's width to
    // the picture's 7.
    ASSERT_TRUE(CCanvasBitmapDrop::Apply(*m_document, *button, *path));
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(button->GetDimension().GetWidth(), 7) << "the picture gives the button its size";

    QMimeData other;
    other.setText("not a picture");
    // Plain text carries no picture path.
    EXPECT_FALSE(CCanvasBitmapDrop::PathOf(&other));
}

// Every row has a name (a button's label, else its number) and a tooltip that says what it
// is and what dragging it does.
TEST_F(GallerySheetModelTest, EveryRowHasANameAndATooltip) {
    AddPictures();
    AddGalleryButton(m_house, "Power", 60, 30);
    // A button with an empty label is named after its gallery id.
    const std::int32_t unnamed = AddGalleryButton(m_house, "", 20, 10);
    m_model->Reload();
    ASSERT_EQ(m_model->GetRowCount(Tab::ButtonTab), 2);
    EXPECT_EQ(m_model->GetRowName(Tab::BitmapTab, 2), "Bitmap 2");
    EXPECT_EQ(m_model->GetRowName(Tab::ButtonTab, 0), "Power");
    EXPECT_EQ(m_model->GetRowName(Tab::ButtonTab, 1), "Button " + std::to_string(unnamed));
    EXPECT_EQ(m_model->GetRowText(Tab::ButtonTab, 1),
              "Button " + std::to_string(unnamed) + " (20 x 10)");
    for (const Tab tab : {Tab::BitmapTab, Tab::ButtonTab}) {
        const std::string tip = m_model->GetRowToolTip(tab, 0);
        EXPECT_NE(tip.find(m_model->GetRowName(tab, 0)), std::string::npos) << tip;
        EXPECT_NE(tip.find("Drag"), std::string::npos) << tip;
    }
    // A row out of range has an empty tooltip.
    EXPECT_EQ(m_model->GetRowToolTip(Tab::ButtonTab, 7), "");
    ASSERT_TRUE(m_model->SetDefaultButton(0));
    // Once Power is the default button, its tooltip says so.
    EXPECT_NE(m_model->GetRowToolTip(Tab::ButtonTab, 0).find("Default button"), std::string::npos);
}

// A button dragged from the canvas onto the Buttons tab is taken into the chosen category;
// under "All" into the first category, or into a new one when there is none. Anything but
// one button of a configuration is refused.
TEST_F(GallerySheetModelTest, AButtonDraggedFromTheCanvasIsTakenIntoTheGallery) {
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    button->SetButtonType(CWidgetButton::UserButton);
    button->SetLabel("Mute");
    button->SetDimension(50, 20);
    m_page->AddWidget(button);
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    m_page->AddWidget(panel);
    CCeSelection& selection = m_app->GetSelection();
    // Builds canvas drag data over the page with one 50 x 20 rectangle; the flag marks a drag that
    // the gallery itself started.
    const auto drag = [this](bool gallery) {
        auto data = std::make_unique<CCanvasDragData>(
            m_document.get(), m_page, std::vector<CRect>{{0, 0, 50, 20}}, CPoint{25, 10}, 1.0f);
        data->SetGallery(gallery);
        return data;
    };
    m_model->Reload();

    // Each case sets up a selection or drag that must be refused: a panel, a selection of several
    // objects, or a drag flagged as coming from the gallery.
    const struct {
        const char* name;
        std::function<void()> select;
        bool gallery;
    } refused[] = {
        {"a panel", [&] { selection.Set(CCeSelection::Panel, m_document.get(), m_page, panel); },
         false},
        {"several objects",
         [&] { selection.Set(CCeSelection::Several, m_document.get(), m_page, button); }, false},
        {"the gallery's own button",
         [&] { selection.Set(CCeSelection::Button, m_document.get(), m_page, button); }, true},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        c.select();
        const auto data = drag(c.gallery);
        // Both the lookup and the take must refuse, so nothing reaches the gallery.
        EXPECT_EQ(m_model->ButtonOfDrop(data.get()), nullptr);
        EXPECT_EQ(m_model->TakeDroppedButton(data.get()), -1);
    }
    QMimeData text;
    text.setText("Mute");
    EXPECT_EQ(m_model->ButtonOfDrop(&text), nullptr);
    EXPECT_EQ(m_gallery->GetButtons(-1).size(), 0u);

    // With exactly one button selected and a canvas drag, the drop resolves to that button.
    selection.Set(CCeSelection::Button, m_document.get(), m_page, button);
    const auto data = drag(false);
    EXPECT_EQ(m_model->ButtonOfDrop(data.get()), button);
    ASSERT_TRUE(m_model->SelectCategory(Tab::ButtonTab, IndexOf(Tab::ButtonTab, "All")));
    const int row = m_model->TakeDroppedButton(data.get());
    ASSERT_GE(row, 0);
    EXPECT_EQ(m_model->GetRowName(Tab::ButtonTab, row), "Mute");
    EXPECT_EQ(m_gallery->GetButtons(m_house).size(), 1u) << "under All: the first category";

    // This deletes the only button category, so the next take must create one named
    // NewButtonCategory and make it the chosen one.
    m_prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_TRUE(m_model->SelectCategory(Tab::ButtonTab, IndexOf(Tab::ButtonTab, "House style")));
    ASSERT_TRUE(m_model->DeleteCategory(Tab::ButtonTab));
    ASSERT_GE(m_model->TakeDroppedButton(data.get()), 0);
    const std::int32_t made =
        m_gallery->FindCategory(GalleryGroup::Buttons, CGallerySheetModel::NewButtonCategory);
    ASSERT_GE(made, 0);
    EXPECT_EQ(m_gallery->GetButtons(made).size(), 1u);
    EXPECT_EQ(
        m_model
            ->GetCategories(Tab::ButtonTab)[std::size_t(m_model->GetCategoryIndex(Tab::ButtonTab))]
            .name,
        CGallerySheetModel::NewButtonCategory);
}

TEST_F(GallerySheetModelTest, TheWindowStateIsRemembered) {
    m_model->LoadSettings();
    EXPECT_EQ(m_model->GetLastTab(), Tab::BitmapTab);
    EXPECT_TRUE(m_model->GetIncludeActions()) << "actions come along until the box is cleared";
    m_model->SetIncludeActions(false);
    CGallerySheetModel unsaved(*m_gallery, *m_app);
    unsaved.LoadSettings();
    EXPECT_FALSE(unsaved.GetIncludeActions()) << "the box's choice is kept at once";
    m_model->SaveSettings(Tab::ButtonTab, 4);
    CGallerySheetModel again(*m_gallery, *m_app);
    again.LoadSettings();
    EXPECT_EQ(again.GetLastTab(), Tab::ButtonTab);
    EXPECT_EQ(again.GetLastRow(), 4);
    EXPECT_FALSE(again.GetIncludeActions());
}

} // namespace
