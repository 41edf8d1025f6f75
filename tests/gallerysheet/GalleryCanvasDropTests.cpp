/*
 * Drops gallery buttons and pictures onto a shown canvas of the fixture's page. A button row goes
 * through the canvas's DragOver and DropAt. A picture row goes through drag enter, move and drop
 * events sent to the viewport. Each drop is checked for what it added or changed, for selection,
 * and for one undo step per drop that undo takes back.
 */
#include "CanvasBitmapDrop.h"
#include "CanvasDragData.h"
#include "FolderPage.h"
#include "GallerySheetFixture.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace {

// Gallery rows dropped on a real canvas of the page, through the canvas's own drop entry
// points (the offscreen platform runs no drag and drop loop) and its window events.
class GalleryCanvasDrop : public CGallerySheetFixture {
protected:
    void SetUp() override {
        CGallerySheetFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_canvas = std::make_unique<CScrollViewVorn>(*m_document);
        m_canvas->resize(600, 500);
        m_canvas->show();
        m_canvas->OpenPage(m_page);
        // Screen rects and the viewport's events are used only after the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_canvas.get()));
    }
    void TearDown() override {
        // The canvas was built over the fixture's document, so it goes first.
        m_canvas.reset();
        CGallerySheetFixture::TearDown();
    }
    QPoint PageCentre() const {
        // The centre is the mean of the edges RecalculateRect returns. For example, left 10 and
        // right 110 give 60.
        const CRect rect = m_canvas->RecalculateRect(m_canvas->GetFolder(0)->GetScreenRect());
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    QPoint CentreOf(const CWidget* widget) const {
        const CRect rect = m_canvas->RecalculateRect(
            m_canvas->GetFolder(0)->FindViewWidget(widget)->GetScreenRect());
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // A drag of the data entering the canvas and dropped at the point; whether it was taken.
    bool DropEvents(QMimeData& data, const QPoint& at) {
        QWidget* viewport = m_canvas->viewport();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        // A refused move means the canvas would not take the data here, so no drop is sent.
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }
    CWidgetButton* LastButton() const {
        const int count = m_page->GetNrOfWidgets();
        // The widget added last is last in the page. The result is null on an empty page or when
        // that widget is no button.
        return count ? dynamic_cast<CWidgetButton*>(m_page->GetWidget(count - 1)) : nullptr;
    }

    std::unique_ptr<CScrollViewVorn> m_canvas;
};

TEST_F(GalleryCanvasDrop, AGalleryButtonIsCopiedOntoThePageWithoutCtrlAsOneUndoStep) {
    AddGalleryButton(m_house, "Power", 60, 30);
    m_model->Reload();
    std::unique_ptr<CCanvasDragData> data = m_model->MakeButtonDrag(0);
    ASSERT_NE(data, nullptr);
    // Without Ctrl the drag is a copy.
    EXPECT_EQ(m_canvas->DragOver(*data, PageCentre(), Qt::NoModifier), Qt::CopyAction);
    ASSERT_TRUE(m_canvas->DropAt(*data, Qt::NoModifier));
    CWidgetButton* copy = LastButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLabel(), "Power");
    EXPECT_EQ(copy->GetNrOfActions(), 1);
    EXPECT_EQ(m_app->GetSelection().GetWidget(), copy);
    // Adding the button is one undo step.
    EXPECT_EQ(UndoCount(), 1);
    // The gallery's copy waits for the next drag: a second drop is a second button.
    EXPECT_EQ(m_canvas->DragOver(*data, PageCentre() + QPoint(0, 60), Qt::NoModifier),
              Qt::CopyAction);
    ASSERT_TRUE(m_canvas->DropAt(*data, Qt::NoModifier));
    EXPECT_EQ(m_page->GetNrOfWidgets(), 2);
    m_document->OnEditUndo();
    // Two undos take back both drops, one step each.
    m_document->OnEditUndo();
    EXPECT_EQ(m_page->GetNrOfWidgets(), 0);
}

TEST_F(GalleryCanvasDrop, AGalleryPictureDroppedOnAPanelBecomesItsPictureAndNowhereElse) {
    ASSERT_GE(m_gallery->AddNewBitmapToGalleryDB(Picture("a.bmp", 0, 0, 0, 12, 9), m_icons), 0);
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    m_page->AddWidget(panel);
    panel->SetPosition(10, 10);
    panel->SetDimension(40, 40);
    // The canvas page is made again with the panel on it.
    m_canvas->ClosePage(m_page);
    m_canvas->OpenPage(m_page);
    m_model->Reload();
    std::unique_ptr<QMimeData> data = m_model->MakeBitmapDrag(0);
    ASSERT_NE(data, nullptr);

    const CRect page = m_canvas->RecalculateRect(m_canvas->GetFolder(0)->GetScreenRect());
    // This point is 5 inside the page's bottom-right corner, off the panel, so it lands on the
    // page itself.
    EXPECT_FALSE(DropEvents(*data, QPoint(page.right - 5, page.bottom - 5)))
        << "the page itself takes no picture";
    EXPECT_EQ(UndoCount(), 0);
    ASSERT_TRUE(DropEvents(*data, CentreOf(panel)));
    EXPECT_EQ(UndoCount(), 1);
    // The panel takes the picture's 12 pixel width; the undo below gives back its own 40.
    EXPECT_EQ(panel->GetDimension().GetWidth(), 12);
    EXPECT_GE(panel->GetBitmap(), 0);
    m_document->OnEditUndo();
    EXPECT_EQ(panel->GetDimension().GetWidth(), 40);
}

} // namespace
