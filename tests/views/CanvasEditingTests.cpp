/*
 * Drives editing on a live canvas with real mouse and key events and checks both the model and the
 * undo list afterwards. Each test starts with the Main page (Play, Stop, Logo) open as folder 0
 * and the test's own clipboard installed. A drag is built from three calls that must come in
 * order: StartDrag presses and asks the drag source for data, the test feeds that data to DragOver
 * and DropAt on the target canvas, and EndDrag ends the source and releases the button where it
 * was pressed. Positions are read back in model coordinates, and screen outlines in canvas
 * coordinates.
 */
#include "ActionAlias.h"
#include "CanvasDragData.h"
#include "CanvasFixture.h"
#include "Clipboard.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelBuilder.h"
#include "UndoRedo.h"
#include "ViewButton.h"
#include "ViewPage.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"

#include <QDir>
#include <QTest>

namespace {

// Editing on a real canvas with mouse and key events: extending the selection, dragging
// within a page, onto another page and into another document's canvas, resizing by the
// tracker's handles, and the arrow keys. A drag is driven through the canvas's own entry
// points (the offscreen platform runs no drag and drop loop).
class CanvasEditing : public CCanvasFixture {
protected:
    // The clipboard is installed before the first page opens, so the canvas has it from its first
    // editing action; after this Main is folder 0, which CentreOf relies on.
    void SetUp() override {
        CCanvasFixture::SetUp();
        app.SetClipboard(&clipboard);
        canvas->OpenPage(pages[0]);
    }
    // The fixture's TearDown destroys the canvas first; only after that is the clipboard pointer
    // taken back out of the application context.
    void TearDown() override {
        CCanvasFixture::TearDown();
        app.SetClipboard(nullptr);
    }

    // Searches only folder 0, so it finds widgets of the first open page only, and returns the
    // integer centre of their view in viewport coordinates.
    QPoint CentreOf(const CWidget* widget) const {
        return WindowCentre(canvas->GetFolder(0)->FindViewWidget(widget)->GetScreenRect());
    }
    void ClickWith(const QPoint& window, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, modifiers, window);
    }
    // Presses on the widget and starts a drag from there.
    std::unique_ptr<CCanvasDragData> StartDrag(const CWidget* widget, bool copy = false) {
        // The press point is kept in start so that EndDrag can release the button at the same
        // spot; Begin gets the copy flag and returns the data that DragOver and DropAt consume.
        const QPoint from = CentreOf(widget);
        QTest::mousePress(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        start = from;
        return canvas->GetDragSource().Begin(copy);
    }
    void EndDrag() {
        // The drag source is ended before the release, so the release arrives after the drag has
        // finished.
        canvas->GetDragSource().End();
        QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    }
    // Reads the position with the same false flag the fixture uses when it places widgets, so the
    // values compare directly with the fixture's coordinates such as (10, 20).
    CPoint PositionOf(const CWidget* widget) const { return widget->GetPosition(false); }

    CClipboard clipboard;
    QPoint start;
};

// Ctrl and Shift both add to the selection, but only Ctrl removes a widget that is already
// selected, as the fourth click shows.
TEST_F(CanvasEditing, CtrlAndShiftClicksExtendTheSelection) {
    CWidget* stop = pages[0]->GetWidget(1);
    Click(CentreOf(play));
    ClickWith(CentreOf(stop), Qt::ControlModifier);
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Several);
    EXPECT_TRUE(play->IsSelected());
    EXPECT_TRUE(stop->IsSelected());
    ClickWith(CentreOf(logo), Qt::ShiftModifier);
    EXPECT_TRUE(logo->IsSelected());
    ClickWith(CentreOf(stop), Qt::ControlModifier); // Ctrl takes it out again
    EXPECT_FALSE(stop->IsSelected());
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Several);
    // A plain click on one of several selected objects, without a drag, keeps only it.
    Click(CentreOf(play));
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Button);
    EXPECT_TRUE(play->IsSelected());
    EXPECT_FALSE(logo->IsSelected());
}

// Play starts at (10, 20) with size 50 x 30. Its view is hidden while it is dragged, and the
// outline keeps the widget's size. The pointer offset (30, 12) moves it to (10+30, 20+12) = (40,
// 32). A single undo restores (10, 20), which proves the move was recorded as one step.
TEST_F(CanvasEditing, ADragWithinThePageMovesTheSelectionAsOneUndoStep) {
    std::unique_ptr<CCanvasDragData> data = StartDrag(play);
    ASSERT_TRUE(data);
    EXPECT_TRUE(canvas->GetFolder(0)->FindViewWidget(play)->IsHidden());
    EXPECT_EQ(canvas->DragOver(*data, start + QPoint(30, 12), Qt::NoModifier), Qt::MoveAction);
    const CRect outline = canvas->GetDragTarget().GetOutline();
    EXPECT_EQ(outline.Width(), 50);
    EXPECT_EQ(outline.Height(), 30);
    EXPECT_TRUE(canvas->DropAt(*data, Qt::NoModifier));
    EndDrag();
    EXPECT_EQ(PositionOf(play), (CPoint{40, 32}));
    EXPECT_FALSE(canvas->GetFolder(0)->FindViewWidget(play)->IsHidden());
    EXPECT_EQ(app.GetSelection().GetWidget(), play);
    doc.OnEditUndo();
    EXPECT_EQ(PositionOf(play), (CPoint{10, 20}));
    doc.OnEditRedo();
    EXPECT_EQ(PositionOf(play), (CPoint{40, 32}));
}

// On a 3 x 3 grid the outline is pulled so that its integer centre equals one of the points from
// GetGridPoints. The expected model position is the outline's corner minus the page's screen
// corner.
TEST_F(CanvasEditing, WithSnappingTheOutlineCentreLandsOnAGridPoint) {
    UseSettings({{"Show Grid", 1}, {"Grid Snap", 1}, {"Grid Columns", 3}, {"Grid Rows", 3}});
    std::unique_ptr<CCanvasDragData> data = StartDrag(play);
    ASSERT_TRUE(data);
    ASSERT_EQ(canvas->DragOver(*data, start + QPoint(40, 50), Qt::NoModifier), Qt::MoveAction);
    const CRect outline = canvas->GetDragTarget().GetOutline();
    const CRect page = canvas->GetFolder(0)->GetScreenRect();
    const CPoint centre{outline.left + outline.Width() / 2, outline.top + outline.Height() / 2};
    const std::vector<CPoint> grid = canvas->GetGridPoints(*canvas->GetFolder(0));
    EXPECT_NE(std::find(grid.begin(), grid.end(), centre), grid.end());
    ASSERT_TRUE(canvas->DropAt(*data, Qt::NoModifier));
    EndDrag();
    // No new snapping at the drop: the model takes the outline's place.
    EXPECT_EQ(PositionOf(play), (CPoint{outline.left - page.left, outline.top - page.top}));
}

TEST_F(CanvasEditing, AFullPageRefusesADropFromAnotherPage) {
    // Opening Status makes it a second folder on the canvas. It is then filled with 4 x 4 fillers
    // up to 255 widgets, so one more widget would exceed the limit that the drop checks.
    canvas->OpenPage(pages[2]);
    while (pages[2]->GetNrOfWidgets() < 255)
        AddButton(pages[2], "filler", 0, 0, 4, 4);
    std::unique_ptr<CCanvasDragData> data = StartDrag(play);
    ASSERT_TRUE(data);
    const QPoint over = WindowCentre(canvas->FindViewPage(pages[2])->GetScreenRect());
    EXPECT_EQ(canvas->DragOver(*data, over, Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_FALSE(canvas->DropAt(*data, Qt::NoModifier));
    EndDrag();
    // GetWidget with a widget returns its index on the page. Index 0 shows that Play is still the
    // first widget of Main after the refused drop.
    EXPECT_EQ(pages[0]->GetWidget(play), 0);
    EXPECT_EQ(pages[2]->GetNrOfWidgets(), 255);
    // Within its own page the move still works.
    data = StartDrag(play);
    // The same drag is still accepted over Play's own page, so the refusal depends on the target
    // page and not on the dragged widget.
    EXPECT_EQ(canvas->DragOver(*data, start + QPoint(5, 5), Qt::NoModifier), Qt::MoveAction);
    EndDrag();
}

// Tuner starts with Up and Down. A Ctrl drop copies Play, giving 3 widgets on Tuner while Main
// keeps 3. A plain drag of Stop then moves it: Main drops to 2, Tuner rises to 4, and the
// selection follows Stop to Tuner.
TEST_F(CanvasEditing, ADragOntoAnotherPageMovesAndCtrlCopies) {
    canvas->OpenPage(pages[1]);
    const QPoint over = WindowCentre(canvas->FindViewPage(pages[1])->GetScreenRect());
    std::unique_ptr<CCanvasDragData> data = StartDrag(play, true);
    ASSERT_EQ(canvas->DragOver(*data, over, Qt::ControlModifier), Qt::CopyAction);
    ASSERT_TRUE(canvas->DropAt(*data, Qt::ControlModifier));
    EndDrag();
    EXPECT_EQ(pages[0]->GetWidget(play), 0); // the original stays
    EXPECT_EQ(pages[1]->GetNrOfWidgets(), 3);

    data = StartDrag(pages[0]->GetWidget(1));
    ASSERT_EQ(canvas->DragOver(*data, over, Qt::NoModifier), Qt::MoveAction);
    ASSERT_TRUE(canvas->DropAt(*data, Qt::NoModifier));
    EndDrag();
    EXPECT_EQ(pages[0]->GetNrOfWidgets(), 2);
    EXPECT_EQ(pages[1]->GetNrOfWidgets(), 4);
    EXPECT_EQ(app.GetSelection().GetPage(), pages[1]);
}

TEST_F(CanvasEditing, ADropIntoAnotherDocumentAsksAboutLinksUnlessAltIsHeld) {
    // Play gets a jump action to Tuner, so a copy into another document would carry a link that
    // points outside that document.
    play->GetActionSet().AddAction(CModelBuilder::Jump(device, pages[1]));
    CDocVorn other(app);
    CFolderPage* target =
        CModelBuilder(other).AddPage(CModelBuilder(other).AddDevice("Den"), "Den");
    target->SetDimension(240, 320);
    target->SetMaxNrOfWidgets(255);
    CScrollViewVorn otherCanvas(other);
    otherCanvas.resize(600, 500);
    otherCanvas.show();
    otherCanvas.OpenPage(target);
    const QPoint over = WindowCentre(otherCanvas.GetFolder(0)->GetScreenRect());

    struct Case {
        Qt::KeyboardModifiers modifiers;
        CPrompt::Answer answer;
        bool asked;
        int widgets;
    };
    // Widget counts add up across cases because target is never emptied: the refused copy leaves
    // 0, the accepted copy makes 1, and the Ctrl+Alt copy, made without asking, makes 2.
    const Case cases[] = {{Qt::ControlModifier, CPrompt::Answer::No, true, 0},
                          {Qt::ControlModifier, CPrompt::Answer::Yes, true, 1},
                          {Qt::ControlModifier | Qt::AltModifier, CPrompt::Answer::Yes, false, 2}};
    for (const Case& c : cases) {
        prompt.Clear();
        prompt.Reply(c.answer);
        std::unique_ptr<CCanvasDragData> data = StartDrag(play, true);
        ASSERT_EQ(otherCanvas.DragOver(*data, over, c.modifiers), Qt::CopyAction);
        otherCanvas.DropAt(*data, c.modifiers);
        EndDrag();
        EXPECT_EQ(!prompt.GetShown().empty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(prompt.GetShown().front().caption, "Moving and Copying an Object");
        }
        ASSERT_EQ(target->GetNrOfWidgets(), c.widgets);
        if (c.widgets > 0) {
            // The newest copy is always the last widget on the target, which has index c.widgets -
            // 1.
            auto* copy = dynamic_cast<CWidgetButton*>(target->GetWidget(c.widgets - 1));
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->GetNrOfActions(), 0); // the jump stayed behind
        }
    }
    EXPECT_EQ(pages[1]->IsLinked(), 1); // the original still jumps there
    app.GetSelection().Clear();
}

TEST_F(CanvasEditing, TheBottomRightHandleResizesTheButton) {
    // Selecting Play shows the tracker, whose rectangle is in canvas coordinates and is converted
    // to window coordinates to find the bottom-right handle.
    Click(CentreOf(play));
    const CRect rect = canvas->GetResize().GetTracker().GetRect();
    ASSERT_TRUE(canvas->GetResize().GetTracker().IsResizable());
    const CRect window = canvas->RecalculateRect(rect);
    const QPoint handle(window.right, window.bottom);
    QTest::mousePress(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    // The move event is built by hand so that its buttons state carries the held left button while
    // the pointer moves by (20, 10).
    QMouseEvent move(QEvent::MouseMove, QPointF(handle + QPoint(20, 10)),
                     canvas->viewport()->mapToGlobal(QPointF(handle + QPoint(20, 10))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &move);
    QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                        handle + QPoint(20, 10));
    // CDimension takes the height first. The 50 x 30 button grows by (20, 10) to 70 wide and 40
    // high, and its top-left corner stays at (10, 20).
    EXPECT_EQ(play->GetDimension(false), CDimension(40, 70));
    EXPECT_EQ(PositionOf(play), (CPoint{10, 20}));
    doc.OnEditUndo();
    EXPECT_EQ(play->GetDimension(false), CDimension(30, 50));
    // The handles go back around the button as the undo left it.
    EXPECT_EQ(canvas->GetResize().GetTracker().GetRect(), rect);
}

TEST_F(CanvasEditing, ArrowKeysMoveBySinglePixelsOrGridStepsAndTabSteps) {
    // With 11 grid columns, a Shift+arrow step is 240 / 12 = 20 pixels on the 240-wide page, so
    // Shift+Left moves x from 11 to -9. Plain arrows move by a single pixel.
    UseSettings({{"Grid Columns", 11}, {"Grid Rows", 15}});
    Click(CentreOf(play));
    QTest::keyClick(canvas.get(), Qt::Key_Right);
    EXPECT_EQ(PositionOf(play), (CPoint{11, 20}));
    QTest::keyClick(canvas.get(), Qt::Key_Down);
    EXPECT_EQ(PositionOf(play), (CPoint{11, 21}));
    QTest::keyClick(canvas.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(PositionOf(play), (CPoint{11 - 240 / 12, 21}));
    // The three key presses give three entries in list 0, one per press.
    const int steps = doc.GetUndoRedo().GetNrOfElements(0);
    EXPECT_EQ(steps, 3); // one undo step each
    // Tab moves the selection to another button on the page, and the selection kind stays Button.
    QTest::keyClick(canvas.get(), Qt::Key_Tab);
    EXPECT_NE(app.GetSelection().GetWidget(), play);
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Button);
}

TEST_F(CanvasEditing, ARightClickChoosesThePopUpBySelection) {
    // Tuner is opened second so that Main is not the current page when the first right click lands
    // on it.
    canvas->OpenPage(pages[1]);
    QString asked;
    QObject::connect(canvas.get(), &CScrollViewVorn::ContextMenuRequested,
                     [&](const QString& name, const QPoint&) { asked = name; });
    const auto rightClick = [&](const QPoint& window) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, window,
                                canvas->viewport()->mapToGlobal(window));
        QApplication::sendEvent(canvas->viewport(), &event);
    };
    rightClick(CentreOf(play));
    EXPECT_EQ(asked, "Contextmenu Object");
    ClickWith(CentreOf(logo), Qt::ControlModifier);
    // A right click on a selected widget that is one of several keeps the whole selection, so the
    // menu asked for is the multiple-object one.
    rightClick(CentreOf(play)); // on one of several selected: the selection stays
    EXPECT_EQ(asked, "Contextmenu Multiple Objects");
    EXPECT_TRUE(logo->IsSelected());
    // This spot on Main lies below Logo and outside every widget, so the click falls on the page
    // itself.
    rightClick(WindowCentre({30, 300, 40, 310}));
    EXPECT_EQ(asked, "Contextmenu View Page");
}

// Pictures of a drag for a person to look at (TESSARO_SCREENSHOT_DIR).
TEST_F(CanvasEditing, ScreenshotsOfADrag) {
    // Writes nothing and skips unless the environment variable names a folder; mkpath creates that
    // folder when it is missing.
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    UseSettings({{"Show Grid", 1}, {"Grid Snap", 1}, {"Grid Columns", 5}, {"Grid Rows", 7}});
    canvas->OpenPage(pages[1]);
    Click(CentreOf(play));
    // Shift-clicking Stop adds it to the selection, so the drag carries Play and Stop together.
    ClickWith(CentreOf(pages[0]->GetWidget(1)), Qt::ShiftModifier);
    const auto grab = [&](const char* name) {
        QTest::qWait(20);
        EXPECT_TRUE(canvas->grab().save(folder + "/drag-" + name + ".png"));
    };
    grab("1-selected");
    std::unique_ptr<CCanvasDragData> data = StartDrag(play);
    // Each DragOver moves the outline further from the press point, and each grab saves the
    // picture of that stage.
    canvas->DragOver(*data, start + QPoint(60, 90), Qt::NoModifier);
    grab("2-start");
    canvas->DragOver(*data, start + QPoint(200, 140), Qt::NoModifier);
    grab("3-straddling");
    EXPECT_FALSE(canvas->GetDragTarget().IsAllowed()); // Stop would lie outside the page
    canvas->DragOver(*data, start + QPoint(300, 60), Qt::NoModifier);
    grab("3-over-tuner");
    // The drop is not checked here; the final picture simply records whatever the drop left on the
    // canvas.
    canvas->DropAt(*data, Qt::NoModifier);
    EndDrag();
    grab("4-dropped");
}

} // namespace
