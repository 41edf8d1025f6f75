/*
 * Checks the behaviour CDocVorn takes from its document base: untitled names and window titles,
 * file name limits, the modified marker, bounds on its lookup tables, model identity, the question
 * asked before closing, and how destroying a document affects the app's selection. Every test
 * builds its documents on the fixture's app context, whose scripted prompt answers with the
 * replies the test queues and records what it showed.
 */
#include "AppContext.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Members are built in declaration order, so prompt and io exist before app takes them; moving app
// above them would hand it unbuilt objects.
class DocBase : public testing::Test {
protected:
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
};

} // namespace

// The second new document gets the next number; other tests here also expect Untitled0, so the
// count starts over with each fixture's app context.
TEST_F(DocBase, NewConfigurationsAreNumberedFromZero) {
    CDocVorn first(app);
    CDocVorn second(app);
    ASSERT_TRUE(first.OnNewDocument());
    ASSERT_TRUE(second.OnNewDocument());
    EXPECT_EQ(first.GetFileName(), "Untitled0");
    EXPECT_EQ(first.GetTitle(), "ZT4700 - [Untitled0]");
    EXPECT_EQ(second.GetTitle(), "ZT4700 - [Untitled1]");
    EXPECT_TRUE(first.IsNewDocument());
}

// Only the part after the last slash or backslash goes into the title, whichever separator the
// path uses.
TEST_F(DocBase, FileNameOfOneTo260CharactersSetsTheTitle) {
    CDocVorn document(app);
    document.SetFileName("/home/user/remotes/Living room.zcf");
    EXPECT_EQ(document.GetTitle(), "ZT4700 - [Living room.zcf]");
    document.SetFileName("C:\\Configs\\Den.zcf"); // a name written by another system
    EXPECT_EQ(document.GetTitle(), "ZT4700 - [Den.zcf]");

    // An empty name and one of 261 characters are both refused and leave the previous name in
    // place; 260 is the longest accepted.
    document.SetFileName("");
    document.SetFileName(std::string(261, 'a'));
    EXPECT_EQ(document.GetFileName(), "C:\\Configs\\Den.zcf");
    document.SetFileName(std::string(260, 'a'));
    EXPECT_EQ(document.GetFileName().size(), 260u);
}

// Setting the flag twice still adds a single " *", and clearing it strips the marker again.
TEST_F(DocBase, ModifiedMarkerIsAppendedOnceAndRemoved) {
    CDocVorn document(app);
    document.OnNewDocument();
    document.SetModified(true);
    document.SetModified(true);
    EXPECT_EQ(document.GetTitle(), "ZT4700 - [Untitled0] *");
    document.SetModified(false);
    EXPECT_EQ(document.GetTitle(), "ZT4700 - [Untitled0]");
    EXPECT_FALSE(document.GetModified());
}

// Each read past either end of a table returns zero instead of failing; black also maps to nominal
// 0, so a zero result does not tell a listed colour from an unlisted one.
TEST_F(DocBase, TableReadsOutOfRangeYieldZero) {
    CDocVorn document(app);
    EXPECT_EQ(document.GetColor(-1), 0u);
    EXPECT_EQ(document.GetColor(16), 0u);
    EXPECT_EQ(document.GetFontSize(6), 0);
    EXPECT_EQ(document.GetNomColor(MakeColor(1, 2, 3)), 0);
    EXPECT_EQ(document.GetNomColor(MakeColor(0, 0, 0)), 0);
    EXPECT_EQ(document.GetGID(99).GetGID(), 0);
    EXPECT_EQ(document.GetGID(99).GetName(), "");
    EXPECT_EQ(document.GetGIDName(0x12345), "");
}

// 0x502 is already in the built-in table; the added entry with the same value wins the name
// lookup.
TEST_F(DocBase, GIDNameIsTheLastEntryWithTheValue) {
    CDocVorn document(app);
    document.AddGID(CGID(0x502, "Setup Again"));
    EXPECT_EQ(document.GetGIDName(0x502), "Setup Again");
}

// Filter 1 maps to the document type, and its neighbours 0 and 2 give -1.
TEST_F(DocBase, ModelIdentityComesFromTheProductRecord) {
    CDocVorn document(app);
    document.OnNewDocument();
    EXPECT_EQ(document.GetDocType(), 9);
    EXPECT_EQ(document.GetDSN(), "ODBC;DSN=QM140DAT");
    EXPECT_EQ(document.GetDocTypeFromFilter(1), 9);
    EXPECT_EQ(document.GetDocTypeFromFilter(2), -1);
    EXPECT_EQ(document.GetDocTypeFromFilter(0), -1);
}

struct CloseCase {
    const char* name;
    bool modified;
    CPrompt::Answer answer;
    bool closes;
    bool asked;
};

class DocBaseClosing : public DocBase, public testing::WithParamInterface<CloseCase> {};

// Cancel is queued even in the unmodified case, yet that document closes, showing the question is
// only asked when it is modified.
TEST_P(DocBaseClosing, AsksBeforeClosingAModifiedConfiguration) {
    const CloseCase& c = GetParam();
    CDocVorn document(app);
    document.OnNewDocument();
    document.SetModified(c.modified);
    int closeRequests = 0;
    QObject::connect(&document, &CDocBase::CloseRequested, [&] { ++closeRequests; });
    prompt.Reply(c.answer);

    EXPECT_EQ(document.OnFileClose(), c.closes);
    EXPECT_EQ(closeRequests, c.closes ? 1 : 0);
    if (c.asked) {
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_EQ(prompt.LastText(), "Do you want to save the changes you made to Untitled0?");
        EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNoCancel);
    } else {
        EXPECT_TRUE(prompt.GetShown().empty());
    }
    // The flag survives only a refused close; answering No clears it.
    EXPECT_EQ(document.GetModified(), c.modified && !c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DocBaseClosing,
    testing::Values(CloseCase{"unmodified", false, CPrompt::Answer::Cancel, true, false},
                    CloseCase{"cancel", true, CPrompt::Answer::Cancel, false, true},
                    CloseCase{"no", true, CPrompt::Answer::No, true, true},
                    // This configuration has never been saved and nothing can save it here.
                    CloseCase{"yesButSaveFails", true, CPrompt::Answer::Yes, false, true}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// Destroying a document that is not selected leaves the selection alone; destroying the selected
// one resets it to None with no document.
TEST_F(DocBase, DestroyingADocumentClearsTheSelectionOfIt) {
    auto document = std::make_unique<CDocVorn>(app);
    CDocVorn other(app);
    app.GetSelection().Set(CCeSelection::SystemPage, &other, nullptr);
    document.reset();
    EXPECT_EQ(app.GetSelection().GetDocument(), &other);

    document = std::make_unique<CDocVorn>(app);
    app.GetSelection().Set(CCeSelection::SystemPage, document.get(), nullptr);
    document.reset();
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::None);
    EXPECT_EQ(app.GetSelection().GetDocument(), nullptr);
}
