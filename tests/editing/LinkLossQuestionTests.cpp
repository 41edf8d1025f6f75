/*
 * Checks that copying anything holding a link or jump from one configuration into another first
 * asks, once, whether to drop those links. The LinkLossQuestion fixture extends the scene with a
 * Beep button and lists five roads: two canvas pastes, two tree pastes and a tree drag. The roads
 * share the app's clipboard and the scripted prompt. A declined question must leave Other
 * untouched and undoable by nothing, while an accepted one must bring a copy with no aliases.
 * Copies within the same document must ask nothing.
 */
#include "FolderEditor.h"
#include "FolderScene.h"
#include "LinkAudit.h"
#include "ModelDump.h"
#include "WidgetButton.h"
#include "WidgetClipboardCommands.h"
#include "WidgetSelector.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Answer = CPrompt::Answer;

const char* const Caption = "Moving and Copying an Object";
const char* const Question =
    "The object you want to move or copy contains one or more   \nlinks and jumps.  The links "
    "and jumps will be removed when you   \nmove or copy the selected object to another "
    "configuration file. \n\nDo you want to continue?";

// The roads by which content of one configuration lands in another: each copies something
// that holds Link (which links to Play) and puts it into Other. True when something arrived.
struct Road {
    const char* name;
    // Selects or copies in the main document, delivers into Other, and reports whether anything
    // arrived.
    std::function<bool(CFolderScene&)> take;
};

class LinkLossQuestion : public CFolderScene {
protected:
    // Beep stands beside Link on Extra, so that several objects can be copied.
    void SetUp() override {
        CFolderScene::SetUp();
        // Beep is added after Link, so it is widget 1 on Extra, which the several-objects road
        // reads.
        m_beep = CModelBuilder(*m_document).AddButton(m_extra, "Beep");
    }

    static std::vector<Road> Roads() {
        return {
            {"canvas paste of a button",
             [](CFolderScene& s) {
                 CWidgetSelector(*s.m_document).SelectWidget(*s.m_extra, s.m_link);
                 // The selection must be set before PasteOnAmpPage, which copies whatever is
                 // selected.
                 return PasteOnAmpPage(s);
             }},
            {"canvas paste of several objects",
             [](CFolderScene& s) {
                 CWidget* beep = s.m_extra->GetWidget(1);
                 CWidgetSelector(*s.m_document).SelectOnly(*s.m_extra, {s.m_link, beep});
                 return PasteOnAmpPage(s);
             }},
            {"tree paste of a page",
             [](CFolderScene& s) {
                 // The copy goes through the clipboard the two documents share, so the paste into
                 // Other finds it.
                 CFolderEditor(*s.m_document).Copy(s.m_extra);
                 return CFolderEditor(*s.m_other).Paste(s.m_amp) != nullptr;
             }},
            {"tree paste of a device",
             [](CFolderScene& s) {
                 CFolderEditor(*s.m_document).Copy(s.m_tv);
                 return CFolderEditor(*s.m_other).Paste(s.m_amp) != nullptr;
             }},
            {"tree drag of a page",
             [](CFolderScene& s) {
                 return CFolderEditor::CopyTo(s.m_extra, *s.m_other, s.m_amp) != nullptr;
             }},
        };
    }

    // Copies the main document's current selection, then selects Amp page in Other so that the
    // paste has a place to land.
    static bool PasteOnAmpPage(CFolderScene& s) {
        CWidgetClipboardCommands(*s.m_document).Copy();
        CWidgetSelector(*s.m_other).SelectPage(*s.m_ampPage);
        return CWidgetClipboardCommands(*s.m_other).Paste(*s.m_ampPage);
    }

    CWidgetButton* m_beep = nullptr;
};

} // namespace

// Every road that would leave links and jumps behind asks the question the canvas drag asks;
// declining changes nothing, agreeing brings the copy without them.
TEST_F(LinkLossQuestion, EveryRoadIntoAnotherConfigurationAsksFirst) {
    for (const Road& road : Roads()) {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            // Each run edits Other, so the scene is rebuilt for every road and answer.
            SetUp();
            SCOPED_TRACE(std::string(road.name) + (answer == Answer::Yes ? ", agreed" : ""));
            const std::string before = DumpOther();
            // Clear drops prompts recorded by earlier runs. Reply scripts the single answer this
            // run gives.
            m_prompt.Clear();
            m_prompt.Reply(answer);
            EXPECT_EQ(road.take(*this), answer == Answer::Yes);
            // Exactly one question per road, even when several linked objects travel together.
            ASSERT_EQ(m_prompt.GetShown().size(), 1u);
            EXPECT_EQ(m_prompt.GetShown()[0].caption, Caption);
            EXPECT_EQ(m_prompt.GetShown()[0].text, Question);
            EXPECT_EQ(m_prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);
            if (answer == Answer::No) {
                EXPECT_EQ(DumpOther(), before);
                EXPECT_FALSE(m_other->CanUndo());
                continue;
            }
            EXPECT_NE(DumpOther(), before);
            // The dump writes "alias" only for alias actions, so its absence means no link or jump
            // arrived in Other.
            EXPECT_EQ(DumpOther().find("alias"), std::string::npos);
            EXPECT_EQ(CLinkAudit::Mismatches(*m_other), std::vector<std::string>{});
        }
    }
}

// Within one configuration the links come along: nothing to ask.
TEST_F(LinkLossQuestion, PastingIntoTheSameConfigurationAsksNothing) {
    CWidgetSelector(*m_document).SelectWidget(*m_extra, m_link);
    CWidgetClipboardCommands(*m_document).Copy();
    EXPECT_TRUE(CWidgetClipboardCommands(*m_document).Paste(*m_main));
    CFolderEditor(*m_document).Copy(m_extra);
    EXPECT_NE(CFolderEditor(*m_document).Paste(m_tv), nullptr);
    EXPECT_TRUE(m_prompt.GetShown().empty());
    // Play starts with one link, from Link on Extra. The Link pasted onto Main and the Link inside
    // the pasted copy of Extra add one each, giving three.
    EXPECT_EQ(m_play->IsLinked(), 3);
}
