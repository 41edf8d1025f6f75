/*
 * Checks the label page's logic against a small document scene. It covers the four keyboard modes,
 * the font sizes a widget may take, how a label edit becomes one undo record that undo and redo
 * reverse, and how a typed label the remote cannot hold is refused. Each test points a CLabelLogic
 * at a button, panel, page or device through ShowTarget before it edits anything. Edits go through
 * SetText, SetTyped, ChooseFontSize or SetMode. The test then reads the document's undo list, the
 * model dump and the stored text to see what was kept.
 */
#include "AppContext.h"
#include "AppearanceScene.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "LabelLogic.h"
#include "ModelDump.h"
#include "NoFileDocumentIO.h"
#include "PropertyTarget.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TemporaryConfigHome.h"
#include "UndoListProbe.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = CLabelLogic::Kind;

// Members are built in declaration order, each from the ones above it: the context from the prompt
// and io, the document from the context, the scene from the document. The label logic here gets no
// registry.
class LabelLogic : public testing::Test {
protected:
    int UndoCount() { return CUndoListProbe::Count(doc); }
    int NewestUndoType() { return CUndoListProbe::NewestType(doc); }
    // A widget target carries the scene's page with the widget, and a folder target leaves widget
    // and page null; the label logic picks its kind from which of these is set.
    CPropertyTarget Widget(CWidget* widget) { return {&doc, widget, s.page, nullptr, false}; }
    CPropertyTarget Folder(CFolder* folder) { return {&doc, nullptr, nullptr, folder, false}; }
    // The device is the page's parent folder; the cast yields null if that parent is not a device.
    CFolderDevice* Device() { return dynamic_cast<CFolderDevice*>(s.page->GetParentFolder()); }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CAppearanceScene s{doc};
    CLabelLogic label{prompt, nullptr};
};

} // namespace

TEST(LabelKeyboard, EachModeHoldsTheRemotesFortyEightCharacters) {
    const std::vector<std::string> expected = {
        "1234567890-=qwertyuiop[]`asdfghjkl;' zxcvbnm,./\\",
        "!@#$%^&*()_+QWERTYUIOP{}~ASDFGHJKL:\" ZXCVBNM<>?|",
        "\x85\x86\x87\x89\xB3\xA0\x99\x9B\xAB\xA9\x8F\xAC\x8B\xF7\xAE\xB6\xBA\xAA\xA2\xBE\xB1\xB7"
        "\x95\x97\x7F\x80\x81\x83\x8D\x8E\x9E\xAD\xD7\xAF\xB0\xA7\xA4\x96\xA5\xA6\xA3\xB2\xB9\xBB"
        "\xBC\xBD\x90\x9D",
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xE3\xF0\xF1\xFE\xE5\xE6"
        "\xEC\xED\xF5\xF8\xFD\xFF\xE0\xE1\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF2\xF3\xF4\xF6\xF9"
        "\xFA\xFB\xFC\xDF"};
    const std::vector<std::string> names = {"Characters in lower case", "Characters in upper case",
                                            "Set of symbols (1)", "Set of symbols (2)"};
    for (int mode = 0; mode < CLabelLogic::NrOfModes; ++mode) {
        const auto& keys = CLabelLogic::Keys(mode);
        // Checks the expected row itself, so a miscounted row fails here and stops before the
        // comparison below.
        ASSERT_EQ(expected[mode].size(), 48u) << mode;
        EXPECT_EQ(std::string(keys.begin(), keys.end()), expected[mode]) << mode;
        EXPECT_EQ(CLabelLogic::ModeName(mode), names[mode]);
    }
    EXPECT_EQ(CLabelLogic::ModeCaption(0), "abc");
    EXPECT_EQ(CLabelLogic::ModeCaption(1), "ABC");
    // Mode 4 is one past the four modes and gives an empty name rather than failing.
    EXPECT_EQ(CLabelLogic::ModeName(4), "");
}

TEST_F(LabelLogic, FontSizesComeFromTheDocumentWithNoneForZero) {
    label.ShowTarget(Widget(s.button));
    std::vector<std::string> texts;
    std::vector<int> sizes;
    for (const CLabelLogic::FontChoice& choice : label.FontSizes()) {
        texts.push_back(choice.text);
        sizes.push_back(choice.size);
    }
    // The sizes are read from the document; the zero entry is offered with the text "None" so that
    // no size can be chosen.
    EXPECT_EQ(texts, (std::vector<std::string>{"None", "8", "10", "12", "14", "16"}));
    EXPECT_EQ(sizes, (std::vector<int>{0, 8, 10, 12, 14, 16}));
    // Pages and devices have a name, not a font.
    label.ShowTarget(Folder(s.page));
    EXPECT_FALSE(label.HasFontSize());
    EXPECT_TRUE(label.FontSizes().empty());
}

TEST_F(LabelLogic, EachTargetRecordsItsOwnUndoTypeAndUndoRestoresTheText) {
    struct Case {
        const char* what;
        CPropertyTarget target;
        Kind kind;
        int type;
        bool hidden;
        std::function<std::string()> stored;
    };
    // Each case gives the target, the kind the logic must report, the undo type the edit must
    // record, whether the folder is hidden first, and a reader of the text the model stores.
    const std::vector<Case> cases = {
        {"button", Widget(s.button), Kind::Button, 105, false,
         [&] { return s.button->GetLabel(); }},
        {"panel", Widget(s.panel), Kind::Panel, 153, false, [&] { return s.panel->GetLabel(); }},
        {"page", Folder(s.page), Kind::Page, 203, false, [&] { return s.page->GetFolderName(); }},
        {"hidden page", Folder(s.page), Kind::Page, 203, true,
         [&] { return s.page->GetFolderName(); }},
        {"device", Folder(Device()), Kind::Device, 303, false,
         [&] { return Device()->GetFolderName(); }},
        {"hidden device", Folder(Device()), Kind::Device, 303, true,
         [&] { return Device()->GetFolderName(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the hidden form of the name into the folder and marks only the case's own kind as
        // hidden, clearing the other flag so a hidden page from an earlier case does not carry
        // into the device case.
        if (c.hidden) {
            CFolder* folder = c.target.folder;
            folder->SetFolderName(folder->SetHiddenFolderName());
            s.page->SetHidden(c.kind == Kind::Page);
            Device()->SetHidden(c.kind == Kind::Device);
        }
        label.ShowTarget(c.target);
        ASSERT_EQ(label.GetKind(), c.kind);
        const std::string before = CModelDump::Of(doc);
        const std::string shownBefore = label.Text();
        // Even a hidden folder shows its name without the bracket mark, while the stored name
        // checked below gains the brackets.
        EXPECT_NE(shownBefore.front(), '[');
        const int undos = UndoCount();
        // "Menü" in Latin-1.
        ASSERT_TRUE(label.SetText(std::string("Men\xFC")));
        EXPECT_EQ(UndoCount(), undos + 1);
        EXPECT_EQ(NewestUndoType(), c.type);
        EXPECT_EQ(c.stored(), c.hidden ? "[Men\xFC]" : "Men\xFC");
        EXPECT_EQ(label.Text(), "Men\xFC");
        EXPECT_TRUE(doc.GetModified());
        const std::string after = CModelDump::Of(doc);
        // Undo must restore the whole model dump and the shown text, and redo must give back
        // exactly the edited dump. The last undo leaves the original text, so setting it again is
        // no change.
        doc.OnEditUndo();
        EXPECT_EQ(CModelDump::Of(doc), before);
        EXPECT_EQ(label.Text(), shownBefore);
        doc.OnEditRedo();
        EXPECT_EQ(CModelDump::Of(doc), after);
        doc.OnEditUndo();
        // The same text is no change.
        EXPECT_FALSE(label.SetText(shownBefore));
    }
    // A status field, the system folder or nothing: no label here.
    label.ShowTarget({});
    EXPECT_FALSE(label.SetText(std::string("x")));
}

// Each SetText call records its own undo step and is not merged with the one before, so three
// undos walk back through the typed prefixes to the button's starting label.
TEST_F(LabelLogic, ThreeKeystrokesAreThreeUndoSteps) {
    label.ShowTarget(Widget(s.button));
    const int undos = UndoCount();
    for (const char* typed : {"PlayA", "PlayAB", "PlayABC"})
        ASSERT_TRUE(label.SetText(std::string(typed)));
    EXPECT_EQ(UndoCount(), undos + 3);
    for (const char* back : {"PlayAB", "PlayA", "Play"}) {
        doc.OnEditUndo();
        EXPECT_EQ(s.button->GetLabel(), back);
    }
}

TEST_F(LabelLogic, SymbolModesTurnSizeEightIntoTenAndTheSizeIsRemembered) {
    // A temporary config home and a registry preloaded with 12 let the test read back which font
    // size the logic remembers after each choice.
    CTemporaryConfigHome::Use();
    CRegistry registry("labelpage-font");
    registry.Install({{CLabelLogic::FontSizeSetting, 12}});
    CLabelLogic logic(prompt, &registry);
    struct Case {
        CWidget* widget;
        int type;
    };
    for (const Case& c : std::vector<Case>{{s.button, 106}, {s.panel, 154}}) {
        logic.ShowTarget(Widget(c.widget));
        ASSERT_TRUE(logic.ChooseFontSize(8));
        EXPECT_EQ(c.widget->GetFontSize(), 8);
        EXPECT_EQ(NewestUndoType(), c.type);
        EXPECT_EQ(registry.GetRegistryValue(CLabelLogic::FontSizeSetting), 8);
        // Switching to a symbol mode applies 10 at once.
        const int undos = UndoCount();
        // In mode 2 the size 8 becomes 10 as one undo step, and 10 is remembered. Choosing 8
        // afterwards maps to the same 10, so it returns false.
        EXPECT_TRUE(logic.SetMode(2));
        EXPECT_EQ(c.widget->GetFontSize(), 10);
        EXPECT_EQ(UndoCount(), undos + 1);
        EXPECT_EQ(registry.GetRegistryValue(CLabelLogic::FontSizeSetting), 10);
        // Choosing 8 in a symbol mode stores 10: nothing changes.
        EXPECT_FALSE(logic.ChooseFontSize(8));
        logic.SetMode(3);
        // A size of 14 is kept in a symbol mode, so moving from mode 3 to mode 2 changes nothing.
        // Undo then takes back only the 14, leaving 10, and mode 0 is restored for the next
        // widget.
        EXPECT_TRUE(logic.ChooseFontSize(14));
        EXPECT_FALSE(logic.SetMode(2));
        EXPECT_EQ(c.widget->GetFontSize(), 14);
        EXPECT_EQ(registry.GetRegistryValue(CLabelLogic::FontSizeSetting), 14);
        doc.OnEditUndo();
        EXPECT_EQ(c.widget->GetFontSize(), 10);
        logic.SetMode(0);
    }
    // Only 8 in a symbol mode is raised: 8 in mode 0 and 12 in mode 2 stay as they are.
    EXPECT_EQ(CLabelLogic::SizeInMode(8, 0), 8);
    EXPECT_EQ(CLabelLogic::SizeInMode(8, 3), 10);
    EXPECT_EQ(CLabelLogic::SizeInMode(12, 2), 12);
}

TEST_F(LabelLogic, ALabelTheRemoteCannotShowIsRefusedAndTheOldOneKept) {
    label.ShowTarget(Widget(s.button));
    struct Case {
        QString typed;
        std::string message;
    };
    const std::vector<Case> cases = {
        {QString::fromUtf8("Play \u03A9"),
         "The remote cannot show the character '\u03A9' (U+03A9)"},
        {QString(256, 'x'), "A label can hold at most 255 characters."},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        const int undos = UndoCount();
        EXPECT_FALSE(label.SetTyped(c.typed));
        // Only the start of the prompt's text is compared, so the message may go on past it.
        EXPECT_EQ(prompt.LastText().substr(0, c.message.size()), c.message);
        EXPECT_EQ(s.button->GetLabel(), "Play");
        EXPECT_EQ(UndoCount(), undos);
    }
    // The longest label the remote keeps, and every Latin-1 character, are taken; the glyphs
    // of the remote's own codes are taken as those codes.
    EXPECT_TRUE(label.SetTyped(QString(255, QChar(0xE9))));
    EXPECT_EQ(s.button->GetLabel(), std::string(255, '\xE9'));
    EXPECT_TRUE(label.SetTyped(QString::fromUtf8("5 \u20AC \u2122")));
    EXPECT_EQ(s.button->GetLabel(), "5 \x80 \x99");
}
