/*
 * Tests the gallery property sheet over the fixture's model. The sheet is shown for real, its
 * children are found by object name, and they are driven with mouse clicks, key presses and
 * hand-made drag events. Category names come from a queue in the test through SetNameAsker, while
 * file choices and answers come from the fixture's scripted prompt. The checks cover browsing and
 * adding categories, importing pictures, button captions, the default button, remembered window
 * state, and dragging to and from the lists.
 */
#include "CanvasDragData.h"
#include "FolderPage.h"
#include "GallerySheetFixture.h"
#include "PropShtGallery.h"
#include "Selection.h"
#include "WidgetButton.h"
#include "WidgetInserter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using Tab = CGallerySheetModel::Tab;

class PropShtGalleryTest : public CGallerySheetFixture {
protected:
    // The asker records "title|text" for each question and answers the queued names in order, or
    // no name once the queue is empty.
    std::unique_ptr<CPropShtGallery> Open() {
        auto sheet = std::make_unique<CPropShtGallery>(*m_model, m_prompt, m_registry.get());
        sheet->SetNameAsker([this](const std::string& title, const std::string& text,
                                   const std::string&) -> std::optional<std::string> {
            m_asked.push_back(title + "|" + text);
            if (m_names.empty())
                return std::nullopt;
            std::string name = m_names.front();
            m_names.erase(m_names.begin());
            return name;
        });
        sheet->show();
        // Clicks and visualRect need a laid-out, visible window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }
    // A missing child is reported by name and null is returned, so callers assert before use.
    template <class T> T* Find(QWidget& sheet, const char* name) {
        T* child = sheet.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Clicks the centre of the row's rectangle in the viewport, so the selection changes through
    // the view as it would for a user.
    void ClickRow(QListView& list, int row) {
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

    std::vector<std::string> m_names;
    std::vector<std::string> m_asked;
};

TEST_F(PropShtGalleryTest, BrowsesAndAddsACategoryWithAQuote) {
    m_gallery->AddNewBitmapToGalleryDB(Picture("a.bmp", 200, 0, 0, 30, 20), m_icons);
    m_gallery->AddNewBitmapToGalleryDB(Picture("b.bmp", 0, 0, 200, 16, 16), m_photos);
    auto sheet = Open();
    EXPECT_EQ(sheet->objectName(), "PropShtGallery");
    auto* combo = Find<QComboBox>(*sheet, "bitmapCategories");
    auto* list = Find<QListView>(*sheet, "bitmapList");
    ASSERT_TRUE(combo && list);
    // The sheet opens on "All", so both pictures are listed and import is disabled.
    EXPECT_EQ(combo->currentText(), "All");
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_FALSE(Find<QPushButton>(*sheet, "importBitmap")->isEnabled());

    // setCurrentIndex does not emit activated, so the test emits it the way a user's choice would;
    // index 2 is Photos.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    ASSERT_EQ(list->model()->rowCount(), 1);
    // Photos holds only the 16 x 16 picture.
    EXPECT_TRUE(list->model()->index(0, 0).data().toString().endsWith("(16 x 16)"));

    m_names = {"O'Brien"};
    // The new category is chosen at once, is empty, and enables import.
    QTest::mouseClick(Find<QPushButton>(*sheet, "bitmapAddCategory"), Qt::LeftButton);
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], "Add category|Enter new category");
    EXPECT_EQ(combo->currentText(), "O'Brien");
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_TRUE(Find<QPushButton>(*sheet, "importBitmap")->isEnabled());

    const std::string first = Picture("c.bmp", 0, 200, 0, 8, 8);
    // The scripted prompt answers the next file dialog with this path.
    m_prompt.ChooseFile(first);
    QTest::mouseClick(Find<QPushButton>(*sheet, "importBitmap"), Qt::LeftButton);
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(
        m_gallery->GetBitmaps(m_gallery->FindCategory(GalleryGroup::Bitmaps, "O'Brien")).size(),
        1u);

    // The dialog offers PNG pictures too, and one goes in like a bitmap.
    ASSERT_EQ(m_prompt.GetFileDialogs().size(), 1u);
    EXPECT_NE(m_prompt.GetFileDialogs()[0].filter.find("*.png"), std::string::npos);
    QImage png(6, 4, QImage::Format_RGB32);
    png.fill(qRgb(10, 120, 230));
    const std::string pngPath = Path("d.png");
    ASSERT_TRUE(png.save(QString::fromStdString(pngPath), "PNG"));
    m_prompt.ChooseFile(pngPath);
    QTest::mouseClick(Find<QPushButton>(*sheet, "importBitmap"), Qt::LeftButton);
    EXPECT_EQ(list->model()->rowCount(), 2);
    // Each later dialog starts in the folder the last picture came from.
    ASSERT_EQ(m_prompt.GetFileDialogs().size(), 2u);
    // The second dialog starts in c.bmp's folder and the third in d.png's folder.
    EXPECT_EQ(m_prompt.GetFileDialogs()[1].startFolder,
              QFileInfo(QString::fromStdString(first)).absolutePath().toStdString());
    QTest::mouseClick(Find<QPushButton>(*sheet, "importBitmap"), Qt::LeftButton);
    ASSERT_EQ(m_prompt.GetFileDialogs().size(), 3u);
    EXPECT_EQ(m_prompt.GetFileDialogs()[2].startFolder,
              QFileInfo(QString::fromStdString(pngPath)).absolutePath().toStdString());
}

// A button's label is the remote's bytes; the list shows them as the canvas and the tree do.
TEST_F(PropShtGalleryTest, ButtonCaptionsShowTheRemotesCharacters) {
    // The label is given as single raw bytes, and the row must show them as the characters in the
    // expected text.
    AddGalleryButton(m_house, "Caf\xE9 \x80", 40, 20);
    auto sheet = Open();
    // Index 1 is the Buttons tab.
    Find<QTabWidget>(*sheet, "galleryTabs")->setCurrentIndex(1);
    auto* list = Find<QListView>(*sheet, "buttonList");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::DisplayRole).toString(),
              QString::fromUtf8("Café € (40 x 20)"));
}

TEST_F(PropShtGalleryTest, SetsTheDefaultButtonThatNewButtonsTake) {
    AddGalleryButton(m_house, "Plain", 40, 20);
    AddGalleryButton(m_house, "Power", 60, 30);
    auto sheet = Open();
    Find<QTabWidget>(*sheet, "galleryTabs")->setCurrentIndex(1);
    auto* list = Find<QListView>(*sheet, "buttonList");
    auto* setDefault = Find<QPushButton>(*sheet, "setDefault");
    ASSERT_TRUE(list && setDefault);
    // Set as default stays disabled until a row is chosen.
    EXPECT_FALSE(setDefault->isEnabled());
    ClickRow(*list, 1);
    ASSERT_TRUE(setDefault->isEnabled());
    QTest::mouseClick(setDefault, Qt::LeftButton);
    EXPECT_TRUE(m_model->IsDefaultButton(1));
    EXPECT_TRUE(
        list->model()->index(1, 0).data(Qt::ToolTipRole).toString().contains("Default button"));

    CWidgetButton* inserted = CWidgetInserter(*m_document).InsertButton(*m_page);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->GetLabel(), "Power");

    // The box and the tab are remembered when the window closes.
    QTest::mouseClick(Find<QCheckBox>(*sheet, "includeActions"), Qt::LeftButton);
    // Closing stores the tab, the clicked row and the cleared box, which a fresh model then reads
    // back.
    sheet->close();
    CGallerySheetModel again(*m_gallery, *m_app);
    again.LoadSettings();
    EXPECT_EQ(again.GetLastTab(), Tab::ButtonTab);
    EXPECT_EQ(again.GetLastRow(), 1);
    EXPECT_FALSE(again.GetIncludeActions());
    // The next opening shows the same tab and row, the box as it was left.
    auto next = Open();
    EXPECT_EQ(Find<QTabWidget>(*next, "galleryTabs")->currentIndex(), 1);
    EXPECT_EQ(Find<QListView>(*next, "buttonList")->currentIndex().row(), 1);
    EXPECT_FALSE(Find<QCheckBox>(*next, "includeActions")->isChecked());
}

TEST_F(PropShtGalleryTest, ListsDragTheirRowsInFormatsTheCanvasTakes) {
    m_gallery->AddNewBitmapToGalleryDB(Picture("a.bmp", 200, 0, 0, 30, 20), m_icons);
    AddGalleryButton(m_house, "Power", 60, 30);
    auto sheet = Open();
    for (const char* name : {"bitmapList", "buttonList"}) {
        auto* list = Find<QListView>(*sheet, name);
        ASSERT_NE(list, nullptr);
        // The data for row 0 must hold the first format the list's model advertises.
        std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(0, 0)}));
        ASSERT_NE(data, nullptr) << name;
        EXPECT_TRUE(data->hasFormat(list->model()->mimeTypes().value(0))) << name;
    }
}

// The Buttons list takes a button dropped from the canvas and shows it; a long category
// name added while the window is open is shown whole.
TEST_F(PropShtGalleryTest, TheButtonListTakesADroppedCanvasButtonAndShowsLongNames) {
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    button->SetLabel("Mute");
    button->SetDimension(50, 20);
    m_page->AddWidget(button);
    m_app->GetSelection().Set(CCeSelection::Button, m_document.get(), m_page, button);
    auto sheet = Open();
    Find<QTabWidget>(*sheet, "galleryTabs")->setCurrentIndex(1);
    // The name is long enough to test that the combo widens to show it whole.
    const std::string name = "Living room buttons for the evening";
    m_names = {name};
    QTest::mouseClick(Find<QPushButton>(*sheet, "buttonAddCategory"), Qt::LeftButton);
    auto* combo = Find<QComboBox>(*sheet, "buttonCategories");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->currentText().toStdString(), name);
    // Processing events lets the layout resize the combo before its width is measured.
    QApplication::processEvents();
    EXPECT_GE(combo->width(), combo->fontMetrics().horizontalAdvance(QString::fromStdString(name)));

    auto* list = Find<QListView>(*sheet, "buttonList");
    EXPECT_TRUE(list->acceptDrops());
    CCanvasDragData data(m_document.get(), m_page, {CRect{0, 0, 50, 20}}, CPoint{25, 10}, 1.0f);
    QAbstractItemModel* rows = list->model();
    // The model must accept the canvas data as a copy dropped at the end, with row -1 and no
    // parent.
    ASSERT_TRUE(rows->canDropMimeData(&data, Qt::CopyAction, -1, 0, {}));
    // The drag's events on the list, as a drag from the canvas (a move by default) sends
    // them: the list takes a copy, so the canvas keeps its button.
    const QPoint at = list->viewport()->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(at, offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    // The move the canvas offered is turned into a copy.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_TRUE(rows->index(0, 0).data().toString().startsWith("Mute"));
    // The new row becomes the current one.
    EXPECT_EQ(list->currentIndex().row(), 0);
}

// Both tabs with a few categories of pictures, saved for a look under /tmp.
TEST_F(PropShtGalleryTest, Screenshot) {
    // Four grey levels: even pictures go to Icons and odd ones to Photos, each 10 x 6 larger than
    // the one before.
    const int colours[][3] = {{0, 0, 0}, {80, 80, 80}, {160, 160, 160}, {240, 240, 240}};
    int n = 0;
    for (const auto& c : colours) {
        m_gallery->AddNewBitmapToGalleryDB(
            Picture("p" + std::to_string(n) + ".bmp", c[0], c[1], c[2], 20 + 10 * n, 16 + 6 * n),
            n % 2 ? m_photos : m_icons);
        ++n;
    }
    AddGalleryButton(m_house, "Power", 60, 30);
    AddGalleryButton(m_house, "Volume +", 64, 24);
    AddGalleryButton(m_house, "Menu", 70, 28);
    auto sheet = Open();
    // The default is set after opening, so the sheet's Reload is what makes it show.
    m_model->SetDefaultButton(0);
    sheet->Reload();
    auto* tabs = Find<QTabWidget>(*sheet, "galleryTabs");
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        // A short wait lets the tab paint before it is grabbed.
        QTest::qWait(20);
        const QImage image = sheet->grab().toImage();
        EXPECT_FALSE(image.isNull());
        image.save(QString("/tmp/gallerysheet-tab%1.png").arg(tab));
    }
}

} // namespace
