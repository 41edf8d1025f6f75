/*
 * Builds the widgets and pages the arrangement tests work on, and checks edits by undoing and
 * redoing them. The constructor points the shared application at the fixture's clipboard and then
 * gives each of the two documents a device with two pages through MakePages. The Add helpers
 * append widgets to a page, AddGroup frames widgets already there, and Order reads the page's
 * stacking back as a string of labels. ExpectUndoRedo walks the undo lists of one or more
 * documents back and forth twice, comparing CModelDump text. Zoom, UndoCount, NewestUndoType and
 * UndoAndForget reach into the undo machinery directly.
 */
#include "ArrangeFixture.h"

#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelBuilder.h"
#include "ModelDump.h"
#include "UndoPeek.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "UndoZoomOrderApplier.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

namespace {

// Page names are the device name plus " One" or " Two", so "TV" gives "TV One" and "TV Two"; both
// pages get the same dimension once both exist.
CArrangeFixture::Pages MakePages(CDocVorn& document, const std::string& name) {
    CModelBuilder build(document);
    CArrangeFixture::Pages made;
    made.device = build.AddDevice(name);
    made.first = build.AddPage(made.device, name + " One");
    made.second = build.AddPage(made.device, name + " Two");
    for (CFolderPage* page : {made.first, made.second})
        page->SetDimension(CDimension(320, 240));
    return made;
}

} // namespace

// Both documents are built on the same app, which is declared before them in the class and so
// exists first; the clipboard is attached before any device or page is made.
CArrangeFixture::CArrangeFixture()
    : doc(std::make_unique<CDocVorn>(app)), other(std::make_unique<CDocVorn>(app)) {
    app.SetClipboard(&clipboard);
    pages = MakePages(*doc, "TV");
    otherPages = MakePages(*other, "Radio");
}

CWidgetButton* CArrangeFixture::AddButton(CFolderPage* page, const std::string& label, int x, int y,
                                          int width, int height) {
    // The builder is made on the page's own document, so this helper serves either document;
    // position and dimension are set only after the button is on the page.
    CWidgetButton* button = CModelBuilder(*page->GetDocument()).AddButton(page, label);
    button->SetPosition(x, y);
    button->SetDimension(CDimension(height, width));
    return button;
}

CWidgetPanel* CArrangeFixture::AddPanel(CFolderPage* page, const std::string& label, int x, int y,
                                        int width, int height) {
    // The panel is made by hand rather than through the builder: its type and label are set before
    // AddWidget appends it to the page, and its geometry afterwards.
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    panel->SetLabel(label);
    page->AddWidget(panel);
    panel->SetPosition(x, y);
    panel->SetDimension(CDimension(height, width));
    return panel;
}

CWidgetStatusField* CArrangeFixture::AddField(CFolderPage* page, int x, int y) {
    // A time status field with the fixed label "12:00pm", which is what Order and the dumps show
    // for it.
    auto* field = new CWidgetStatusField;
    field->SetWidgetType(CWidget::TypeStatusField);
    field->SetStatusFieldType(CWidgetStatusField::Time);
    field->SetLabel("12:00pm");
    page->AddWidget(field);
    field->SetPosition(x, y);
    field->SetDimension(CDimension(12, 50));
    return field;
}

// Each member is marked GroupMember as it joins the frame; the frame goes onto the page before its
// rectangle is recalculated from the members.
CWidgetFrame* CArrangeFixture::AddGroup(CFolderPage* page, const std::vector<CWidget*>& members) {
    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    for (CWidget* member : members) {
        frame->AddWidget(member);
        member->SetGrouped(CWidget::GroupMember);
    }
    page->AddWidgetFrame(frame);
    frame->RecalculateFrameCoord();
    return frame;
}

// Button i sits at x = 10 * i, y 0, size 8 by 8: a count of 3 gives "0" at 0, "1" at 10 and "2" at
// 20, with 2 pixels between neighbours.
std::vector<CWidget*> CArrangeFixture::AddRow(CFolderPage* page, int count) {
    std::vector<CWidget*> row;
    for (int i = 0; i < count; ++i)
        row.push_back(AddButton(page, std::to_string(i), 10 * i, 0, 8, 8));
    return row;
}

// Widgets are read from index 0 upward; one that is none of the three labelled classes shows as
// "?", so buttons A and B followed by a frame give "A B ?".
std::string CArrangeFixture::Order(const CFolderPage& page) {
    std::string order;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        const CWidget* widget = page.GetWidget(w);
        std::string label = "?";
        if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
            label = button->GetLabel();
        else if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
            label = panel->GetLabel();
        else if (auto* field = dynamic_cast<const CWidgetStatusField*>(widget))
            label = field->GetLabel();
        // The space goes only between labels, so an empty page gives an empty string.
        order += (order.empty() ? "" : " ") + label;
    }
    return order;
}

// As undoing a zoom does: the factor and every folder's and widget's display geometry.
void CArrangeFixture::Zoom(CDocVorn& document, float zoom) {
    // The opposite element is filled by the applier and then dropped; the ASSERT inside this void
    // helper ends only the helper, not the calling test.
    CUndoRedoElement element;
    CUndoRedoElement opposite;
    element.SetZoomFactor(zoom);
    ASSERT_TRUE(CUndoZoomOrderApplier(document).ApplyZoom(element, opposite));
}

void CArrangeFixture::ExpectUndoRedo(const std::vector<Step>& steps,
                                     const std::vector<std::string>& before,
                                     const std::vector<std::string>& after) {
    // Dumps each step's document in the order of steps, the same order the expected before and
    // after vectors use.
    auto dumps = [&] {
        std::vector<std::string> now;
        for (const Step& step : steps)
            now.push_back(CModelDump::Of(*step.document));
        return now;
    };
    // A second round checks that a redo leaves the history able to undo the same edits again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Undo runs over the steps from last to first and redo below from first to last; for steps
        // {doc, 2}, {other, 1} that is other once and doc twice, then doc twice and other once.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            for (int e = 0; e < step->edits; ++e) {
                // Stops the helper at once when a document holds fewer undoable edits than the
                // step claims.
                ASSERT_TRUE(step->document->CanUndo());
                step->document->OnEditUndo();
            }
        }
        EXPECT_EQ(dumps(), before);
        for (const Step& step : steps) {
            for (int e = 0; e < step.edits; ++e) {
                ASSERT_TRUE(step.document->CanRedo());
                step.document->OnEditRedo();
            }
        }
        EXPECT_EQ(dumps(), after);
    }
}

void CArrangeFixture::ExpectUndoRedo(CDocVorn& document, int edits, const std::string& before,
                                     const std::string& after) {
    ExpectUndoRedo({{&document, edits}}, {before}, {after});
}

int CArrangeFixture::NewestUndoType(CDocVorn& document) {
    return CUndoPeek::NewestType(document);
}

int CArrangeFixture::UndoCount(CDocVorn& document) {
    // Counts only the undo list; elements waiting on the redo list are not included.
    return document.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
}

// The closing flag is raised only while the redo list is cleared and is lowered straight after, so
// later edits run with it off.
void CArrangeFixture::UndoAndForget(CDocVorn& document) {
    document.OnEditUndo();
    document.SetWindowClosing(true);
    document.GetUndoRedo().RemoveAllElements(CUndoRedo::RedoList);
    document.SetWindowClosing(false);
}
