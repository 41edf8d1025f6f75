/*
 * Tests the widget model: setters that refuse out-of-range types, per-kind tables of which states
 * take colours and bitmaps, and geometry converted through the document's zoom factor. It also
 * checks that bitmap references return to the document's pool when widgets are destroyed or their
 * bitmaps removed, and the ownership rules of frames and sets. Widgets are created with new and
 * handed to a page, frame or set, which owns them from then on. After AddWidget, a widget reports
 * the page it was added to and that page's document.
 */
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "BmpWriter.h"
#include "CeBitmap.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "Widget2WayField.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetSet.h"
#include "WidgetStatusField.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A widget that reports its destruction.
class CTrackedPanel : public CWidgetPanel {
public:
    // Keeps a pointer to a counter owned by the test, which must outlive the panel; the destructor
    // increments it so a test can count how many panels a container destroyed.
    explicit CTrackedPanel(int* destroyed) : m_destroyed(destroyed) {}
    ~CTrackedPanel() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// Places a panel in display coordinates (the true arguments) and returns it unowned; the frame
// test's comments show that the resulting rects equal the given values on a page without a
// document.
CWidget* PlacedPanel(int x, int y, int width, int height) {
    auto* panel = new CWidgetPanel;
    panel->SetPosition(x, y, true);
    panel->SetDimension(width, height, true);
    return panel;
}

} // namespace

TEST(Widget, SettersRefuseValuesOutsideTheirRange) {
    CWidgetButton button;
    // A fresh button has no widget type (-1): 5 is refused and 4 accepted, and a refused font size
    // leaves the earlier 12 in place.
    EXPECT_EQ(button.GetWidgetType(), -1);
    EXPECT_FALSE(button.SetWidgetType(5));
    EXPECT_TRUE(button.SetWidgetType(4));
    EXPECT_EQ(button.GetWidgetType(), 4);
    EXPECT_TRUE(button.SetFontSize(12));
    EXPECT_FALSE(button.SetFontSize(-1));
    EXPECT_EQ(button.GetFontSize(), 12);
    EXPECT_FALSE(button.SetButtonType(-1));
    EXPECT_TRUE(button.SetButtonType(CWidgetButton::Tools));
    // The test expects the tab stop to be on once the Tools button type is set.
    EXPECT_TRUE(button.GetTabStop());

    CWidgetPanel panel;
    EXPECT_EQ(panel.GetPanelType(), -1);
    EXPECT_FALSE(panel.SetPanelType(-1));
    EXPECT_TRUE(panel.SetPanelType(CWidgetPanel::Navigation));

    CWidgetStatusField field;
    EXPECT_FALSE(field.SetStatusFieldType(-1));
    EXPECT_TRUE(field.SetStatusFieldType(CWidgetStatusField::BatteryLevel));
}

// One row of the state table: for a widget kind and a state index, whether colour calls and bitmap
// calls are accepted.
struct StateCase {
    const char* kind;
    int state;
    bool colours; // the state has colours of its own
    bool bitmap;  // the state has a bitmap of its own
};

class WidgetStates : public testing::TestWithParam<StateCase> {
protected:
    // Maps the kind string to a fresh widget; any other string, such as twoway, yields a two-way
    // field.
    static std::unique_ptr<CWidget> Make(const std::string& kind) {
        if (kind == "button")
            return std::make_unique<CWidgetButton>();
        if (kind == "panel")
            return std::make_unique<CWidgetPanel>();
        if (kind == "status")
            return std::make_unique<CWidgetStatusField>();
        return std::make_unique<CWidget2WayField>();
    }
};

TEST_P(WidgetStates, StateOperationsAcceptExactlyTheStatesTheKindHas) {
    const StateCase& c = GetParam();
    std::unique_ptr<CWidget> widget = Make(c.kind);
    EXPECT_EQ(widget->SetColor(c.state, 0x123456), c.colours);
    EXPECT_EQ(widget->SetColorText(c.state, 0x654321), c.colours);
    // For a state the kind lacks, the setters return false and the getters fall back to 0 for
    // colours and -1 for the bitmap.
    EXPECT_EQ(widget->GetColor(c.state), c.colours ? 0x123456u : 0u);
    EXPECT_EQ(widget->GetColorText(c.state), c.colours ? 0x654321u : 0u);
    EXPECT_EQ(widget->SetBitmap(c.state, 7, CDimension(1, 1)), c.bitmap);
    EXPECT_EQ(widget->GetBitmap(c.state), c.bitmap ? 7 : -1);
}

// Buttons take states 0, 1 and 3 but not 4 or -1, while panels and two-way fields take state 0
// only. A status field takes bitmaps in states 1 and 7 but not 8, and has no colours in those
// states.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WidgetStates,
    testing::Values(StateCase{"button", 0, true, true}, StateCase{"button", 1, true, true},
                    StateCase{"button", 3, true, true}, StateCase{"button", 4, false, false},
                    StateCase{"button", -1, false, false}, StateCase{"panel", 0, true, true},
                    StateCase{"panel", 1, false, false}, StateCase{"status", 1, false, true},
                    StateCase{"status", 7, false, true}, StateCase{"status", 8, false, false},
                    StateCase{"twoway", 0, true, true}, StateCase{"twoway", 1, false, false}),
    [](const testing::TestParamInfo<StateCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so state -1 is spelled
        // Minus1.
        const int state = info.param.state;
        return std::string(info.param.kind) + "_state" +
               (state < 0 ? "Minus1" : std::to_string(state));
    });

TEST(Widget, PanelKeepsItsOwnAppearanceBesideTheBaseFields) {
    CWidgetPanel panel;
    panel.SetColor(0xAA);
    panel.SetColorText(0xBB);
    panel.SetBitmap(4, CDimension(10, 20));
    EXPECT_EQ(panel.GetColor(), 0xAAu);
    EXPECT_EQ(panel.GetColorText(), 0xBBu);
    EXPECT_EQ(panel.GetBitmap(), 4);
    // The panel-level colour and bitmap live beside the per-state ones, so state 0 still reads 0
    // and -1 after the panel-level setters.
    EXPECT_EQ(panel.GetColor(0), 0u);
    EXPECT_EQ(panel.GetBitmap(0), -1);
    EXPECT_EQ(panel.GetDimension(), CDimension(10, 20)); // the panel bitmap sizes the panel
}

TEST(Widget, GeometryFollowsTheDocumentZoom) {
    CModelDocument document;
    ASSERT_TRUE(document.SetZoomFactor(1.5f));
    CFolderPage page;
    page.SetDocument(&document);
    auto* button = new CWidgetButton;
    page.AddWidget(button);

    button->SetPosition(7, 9);
    // At zoom 1.5 the model point (7, 9) is shown at (10, 13), with each coordinate truncated.
    EXPECT_EQ(button->GetPosition(true), (CPoint{10, 13}));
    button->SetPosition(10, 13, true);
    // Placing at display (10, 13) stores model (6, 8), so a display round trip loses a pixel.
    EXPECT_EQ(button->GetPosition(), (CPoint{6, 8}));
    button->SetDimension(20, 10); // width first in this form
    // The size reads back as (10, 20), meaning height 10 and width 20; at zoom 1.5 it is shown as
    // (15, 30).
    EXPECT_EQ(button->GetDimension(), CDimension(10, 20));
    EXPECT_EQ(button->GetDimension(true), CDimension(15, 30));
    // The rect starts at display (10, 13) and adds display width 30 and height 15, giving right 40
    // and bottom 28.
    EXPECT_EQ(button->GetDisplayRect(), (CRect{10, 13, 40, 28}));

    // A changed zoom takes effect only when the geometry is applied again.
    ASSERT_TRUE(document.SetZoomFactor(2.0f));
    // The display size still reflects zoom 1.5, because nothing has re-applied the geometry yet.
    EXPECT_EQ(button->GetDimension(true), CDimension(15, 30));
    button->SetBitmap(1, -1, CDimension(99, 99)); // any state re-applies on a button
    EXPECT_EQ(button->GetDimension(), CDimension(10, 20));
    // Re-applied at zoom 2.0, model size (10, 20) becomes (20, 40) and model position (6, 8)
    // becomes (12, 16); the state-0 bitmap below then gives (5, 6), shown as (10, 12).
    EXPECT_EQ(button->GetDimension(true), CDimension(20, 40));
    EXPECT_EQ(button->GetPosition(true), (CPoint{12, 16}));
    button->SetBitmap(0, -1, CDimension(5, 6)); // state 0 takes the bitmap's size
    EXPECT_EQ(button->GetDimension(), CDimension(5, 6));
    EXPECT_EQ(button->GetDimension(true), CDimension(10, 12));
}

TEST(Widget, ZoomFactorOutsideItsRangeIsRefused) {
    CModelDocument document;
    // The accepted zoom range is 0.5 to 4.0 with both ends inclusive, so 0.4 and 4.5 are refused.
    EXPECT_FALSE(document.SetZoomFactor(0.4f));
    EXPECT_FALSE(document.SetZoomFactor(4.5f));
    EXPECT_TRUE(document.SetZoomFactor(0.5f));
    EXPECT_TRUE(document.SetZoomFactor(4.0f));
    EXPECT_FLOAT_EQ(document.GetZoomFactor(), 4.0f);
}

TEST(Widget, MovingAWidgetResetsThePagesBoundingRect) {
    CFolderPage page;
    auto* panel = new CWidgetPanel;
    page.AddWidget(panel);
    page.SetBoundingRect({0, 0, 100, 100});
    panel->SetPosition(3, 4);
    // Moving a member widget empties the page's bounding rect, so the 100 by 100 rect set just
    // before does not survive.
    EXPECT_TRUE(page.GetBoundingRect().IsEmpty());
}

TEST(Widget, UpdateFunctionIDClearsItWithoutADatabaseCode) {
    CWidgetButton button;
    button.SetFunctionID(CFunctionID(12));
    auto* code = new CActionIRCode;
    code->SetActionType(CAction::TypeIRCode);
    code->SetIRCodeType(CActionIRCode::IRDatabase);
    button.AddAction(code);
    // With a database IR code action, function id 12 survives UpdateFunctionID; once the only
    // action is a basic IR code, the id is cleared to -1.
    button.UpdateFunctionID();
    EXPECT_EQ(button.GetFunctionID().GetFunctionId(), 12);

    code->SetIRCodeType(CActionIRCode::IRBasic);
    button.UpdateFunctionID();
    EXPECT_EQ(button.GetFunctionID().GetFunctionId(), -1);
}

TEST(Widget, AddingAnActionGivesItTheButtonsDocument) {
    CModelDocument document;
    CFolderPage page;
    page.SetDocument(&document);
    auto* button = new CWidgetButton;
    page.AddWidget(button);
    EXPECT_EQ(button->GetDocument(), &document);
    EXPECT_EQ(button->GetParentFolder(), &page);
    auto* delay = new CActionDelay;
    // AddAction returns the new action's index, 0 for the first, and -1 for a null action.
    EXPECT_EQ(button->AddAction(delay), 0);
    EXPECT_EQ(delay->GetDocument(), &document);
    EXPECT_EQ(button->AddAction(nullptr), -1);
}

// Bitmaps given to widgets come back to the pool when the widgets go.
class WidgetBitmaps : public testing::Test {
protected:
    // Writes a small 24-bit bitmap file into a fresh temporary directory so that the document has
    // a real file to pool, and gives the page the document so that its widgets release into that
    // pool.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const CBmpWriter::Grid grid = {{{1, 2, 3}, {4, 5, 6}}};
        m_path = m_dir.filePath("pixel.bmp").toStdString();
        ASSERT_TRUE(CBmpWriter::WriteFile(m_path, grid, 24));
        m_page.SetDocument(&m_document);
    }

    // One more user of the pooled picture; its index.
    int Use() { return m_document.SetBitmap(m_path); }
    // Reference count of the pooled bitmap at index, or 0 once the document no longer holds it.
    int Users(int index) const {
        const CCeBitmap* bitmap = m_document.GetBitmap(index);
        return bitmap ? bitmap->GetRef() : 0;
    }

    QTemporaryDir m_dir;
    std::string m_path;
    CModelDocument m_document;
    CFolderPage m_page;
};

TEST_F(WidgetBitmaps, DestroyingAButtonReleasesEveryState) {
    auto* button = new CWidgetButton;
    m_page.AddWidget(button);
    const int index = Use();
    button->SetBitmap(0, index, CDimension(1, 2));
    button->SetBitmap(1, Use(), CDimension(1, 2));
    button->SetBitmap(3, Use(), CDimension(1, 2));
    // Each Use adds a reference to the same pooled file, so one index serves all three states and
    // its count is 3.
    ASSERT_EQ(Users(index), 3);
    m_page.RemoveWidget(0);
    // Removing the widget releases all three references: the entry at index reads null, while the
    // pool's size stays 1.
    EXPECT_EQ(m_document.GetBitmap(index), nullptr);
    EXPECT_EQ(m_document.GetNrOfBitmaps(), 1);
}

TEST_F(WidgetBitmaps, DestroyingAPanelReleasesBaseAndPanelBitmaps) {
    auto* panel = new CWidgetPanel;
    m_page.AddWidget(panel);
    const int index = Use();
    panel->SetBitmap(0, index, CDimension(1, 2));
    panel->SetBitmap(Use(), CDimension(1, 2));
    Use(); // held elsewhere
    ASSERT_EQ(Users(index), 3);
    m_page.RemoveWidget(0);
    // The panel releases both its state-0 bitmap and its panel bitmap, leaving only the reference
    // taken by the bare Use.
    EXPECT_EQ(Users(index), 1);
}

TEST_F(WidgetBitmaps, StatusFieldExtraStatesAreNotReleased) {
    auto* field = new CWidgetStatusField;
    m_page.AddWidget(field);
    const int index = Use();
    field->SetBitmap(0, index, CDimension(1, 2));
    field->SetBitmap(5, Use(), CDimension(1, 2));
    ASSERT_EQ(Users(index), 2);
    m_page.RemoveWidget(0);
    // Only the state-0 reference is released; the one taken for state 5 remains.
    EXPECT_EQ(Users(index), 1);
}

TEST_F(WidgetBitmaps, RemoveBitmapsForgetsTheIndices) {
    auto* button = new CWidgetButton;
    m_page.AddWidget(button);
    const int index = Use();
    Use();
    button->SetBitmap(2, index, CDimension(1, 2));
    button->RemoveBitmaps();
    // RemoveBitmaps both drops the reference and resets the state to -1, which is why destroying
    // the button later releases nothing more.
    EXPECT_EQ(button->GetBitmap(2), -1);
    EXPECT_EQ(Users(index), 1);
    m_page.RemoveWidget(0); // nothing is released twice
    EXPECT_EQ(Users(index), 1);
}

TEST(WidgetFrame, RecalculateUnitesTheMembersDisplayRects) {
    CFolderPage page;
    CWidget* a = PlacedPanel(10, 10, 20, 10); // (10, 10, 30, 20)
    CWidget* b = PlacedPanel(25, 5, 15, 10);  // (25, 5, 40, 15)
    CWidget* empty = PlacedPanel(0, 0, 0, 0);
    page.AddWidget(a);
    page.AddWidget(b);
    page.AddWidget(empty);
    auto* frame = new CWidgetFrame;
    frame->RecalculateFrameCoord();
    // A frame with no members has an all-zero rect.
    EXPECT_EQ(frame->GetFrameRect(), (CRect{0, 0, 0, 0}));
    frame->AddWidget(a);
    frame->AddWidget(empty);
    frame->AddWidget(b);
    page.AddWidgetFrame(frame);
    frame->RecalculateFrameCoord();
    // The union of (10, 10, 30, 20) and (25, 5, 40, 15) is (10, 5, 40, 20), and the zero-size
    // panel at the origin does not pull the rect out to (0, 0).
    EXPECT_EQ(frame->GetFrameRect(), (CRect{10, 5, 40, 20}));
}

TEST(WidgetFrame, DestroyingAFrameDestroysMembersWhoseEntriesWereNotCleared) {
    int destroyed = 0;
    auto* kept = new CTrackedPanel(&destroyed);
    {
        CWidgetFrame frame;
        frame.AddWidget(new CTrackedPanel(&destroyed));
        frame.AddWidget(kept);
        // With the second entry cleared, the frame's destructor skips kept, so only the first
        // panel is destroyed and the test deletes kept itself.
        frame.SetWidget(1, nullptr);
    }
    EXPECT_EQ(destroyed, 1);
    delete kept;
}

TEST(WidgetFrame, PageLeavesMembersAliveWhenItDestroysItsFrames) {
    int destroyed = 0;
    CFolderPage page;
    auto* a = new CTrackedPanel(&destroyed);
    auto* b = new CTrackedPanel(&destroyed);
    page.AddWidget(a);
    page.AddWidget(b);
    auto* frame = new CWidgetFrame;
    frame->AddWidget(a);
    frame->AddWidget(b);
    EXPECT_EQ(page.AddWidgetFrame(frame), 0);
    EXPECT_EQ(frame->GetParentFolder(), &page);

    // Removing the frames deletes only the frames; both panels stay with the page, which destroys
    // them in RemoveAllWidgets.
    page.RemoveAllWidgetSets();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(page.GetNrOfWidgetFrames(), 0);
    EXPECT_EQ(page.GetNrOfWidgets(), 2);
    page.RemoveAllWidgets();
    EXPECT_EQ(destroyed, 2);
}

TEST(WidgetSet, DetachingAndDestroyingForms) {
    int destroyed = 0;
    CWidgetSet set;
    auto* a = new CTrackedPanel(&destroyed);
    auto* b = new CTrackedPanel(&destroyed);
    auto* c = new CTrackedPanel(&destroyed);
    EXPECT_EQ(set.AddWidget(nullptr), -1);
    set.AddWidget(a);
    set.InsertElement(99, b); // past the end appends
    set.InsertElement(0, c);  // c, a, b
    EXPECT_EQ(set.GetWidgetIndex(b), 2);
    EXPECT_EQ(set.GetWidgetIndex(nullptr), -1);

    // Index 3 is past the three elements and -1 is negative, so each call returns false.
    EXPECT_FALSE(set.RemoveElement(3));
    EXPECT_FALSE(set.DeleteWidget(-1));
    EXPECT_FALSE(set.RemoveWidget(3));
    // DeleteWidget only detaches, so c leaves the set without being destroyed, whereas
    // RemoveWidget destroys a.
    EXPECT_TRUE(set.DeleteWidget(0)); // c detached
    EXPECT_EQ(set.GetWidgetIndex(c), -1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(set.RemoveWidget(0)); // a destroyed
    EXPECT_EQ(destroyed, 1);
    // Detach mode empties the set without destroying b, so the test frees b and c itself.
    set.RemoveAllWidgets(RemoveMode::Detach);
    EXPECT_EQ(destroyed, 1);
    delete b;
    delete c;
}
