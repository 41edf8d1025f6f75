/*
 * Tests the appearance properties' dimension and colour logic against a document holding a button
 * and a panel. CDimensionLogic checks a field's text when the field is left, then applies the move
 * or resize as one undo step, refuses it with a warning, restores the field, or leaves it
 * unchanged. CColourLogic offers sixteen greys per part and state and records each new choice as
 * an undo step. The fixture gives the document a scripted prompt and file-less I/O, and
 * ExpectUndoRedo compares full model dumps before and after.
 */
#include "AppContext.h"
#include "AppearanceScene.h"
#include "ColourLogic.h"
#include "DimensionLogic.h"
#include "DocVorn.h"
#include "ModelDump.h"
#include "NoFileDocumentIO.h"
#include "PageLimits.h"
#include "ScriptedPrompt.h"
#include "UndoListProbe.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Field = CDimensionLogic::Field;
using Outcome = CDimensionLogic::Outcome;
using Part = CColourLogic::Part;
using State = CColourLogic::State;

class Appearance : public testing::Test {
protected:
    // These read the document's undo list: its length and the type of its newest entry.
    int UndoCount() { return CUndoListProbe::Count(doc); }
    int NewestUndoType() { return CUndoListProbe::NewestType(doc); }
    // Undoes the edits and redoes them, twice: the document is as before, then as after.
    void ExpectUndoRedo(int edits, const std::string& before) {
        const std::string after = CModelDump::Of(doc);
        // The second round checks that after a redo, undo still returns the same dump.
        for (int round = 0; round < 2; ++round) {
            for (int e = 0; e < edits; ++e)
                doc.OnEditUndo();
            EXPECT_EQ(CModelDump::Of(doc), before);
            for (int e = 0; e < edits; ++e)
                doc.OnEditRedo();
            EXPECT_EQ(CModelDump::Of(doc), after);
        }
    }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CAppearanceScene s{doc};
    CDimensionLogic dimension{prompt};
    CColourLogic colour;
};

} // namespace

// ---- Dimension ----

TEST_F(Appearance, RangeChecksAllowThePageEdgeAndNotOnePixelMore) {
    // The page is 320 high and 240 wide, so x runs 0 to 240 and y 0 to 320 with both edges
    // inclusive, and negative coordinates are refused.
    const CDimension page(320, 240);
    struct Case {
        CPoint at;
        bool inRange;
    };
    for (const Case& c : std::vector<Case>{{{0, 0}, true},
                                           {{240, 0}, true},
                                           {{241, 0}, false},
                                           {{0, 320}, true},
                                           {{0, 321}, false},
                                           {{-1, 0}, false},
                                           {{0, -1}, false}})
        EXPECT_EQ(CDimensionLogic::PositionInRange(page, c.at), c.inRange)
            << c.at.x << "," << c.at.y;
    struct Extent {
        int extent, origin;
        bool inRange;
    };
    // Origin plus extent must stay within the limit and the extent must be above 0: 30 + 290 = 320
    // passes, 30 + 291 fails, and -10 + 330 = 320 passes.
    for (const Extent& e : std::vector<Extent>{
             {290, 30, true}, {291, 30, false}, {0, 30, false}, {-4, 30, false}, {330, -10, true}})
        EXPECT_EQ(CDimensionLogic::ExtentInRange(e.extent, 320, e.origin), e.inRange)
            << e.extent << " from " << e.origin;
    // A page without a size is the remote's screen.
    EXPECT_EQ(CPageLimits::SizeOrScreen(CDimension()), CDimension(320, 240));
}

TEST_F(Appearance, AcceptedMovesAndResizesAreOneUndoStepEach) {
    struct Case {
        CWidget* widget;
        Field field;
        std::string text;
        int type;
        int refresh;
    };
    const std::string before = CModelDump::Of(doc);
    // Each case moves or resizes one widget, and the padded Y text is still accepted; refresh is 4
    // after a position change and 5 after a size change.
    const std::vector<Case> cases = {
        {s.button, Field::X, "100", 107, 4},     {s.button, Field::Y, " 200 ", 107, 4},
        {s.button, Field::Height, "50", 109, 5}, {s.button, Field::Width, "70", 109, 5},
        {s.panel, Field::X, "10", 155, 4},       {s.panel, Field::Y, "280", 155, 4},
        {s.panel, Field::Height, "40", 156, 5},  {s.panel, Field::Width, "200", 156, 5}};
    for (const Case& c : cases) {
        dimension.SetTarget(&doc, c.widget);
        const CDimensionLogic::Result result = dimension.Leave(c.field, c.text);
        EXPECT_EQ(result.outcome, Outcome::Applied) << c.text;
        EXPECT_EQ(result.refresh, c.refresh);
        EXPECT_EQ(NewestUndoType(), c.type);
        // After Leave, the field holds the text the result hands back.
        EXPECT_EQ(dimension.Text(c.field), result.text);
    }
    EXPECT_EQ(s.button->GetPosition(), CPoint(100, 200));
    EXPECT_EQ(s.button->GetDimension(), CDimension(50, 70));
    EXPECT_EQ(s.panel->GetPosition(), CPoint(10, 280));
    EXPECT_EQ(s.panel->GetDimension(), CDimension(40, 200));
    EXPECT_TRUE(doc.GetModified());
    EXPECT_TRUE(prompt.GetShown().empty());
    ExpectUndoRedo(static_cast<int>(cases.size()), before);
}

TEST_F(Appearance, RefusedValuesShowTheMessageAndResetAllButY) {
    struct Case {
        Field field;
        std::string text;
        std::string shown; // what the field shows afterwards
    };
    dimension.SetTarget(&doc, s.button);
    int fronted = 0;
    // Counts calls of the hook that runs before each refusal message; each refused case below must
    // call it once.
    dimension.SetBeforeRefusal([&] { ++fronted; });
    const std::string before = CModelDump::Of(doc);
    const std::vector<Case> cases = {
        {Field::X, "241", "20"},      // beyond the page's width
        {Field::X, "240", "20"},      // in range, but the button would lie outside the page
        {Field::Y, "-5", "-5"},       // a refused Y stays for the user to correct
        {Field::Height, "291", "40"}, // 30 + 291 passes the page's bottom
        {Field::Width, "0", "60"},    // a size must be above 0
        {Field::Width, "221", "60"}}; // 20 + 221 passes the page's right edge
    for (const Case& c : cases) {
        prompt.Clear();
        const CDimensionLogic::Result result = dimension.Leave(c.field, c.text);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.text;
        // A refused X, Height or Width shows the button's current value again (20, 40 or 60),
        // while a refused Y keeps the typed text.
        EXPECT_EQ(result.text, c.shown);
        EXPECT_EQ(result.refresh, 0);
        EXPECT_EQ(prompt.LastText(), "The given dimensions are not correct");
    }
    EXPECT_EQ(fronted, static_cast<int>(cases.size()));
    // Refusals leave the model as it was and add no undo step.
    EXPECT_EQ(CModelDump::Of(doc), before);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(Appearance, UnreadableOrUnchangedInputChangesNothing) {
    dimension.SetTarget(&doc, s.panel);
    // Empty, partial, decimal and overlong texts restore the panel's width of 240 without a
    // message.
    for (const std::string text : {"", "abc", "12x", "1.5", "99999999999"}) {
        const CDimensionLogic::Result result = dimension.Leave(Field::Width, text);
        EXPECT_EQ(result.outcome, Outcome::Restored) << text;
        EXPECT_EQ(result.text, "240");
    }
    // 0 and 00 both parse to the panel's current x of 0, so nothing is applied.
    EXPECT_EQ(dimension.Leave(Field::X, "0").outcome, Outcome::Unchanged);
    EXPECT_EQ(dimension.Leave(Field::X, "00").outcome, Outcome::Unchanged);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(doc.GetModified());
    EXPECT_TRUE(prompt.GetShown().empty());
}

// The page accepts a widget where the canvas would: on the page by one column at least, and
// never a widget without area, as a file may hold one, until it has a size again.
TEST_F(Appearance, ThePageAcceptsWhereTheCanvasAccepts) {
    dimension.SetTarget(&doc, s.button);
    // At 239 one column of the button still lies on the 240-wide page, which is accepted.
    EXPECT_EQ(dimension.Leave(Field::X, "239").outcome, Outcome::Applied);
    // Gives the panel zero height; it then cannot be moved until a height is set.
    s.panel->SetDimension(CDimension(0, 240));
    dimension.SetTarget(&doc, s.panel);
    EXPECT_EQ(dimension.Leave(Field::X, "5").outcome, Outcome::Refused);
    EXPECT_EQ(dimension.Leave(Field::Height, "10").outcome, Outcome::Applied);
    EXPECT_EQ(dimension.Leave(Field::X, "5").outcome, Outcome::Applied);
    // The applied X changes only x, and y stays at the panel's 290.
    EXPECT_EQ(s.panel->GetPosition(), CPoint(5, 290));
}

TEST_F(Appearance, ABitmapFixesTheButtonsSize) {
    dimension.SetTarget(&doc, s.button);
    EXPECT_FALSE(dimension.IsSizeReadOnly());
    ASSERT_TRUE(s.GiveBitmap(1));
    // Once the button holds a bitmap its size is read-only: an edited width is restored, and the
    // width stays 60.
    EXPECT_TRUE(dimension.IsSizeReadOnly());
    EXPECT_EQ(dimension.Leave(Field::Width, "30").outcome, Outcome::Restored);
    EXPECT_EQ(s.button->GetDimension().GetWidth(), 60);
    // The position stays free.
    EXPECT_EQ(dimension.Leave(Field::X, "30").outcome, Outcome::Applied);
    dimension.SetTarget(&doc, s.panel);
    EXPECT_FALSE(dimension.IsSizeReadOnly());
}

TEST_F(Appearance, OnlyButtonsAndPanelsAreTargets) {
    // A null target leaves both logics inert: empty texts and palette, Unchanged outcomes, refused
    // choices and no undo entries.
    dimension.SetTarget(&doc, nullptr);
    EXPECT_FALSE(dimension.HasTarget());
    EXPECT_EQ(dimension.Text(Field::X), "");
    EXPECT_EQ(dimension.Leave(Field::X, "5").outcome, Outcome::Unchanged);
    colour.SetTarget(&doc, nullptr);
    EXPECT_TRUE(colour.Palette().empty());
    EXPECT_FALSE(colour.Choose(Part::Label, 3));
    EXPECT_EQ(UndoCount(), 0);
}

// ---- Colour ----

TEST_F(Appearance, TheChoicesAreTheSixteenGreys) {
    colour.SetTarget(&doc, s.button);
    const std::vector<ColorRef> palette = colour.Palette();
    ASSERT_EQ(palette.size(), 16u);
    // Grey i has 0x11 * i in each channel, so grey 7 is 119 and grey 15 is 255.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(palette[i], MakeColor(0x11 * i, 0x11 * i, 0x11 * i));
    EXPECT_EQ(CColourLogic::SwatchName(0, palette[0]), "Black (0, 0, 0)");
    EXPECT_EQ(CColourLogic::SwatchName(7, palette[7]), "Grey 7 (119, 119, 119)");
    EXPECT_EQ(CColourLogic::SwatchName(15, palette[15]), "White (255, 255, 255)");
    // The released button has a black label on grey 10; the pressed button has a white label on
    // black.
    EXPECT_EQ(colour.Choice(Part::Label), 0);
    EXPECT_EQ(colour.Choice(Part::Background), 10);
    colour.SetState(State::Pressed);
    EXPECT_EQ(colour.Choice(Part::Label), 15);
    EXPECT_EQ(colour.Choice(Part::Background), 0);
    // A colour that is none of the greys is no choice.
    s.button->SetColor(1, MakeColor(255, 0, 0));
    EXPECT_EQ(colour.Choice(Part::Background), -1);
}

TEST_F(Appearance, EachColourChoiceIsOneUndoStepOfItsState) {
    const std::string before = CModelDump::Of(doc);
    colour.SetTarget(&doc, s.button);
    EXPECT_TRUE(colour.Choose(Part::Background, 3));
    colour.SetState(State::Pressed);
    EXPECT_TRUE(colour.Choose(Part::Label, 12));
    // Choosing the current grey or an index past 15 returns false and records no step, so the
    // three successful choices give three undo entries.
    EXPECT_FALSE(colour.Choose(Part::Label, 12)); // the same grey again
    EXPECT_FALSE(colour.Choose(Part::Label, 16)); // no such grey
    EXPECT_EQ(NewestUndoType(), 110);
    colour.SetTarget(&doc, s.panel);
    colour.SetState(State::Pressed); // a panel has one state
    // The panel has no pressed state, so the request leaves it on Released.
    EXPECT_EQ(colour.GetState(), State::Released);
    EXPECT_TRUE(colour.Choose(Part::Label, 5));
    EXPECT_EQ(NewestUndoType(), 157);
    EXPECT_EQ(UndoCount(), 3);

    // Grey 3 is 0x33 in each channel and grey 12 is 0xCC, while the untouched parts keep their
    // starting greys.
    EXPECT_EQ(s.button->GetColor(0), MakeColor(0x33, 0x33, 0x33));
    EXPECT_EQ(s.button->GetColorText(0), MakeColor(0, 0, 0));
    EXPECT_EQ(s.button->GetColorText(1), MakeColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(s.button->GetColor(1), MakeColor(0, 0, 0));
    EXPECT_EQ(s.panel->GetColorText(), MakeColor(0x55, 0x55, 0x55));
    EXPECT_EQ(s.panel->GetColor(), MakeColor(0xFF, 0xFF, 0xFF));
    ExpectUndoRedo(3, before);
}
