/*
 * Tests for CClipboard, using small documents built through CModelBuilder. Each test copies
 * buttons, panels, pages, devices, groups, key sets or mixed selections into the clipboard with a
 * Set or Copy call. It then pastes with a Get or Paste call into the same document or another one
 * and inspects what arrives. Get calls hand back new objects that the caller owns, either through
 * unique_ptr or by adding them to a folder. LinkCounts snapshots of IsLinked on a device, page,
 * button and key show that each pasted alias counts on its targets while it exists and gives the
 * count back when it goes. Devices get their keys only once added to a document, so PasteHardkeys
 * follows AddFolder.
 */
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "BmpWriter.h"
#include "CeBitmap.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "PageLimits.h"
#include "ScriptedPrompt.h"
#include "SystemPageTemplate.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Grid = CBmpWriter::Grid;
// Plain colours for the test pictures. The two grids below differ in shape, so a pasted picture's
// dimension shows which one arrived. Later checks expect CDimension(2, 3) for the red grid and
// CDimension(3, 2) for the blue one.
const CBmpWriter::Rgb Red{255, 0, 0};
const CBmpWriter::Rgb Blue{0, 0, 255};
const CBmpWriter::Rgb White{255, 255, 255};
// Three wide and two high.
const Grid RedPicture = {{Red, White, Red}, {White, Red, White}};
// Two wide and three high.
const Grid BluePicture = {{Blue, Blue}, {White, Blue}, {Blue, White}};

// Hardkey ids looked up with KeyById. KeyById returns null when no key has the id, and
// LinkedConfiguration::Counts and several tests dereference the result without checking.
constexpr std::int32_t MuteKeyId = 17;
constexpr std::int32_t Firm1KeyId = 4;

// Builds an IR code-set identity from four parts. Channel defaults to -1 for callers that don't
// care. The database-code test varies each part on its own to see which ones decide whether a code
// stays.
CExtendedData CodeSet(int device, int brand, int codeSet, int channel = -1) {
    CExtendedData data;
    data.SetDeviceId(CDeviceID(device));
    data.SetBrandId(CBrandID(brand));
    data.SetCodeSetId(CCodeSetID(codeSet));
    data.SetChannelId(CChannelID(channel));
    return data;
}

// Appends the bytes to a CCode in order. Tests use it both to set a code's payload and to build
// the value that a pasted code is compared against.
CCode Bytes(std::vector<std::uint8_t> bytes) {
    CCode code;
    for (std::uint8_t byte : bytes)
        code.AddCodeElement(byte);
    return code;
}

// Returns a new action that the caller must hand to an owner, such as AddAction. Every field gets
// a fixed value (payload 10 20 30 in hex, duration 7, duration type 1, label "Power") so a paste
// check can compare each one. The type, code set and function id vary per test.
CActionIRCode* NewIRCode(int type, const CExtendedData& data, int function) {
    auto* code = new CActionIRCode;
    code->SetActionType(CAction::TypeIRCode);
    code->SetIRCodeType(type);
    code->SetExtendedData(data);
    code->SetFunctionID(CFunctionID(function));
    code->SetCode(Bytes({0x10, 0x20, 0x30}));
    code->SetDuraration(7);
    code->SetDurationType(1);
    code->SetLabel("Power");
    return code;
}

// New beep action with fixed duration and volume, so a pasted copy can be compared field by field.
// Ownership passes to whoever adds it.
CActionBeep* NewBeep(int frequency) {
    auto* beep = new CActionBeep;
    beep->SetActionType(CAction::TypeBeep);
    beep->SetFrequency(frequency);
    beep->SetDuration(1.5f);
    beep->SetVolume(0.5f);
    return beep;
}

// New delay action carrying only its delay in seconds. Ownership passes to whoever adds it.
CActionDelay* NewDelay(float seconds) {
    auto* delay = new CActionDelay;
    delay->SetActionType(CAction::TypeDelay);
    delay->SetDelay(seconds);
    return delay;
}

// Lists action types in set order. Tests compare the whole vector, which checks both which actions
// survived a paste and their order.
std::vector<int> ActionTypes(const CActionSet& actions) {
    std::vector<int> types;
    for (int i = 0; i < actions.GetNrOfActions(); ++i)
        types.push_back(actions.GetAction(i)->GetActionType());
    return types;
}

// Linear search over the folder's keys by id. Returns the first match, or null when the folder has
// no such key, for example a device not yet added to a document.
CHardkey* KeyById(const CFolder* folder, std::int32_t id) {
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        if (folder->GetHardkey(k)->GetHardkeyID() == id)
            return folder->GetHardkey(k);
    }
    return nullptr;
}

// Snapshot of IsLinked on the four link targets of a LinkedConfiguration. Comparing snapshots
// shows how many aliases count on each target.
struct LinkCounts {
    int device = 0;
    int page = 0;
    int button = 0;
    int key = 0;
    // Defaulted equality, so EXPECT_EQ can compare whole snapshots.
    bool operator==(const LinkCounts&) const = default;
    // Adds `times` copies of other field by field. For example, {1, 1, 0, 0}.Plus({1, 1, 1, 0}, 2)
    // gives {3, 3, 2, 0}: what two pasted button links add to a starting count.
    LinkCounts Plus(const LinkCounts& other, int times = 1) const {
        return {device + times * other.device, page + times * other.page,
                button + times * other.button, key + times * other.key};
    }
};

// Found by gtest through argument lookup, so a failed comparison prints the four counts instead of
// raw bytes.
void PrintTo(const LinkCounts& counts, std::ostream* out) {
    *out << "{device " << counts.device << ", page " << counts.page << ", button " << counts.button
         << ", key " << counts.key << "}";
}

// A configuration with one device TV: its Menu page holds the button that is copied, its
// Guide page the button that links can point at.
struct LinkedConfiguration {
    // Builds the device, its two pages and one button on each. Only the pointers are kept, and the
    // document owns the objects.
    explicit LinkedConfiguration(CAppContext& app) : document(app) {
        tv = build.AddDevice("TV");
        tv->SetExtendedData(CodeSet(5, 6, 7));
        menu = build.AddPage(tv, "Menu");
        guide = build.AddPage(tv, "Guide");
        source = build.AddButton(menu, "Source");
        target = build.AddButton(guide, "Target");
        // The Mute key of TV. It is found among the keys the device already has, and it is the
        // target for key links.
        key = KeyById(tv, MuteKeyId);
    }
    // Fields in LinkCounts order: device, page, button, key. Menu and source are not counted, so
    // the copied button's own page does not blur the numbers.
    LinkCounts Counts() const {
        return {tv->IsLinked(), guide->IsLinked(), target->IsLinked(), key->IsLinked()};
    }

    CDocVorn document;
    // Declared after document so it is constructed with a live document. Members are built in
    // declaration order, not initializer order.
    CModelBuilder build{document};
    // Non-owning pointers into document, valid for the lifetime of this configuration.
    CFolderDevice* tv = nullptr;
    CFolderPage* menu = nullptr;
    CFolderPage* guide = nullptr;
    CWidgetButton* source = nullptr;
    CWidgetButton* target = nullptr;
    CHardkey* key = nullptr;
};

// Fixture shared by every test. It writes BMP pictures into a temporary directory, pools them in
// documents, and holds one clipboard per test.
class Clipboard : public testing::Test {
protected:
    // Writes the grid as a BMP file under the temporary directory and returns its full path.
    // EXPECT rather than ASSERT still returns the path when writing fails, so the failure shows at
    // the write.
    std::string Picture(const std::string& name, const Grid& grid, int bitsPerPixel = 24) {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        EXPECT_TRUE(CBmpWriter::WriteFile(path, grid, bitsPerPixel));
        return path;
    }
    // Pools the file in the document and shows it on the widget in the given state. An ASSERT
    // failure here returns from this helper only, not from the calling test.
    static void ShowPicture(CWidget* widget, int state, CModelDocument& document,
                            const std::string& path) {
        // SetBitmap gives the picture's pool index, or -1 when the file could not be taken, as the
        // next assertion expects.
        const int index = document.SetBitmap(path);
        ASSERT_NE(index, -1);
        widget->SetBitmap(state, index, document.GetBitmapDimension(index));
    }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    // Built from prompt and io, so both must be declared above it.
    CAppContext app{prompt, nullptr, io};
    QTemporaryDir dir;
    CClipboard clipboard;
};

} // namespace

// ---- Links and jumps ----

namespace {

// One row of the alias table. The name labels failures through SCOPED_TRACE, and make builds the
// alias inside a fresh configuration.
struct AliasCase {
    const char* name;
    std::function<CActionAlias*(LinkedConfiguration&)> make;
    LinkCounts raised; // what one pasted copy adds to the targets' counts
};

} // namespace

TEST_F(Clipboard, SameDocumentPasteKeepsEachAliasAndCountsItsTargetsExactly) {
    // What each alias points at decides its row: a jump counts on the device and page, a button
    // link adds the button, a key link counts on the device and key, and a device link on the
    // device only.
    const std::vector<AliasCase> cases = {
        {"jump", [](auto& c) { return CModelBuilder::Jump(c.tv, c.guide); }, {1, 1, 0, 0}},
        {"buttonLink",
         [](auto& c) { return CModelBuilder::ButtonLink(c.tv, c.guide, c.target); },
         {1, 1, 1, 0}},
        {"keyLink", [](auto& c) { return CModelBuilder::KeyLink(c.tv, c.key); }, {1, 0, 0, 1}},
        {"deviceLink", [](auto& c) { return CModelBuilder::DeviceLink(c.tv); }, {1, 0, 0, 0}},
    };
    for (const AliasCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh configuration per case, so counts left by one case cannot leak into the next.
        LinkedConfiguration config(app);
        CActionAlias* original = c.make(config);
        config.source->AddAction(original);
        const LinkCounts before = config.Counts();

        // Copying records the source document and sets IsLinked because the button holds an alias.
        // The held copy itself adds nothing to any count.
        clipboard.SetWidgetButton(config.source);
        EXPECT_TRUE(clipboard.IsLinked());
        EXPECT_EQ(clipboard.GetDocBase(), &config.document);
        EXPECT_EQ(config.Counts(), before); // the held copy counts on nothing

        // Pasting into the source document with TV as target device gives a new alias object with
        // the same targets. Only this paste raises the counts.
        std::unique_ptr<CWidgetButton> first(
            clipboard.GetWidgetButton(&config.document, config.tv));
        ASSERT_EQ(first->GetNrOfActions(), 1);
        auto* alias = dynamic_cast<CActionAlias*>(first->GetAction(0));
        ASSERT_NE(alias, nullptr);
        EXPECT_NE(alias, original);
        EXPECT_EQ(alias->GetActionType(), CAction::TypeAlias);
        EXPECT_EQ(alias->GetAliasType(), original->GetAliasType());
        EXPECT_EQ(alias->GetFolderDevice(), original->GetFolderDevice());
        EXPECT_EQ(alias->GetFolderPage(), original->GetFolderPage());
        EXPECT_EQ(alias->GetWidgetButton(), original->GetWidgetButton());
        EXPECT_EQ(alias->GetHardkey(), original->GetHardkey());
        EXPECT_EQ(alias->GetDocument(), &config.document);
        EXPECT_EQ(config.Counts(), before.Plus(c.raised));

        // Every paste is a new copy that counts again; each copy gives back what it took.
        std::unique_ptr<CWidgetButton> second(
            clipboard.GetWidgetButton(&config.document, config.tv));
        // Two live copies: each target gets `raised` twice on top of the starting counts.
        EXPECT_EQ(config.Counts(), before.Plus(c.raised, 2));
        // The menu page takes ownership of the second copy. Resetting the first then gives back
        // exactly one `raised`.
        config.menu->AddWidget(second.release());
        first.reset();
        EXPECT_EQ(config.Counts(), before.Plus(c.raised));
        // Removing the last widget, the second copy, brings the counts back to where they were
        // before any paste, as the following check expects.
        config.menu->RemoveWidget(config.menu->GetNrOfWidgets() - 1);
        EXPECT_EQ(config.Counts(), before);
    }
}

// The page a held link points at was dragged to another device since the copy was taken
// (or a drag was undone): the pasted link names the device the page stands on now and
// counts there.
TEST_F(Clipboard, APastedLinkNamesTheDeviceItsPageStandsOnNow) {
    // Only guide moves. The held copy was taken while guide was still under TV.
    LinkedConfiguration config(app);
    config.source->AddAction(CModelBuilder::ButtonLink(config.tv, config.guide, config.target));
    clipboard.SetWidgetButton(config.source);
    CFolderDevice* radio = config.build.AddDevice("Radio");
    config.tv->RemoveFolder(config.tv->GetFolderSet().GetFolderIndex(config.guide));
    radio->InserFolderAt(0, config.guide, true);
    // Read after the move, so the check below shows that the paste adds nothing to TV.
    const int tvLinks = config.tv->IsLinked();

    std::unique_ptr<CWidgetButton> pasted(clipboard.GetWidgetButton(&config.document, config.tv));
    ASSERT_EQ(pasted->GetNrOfActions(), 1);
    auto* alias = dynamic_cast<CActionAlias*>(pasted->GetAction(0));
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->GetFolderDevice(), radio);
    EXPECT_EQ(alias->GetFolderPage(), config.guide);
    EXPECT_EQ(radio->IsLinked(), 1);
    EXPECT_EQ(config.tv->IsLinked(), tvLinks);
}

// Six actions alternate between aliases and plain actions. Pasting into another document must drop
// exactly the three aliases and keep the others in order.
TEST_F(Clipboard, OtherDocumentPasteLeavesOutLinksAndJumpsAndKeepsTheRest) {
    LinkedConfiguration from(app);
    from.source->SetFunctionID(CFunctionID(31));
    // An IRBasic code whose code set matches the target TV, so it stays as it is.
    from.source->AddAction(NewIRCode(CActionIRCode::IRBasic, CodeSet(5, 6, 7), 31));
    from.source->AddAction(CModelBuilder::Jump(from.tv, from.guide));
    from.source->AddAction(NewBeep(440));
    from.source->AddAction(CModelBuilder::ButtonLink(from.tv, from.guide, from.target));
    from.source->AddAction(NewDelay(0.25f));
    from.source->AddAction(CModelBuilder::DeviceLink(from.tv));
    const LinkCounts before = from.Counts();
    LinkedConfiguration to(app);

    clipboard.SetWidgetButton(from.source);
    std::unique_ptr<CWidgetButton> copy(clipboard.GetWidgetButton(&to.document, to.tv));

    // Still true after the paste, because IsLinked describes the held copy, not what a paste
    // produced.
    EXPECT_TRUE(clipboard.IsLinked());
    EXPECT_EQ(ActionTypes(copy->GetActionSet()),
              (std::vector<int>{CAction::TypeIRCode, CAction::TypeBeep, CAction::TypeDelay}));
    auto* code = static_cast<CActionIRCode*>(copy->GetAction(0));
    EXPECT_EQ(code->GetIRCodeType(), CActionIRCode::IRBasic);
    EXPECT_EQ(code->GetCode(), Bytes({0x10, 0x20, 0x30}));
    EXPECT_EQ(code->GetDuration(), 7);
    EXPECT_EQ(code->GetDurationType(), 1);
    EXPECT_EQ(code->GetLabel(), "Power");
    auto* beep = static_cast<CActionBeep*>(copy->GetAction(1));
    EXPECT_EQ(beep->GetFrequency(), 440);
    EXPECT_FLOAT_EQ(beep->GetDuration(), 1.5f);
    EXPECT_FLOAT_EQ(beep->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<CActionDelay*>(copy->GetAction(2))->GetDelay(), 0.25f);
    // Every kept action belongs to the target document, not the source.
    for (int i = 0; i < copy->GetNrOfActions(); ++i)
        EXPECT_EQ(copy->GetAction(i)->GetDocument(), &to.document);
    EXPECT_EQ(copy->GetLabel(), "Source");
    EXPECT_EQ(copy->GetFunctionID().GetFunctionId(), 31);
    // Neither configuration's counts moved: the dropped aliases never counted anywhere.
    EXPECT_EQ(from.Counts(), before);
    EXPECT_EQ(to.Counts(), LinkCounts{});
}

// IsLinked follows the latest button copy. Copying a button with only a beep clears the flag that
// the previous copy's jump set.
TEST_F(Clipboard, CopyOfAButtonWithoutAliasesIsNotLinked) {
    LinkedConfiguration config(app);
    config.target->AddAction(CModelBuilder::Jump(config.tv, config.menu));
    clipboard.SetWidgetButton(config.target);
    ASSERT_TRUE(clipboard.IsLinked());
    config.source->AddAction(NewBeep(1));
    clipboard.SetWidgetButton(config.source);
    EXPECT_FALSE(clipboard.IsLinked());
}

// A closed source leaves nothing to link to, even when a new document takes its place.
TEST_F(Clipboard, SourceClosedBeforeThePasteDropsAliases) {
    // Held through unique_ptr so the source document can be destroyed in the middle of the test.
    auto first = std::make_unique<LinkedConfiguration>(app);
    first->source->AddAction(CModelBuilder::Jump(first->tv, first->guide));
    first->source->AddAction(NewBeep(2));
    clipboard.SetWidgetButton(first->source);
    // Destroying the source clears the clipboard's document, as the next check expects.
    first.reset();
    EXPECT_EQ(clipboard.GetDocBase(), nullptr);

    auto second = std::make_unique<LinkedConfiguration>(app);
    std::unique_ptr<CWidgetButton> copy(clipboard.GetWidgetButton(&second->document, second->tv));
    // Only the beep survives. The jump is dropped because its source is gone.
    EXPECT_EQ(ActionTypes(copy->GetActionSet()), std::vector<int>{CAction::TypeBeep});
    EXPECT_EQ(second->Counts(), LinkCounts{});
}

// Three configurations: other supplies the held page, from the held button, and third holds
// nothing.
TEST_F(Clipboard, ForgetDocumentEmptiesOnlyContentOfThatDocument) {
    LinkedConfiguration from(app);
    LinkedConfiguration other(app);
    LinkedConfiguration third(app);
    clipboard.SetFolderPage(other.guide);
    clipboard.SetWidgetButton(from.source);
    // The type is set by hand. Copying alone does not choose which kind a paste takes.
    ASSERT_TRUE(clipboard.SetClipboardType(CClipboard::Button));

    // Forgetting a document that gave no copy changes nothing: the type and the held button stay.
    clipboard.ForgetDocument(&third.document);
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Button);
    std::unique_ptr<CWidgetButton> copy(clipboard.GetWidgetButton(&other.document, other.tv));
    EXPECT_NE(copy, nullptr);

    // The last copy came from the closing document: the clipboard says it holds nothing, and
    // the copies taken from other documents stay.
    clipboard.ForgetDocument(&from.document);
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Empty);
    EXPECT_EQ(clipboard.GetDocBase(), nullptr);
    EXPECT_EQ(clipboard.GetWidgetButton(&other.document, other.tv), nullptr);
    EXPECT_EQ(clipboard.GetWidgetRect(), CRect{});
    // The page copied from other is still there and can be pasted into a third document.
    std::unique_ptr<CFolderPage> page(clipboard.GetFolderPage(&third.document, third.tv));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFolderName(), "Guide");

    // Forgetting other now drops the page as well.
    clipboard.ForgetDocument(&other.document);
    EXPECT_EQ(clipboard.GetFolderPage(&third.document, third.tv), nullptr);
}

// One copy is held of each kind: a copy replaces the held copy of its own kind, whichever
// document it comes from, and each held copy keeps its links and jumps only in the document
// it was copied from.
TEST_F(Clipboard, ACopyReplacesOnlyTheHeldCopyOfItsKind) {
    LinkedConfiguration first(app);
    first.source->AddAction(CModelBuilder::Jump(first.tv, first.guide));
    first.source->AddAction(NewBeep(1));
    LinkedConfiguration second(app);
    second.target->AddAction(CModelBuilder::Jump(second.tv, second.menu));
    // A panel is added to second's menu so there is a third kind of copy to hold.
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    second.menu->AddWidget(panel);
    panel->SetDimension(10, 5);

    clipboard.SetWidgetButton(first.source);
    clipboard.SetFolderPage(second.guide);
    clipboard.SetWidgetPanel(panel);
    // The clipboard's document is that of the latest copy, the panel, even though the held button
    // came from first.
    EXPECT_EQ(clipboard.GetDocBase(), &second.document);

    // Into first, the button's own document, the jump stays.
    std::unique_ptr<CWidgetButton> home(clipboard.GetWidgetButton(&first.document, first.tv));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(ActionTypes(home->GetActionSet()),
              (std::vector<int>{CAction::TypeAlias, CAction::TypeBeep}));
    // Into second, only the beep comes along.
    std::unique_ptr<CWidgetButton> away(clipboard.GetWidgetButton(&second.document, second.tv));
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(ActionTypes(away->GetActionSet()), std::vector<int>{CAction::TypeBeep});

    // The page's button keeps its jump in the page's own document only.
    std::unique_ptr<CFolderPage> pageHome(clipboard.GetFolderPage(&second.document, second.tv));
    ASSERT_NE(pageHome, nullptr);
    // Widget 0 of guide is the Target button, which carries the jump to menu.
    auto* pageButton = static_cast<CWidgetButton*>(pageHome->GetWidget(0));
    EXPECT_EQ(ActionTypes(pageButton->GetActionSet()), std::vector<int>{CAction::TypeAlias});
    std::unique_ptr<CFolderPage> pageAway(clipboard.GetFolderPage(&first.document, first.tv));
    ASSERT_NE(pageAway, nullptr);
    // Pasted into first, the page's button loses its jump and keeps no actions.
    EXPECT_EQ(static_cast<CWidgetButton*>(pageAway->GetWidget(0))->GetNrOfActions(), 0);

    // A second button replaces the first, and nothing else.
    clipboard.SetWidgetButton(second.target);
    std::unique_ptr<CWidgetButton> replaced(clipboard.GetWidgetButton(&second.document, second.tv));
    EXPECT_EQ(replaced->GetLabel(), "Target");
    // The held panel survives the button replacement and can be pasted into another document.
    std::unique_ptr<CWidgetPanel> keptPanel(clipboard.GetWidgetPanel(&first.document));
    EXPECT_NE(keptPanel, nullptr);
}

// ---- IR codes ----

namespace {

struct IRCodeCase {
    const char* name;
    int irCodeType;
    bool withTargetDevice;
    CExtendedData target; // the target device's IR code set
    int expectedType;
};

} // namespace

// Each case copies a code with the own code set onto the source button and pastes it for a target
// device with the case's code set, or without a device.
TEST_F(Clipboard, DatabaseCodeStaysOnlyOnADeviceOfTheSameCodeSet) {
    const CExtendedData own = CodeSet(5, 6, 7, 1);
    const std::vector<IRCodeCase> cases = {
        {"sameCodeSet", CActionIRCode::IRDatabase, true, CodeSet(5, 6, 7, 1), 0},
        {"otherChannelOnly", CActionIRCode::IRDatabase, true, CodeSet(5, 6, 7, 9), 0},
        {"otherDevice", CActionIRCode::IRDatabase, true, CodeSet(8, 6, 7, 1), 3},
        {"otherBrand", CActionIRCode::IRDatabase, true, CodeSet(5, 8, 7, 1), 3},
        {"otherCodeSet", CActionIRCode::IRDatabase, true, CodeSet(5, 6, 8, 1), 3},
        {"noTargetDevice", CActionIRCode::IRDatabase, false, CodeSet(5, 6, 7, 1), 3},
        {"enteredCodeElsewhere", CActionIRCode::IRSpecificDatabase, true, CodeSet(8, 8, 8), 3},
        {"rawCodeElsewhere", CActionIRCode::IRBasic, true, CodeSet(8, 8, 8), 2},
    };
    // The clipboard is shared across iterations, so each case also shows that a new copy replaces
    // what the last one left.
    for (const IRCodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedConfiguration from(app);
        from.tv->SetExtendedData(own);
        from.source->SetFunctionID(CFunctionID(31));
        from.source->AddAction(NewIRCode(c.irCodeType, own, 12));
        LinkedConfiguration to(app);
        to.tv->SetExtendedData(c.target);

        clipboard.SetWidgetButton(from.source);
        std::unique_ptr<CWidgetButton> copy(
            clipboard.GetWidgetButton(&to.document, c.withTargetDevice ? to.tv : nullptr));

        ASSERT_EQ(copy->GetNrOfActions(), 1);
        auto* code = dynamic_cast<CActionIRCode*>(copy->GetAction(0));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->GetIRCodeType(), c.expectedType);
        EXPECT_EQ(code->GetCode(), Bytes({0x10, 0x20, 0x30}));
        // A case counts as converted when its expected type differs from the copied one. A
        // converted code loses its extended data and takes the button's function id 31 instead of
        // the code's own 12.
        const bool converted = c.irCodeType != c.expectedType;
        const CExtendedData expectedData = converted ? CExtendedData() : own;
        EXPECT_EQ(code->GetExtendedData().GetDeviceId().GetDeviceId(),
                  expectedData.GetDeviceId().GetDeviceId());
        EXPECT_EQ(code->GetExtendedData().GetBrandId(), expectedData.GetBrandId());
        EXPECT_EQ(code->GetExtendedData().GetCodeSetId().GetCodeSetId(),
                  expectedData.GetCodeSetId().GetCodeSetId());
        EXPECT_EQ(code->GetExtendedData().GetChannelId().GetChannelID(),
                  expectedData.GetChannelId().GetChannelID());
        // otherChannelOnly expects the same result as sameCodeSet, so only device, brand and code
        // set decide whether a code is kept.
        EXPECT_EQ(code->GetFunctionID().GetFunctionId(), converted ? 31 : 12);
        // Each database code copied notes the device it came from.
        const auto& records = clipboard.GetIRIdentityRecords();
        // Exactly one record per database-code copy and none otherwise, even though the clipboard
        // lives across the loop, so each copy starts the records afresh.
        ASSERT_EQ(records.size(), c.irCodeType == CActionIRCode::IRDatabase ? 1u : 0u);
        if (!records.empty()) {
            // The record keeps the source code's channel, 1, from own.
            EXPECT_EQ(records[0].GetChannelId().GetChannelID(), 1);
        }
    }
}

// ---- Types, geometry and colours ----

TEST_F(Clipboard, TypesOutsideTheTableAreRefused) {
    // Every type from -1 to 10 is accepted.
    for (int type = -1; type <= 10; ++type)
        EXPECT_TRUE(clipboard.SetClipboardType(type)) << type;
    // Group is set before the refusals, so the unchanged type checked below is not just the
    // default.
    ASSERT_TRUE(clipboard.SetClipboardType(CClipboard::Group));
    for (int refused : {11, -2, 100}) {
        EXPECT_FALSE(clipboard.SetClipboardType(refused)) << refused;
        EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Group);
    }
}

TEST_F(Clipboard, EmptyClipboardAnswersNothing) {
    LinkedConfiguration config(app);
    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Empty);
    // With nothing held, the rectangle is empty, the colour is zero and there is no picture. Every
    // Get call returns null.
    EXPECT_EQ(clipboard.GetWidgetRect(), CRect{});
    EXPECT_EQ(clipboard.GetWidgetColor(), 0u);
    EXPECT_EQ(clipboard.GetWidgetBitmap(), nullptr);
    EXPECT_FALSE(clipboard.IsLinked());
    EXPECT_EQ(clipboard.GetWidgetButton(&config.document, config.tv), nullptr);
    EXPECT_EQ(clipboard.GetFolderPage(&config.document, config.tv), nullptr);
    EXPECT_EQ(clipboard.GetFolderDevice(&config.document), nullptr);
    EXPECT_EQ(clipboard.GetWidgetFrame(&config.document, config.tv), nullptr);
}

TEST_F(Clipboard, WidgetRectIsTheZoomedSizeOfTheLastCopiedWidget) {
    LinkedConfiguration config(app);
    ASSERT_TRUE(config.document.SetZoomFactor(2.0f));
    // 30 by 20 at zoom 2 gives the 60 by 40 rectangle checked below.
    config.source->SetDimension(30, 20);
    config.source->SetColor(0, MakeColor(1, 2, 3));
    clipboard.SetWidgetButton(config.source);
    ASSERT_TRUE(clipboard.SetClipboardType(CClipboard::Button));
    EXPECT_EQ(clipboard.GetWidgetRect(), (CRect{0, 0, 60, 40}));
    EXPECT_EQ(clipboard.GetWidgetColor(), MakeColor(1, 2, 3));

    // A copied panel is what the canvas drags now.
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    config.menu->AddWidget(panel);
    panel->SetDimension(10, 5);
    panel->SetColor(MakeColor(9, 9, 9));
    clipboard.SetWidgetPanel(panel);
    // The panel's 10 by 5 at zoom 2 gives 20 by 10. The rectangle follows the widget copied last.
    EXPECT_EQ(clipboard.GetWidgetRect(), (CRect{0, 0, 20, 10}));
    EXPECT_EQ(clipboard.GetWidgetColor(), MakeColor(1, 2, 3)); // still type 2: the button's
    ASSERT_TRUE(clipboard.SetClipboardType(CClipboard::Panel));
    // The colour follows the clipboard type, not the last copy: it switches to the panel's only
    // once the type says Panel.
    EXPECT_EQ(clipboard.GetWidgetColor(), MakeColor(9, 9, 9));
    // The button is still held, but the rectangle is the panel's, the widget copied last.
    std::unique_ptr<CWidgetButton> held(clipboard.GetWidgetButton(&config.document, config.tv));
    EXPECT_NE(held, nullptr);
    clipboard.SetWidgetButton(config.source);
    // Copying the button again makes it the last copied widget, so at zoom 2 the rectangle is back
    // to 60 by 40.
    EXPECT_EQ(clipboard.GetWidgetRect(), (CRect{0, 0, 60, 40}));

    // At half size a one-pixel widget shows no pixels: the model size stands in.
    ASSERT_TRUE(config.document.SetZoomFactor(0.5f));
    // At zoom 0.5 the 1 by 1 size would scale below one pixel, hence the model size of 1 by 1 in
    // the check.
    config.target->SetDimension(1, 1);
    clipboard.SetWidgetButton(config.target);
    EXPECT_EQ(clipboard.GetWidgetRect(), (CRect{0, 0, 1, 1}));
}

// ---- Bitmaps ----

TEST_F(Clipboard, PastedBitmapsArePooledInTheTargetAfterTheSourceClosed) {
    auto from = std::make_unique<LinkedConfiguration>(app);
    // Red shows in state 0 and blue in state 1. State 2 gets no picture, so the paste should leave
    // it at -1.
    ShowPicture(from->source, 0, from->document, Picture("red.bmp", RedPicture));
    ShowPicture(from->source, 1, from->document, Picture("blue.bmp", BluePicture));
    from->source->SetDimension(40, 30); // larger than its picture
    from->source->SetColor(1, MakeColor(4, 5, 6));
    from->source->SetColorText(3, MakeColor(7, 8, 9));
    // Taken before the source closes. Index 1 is treated as blue, the second picture pooled in
    // this document.
    const std::uint32_t blueChecksum = from->document.GetBitmap(1)->GetChecksum();
    LinkedConfiguration to(app);
    // The same picture, stored at another depth, is already in the target.
    const int existing = to.document.SetBitmap(Picture("red8.bmp", RedPicture, 8));

    clipboard.SetWidgetButton(from->source);
    from.reset();
    // The held picture outlives the source document. It is the state 0 red picture, hence its
    // dimension.
    ASSERT_NE(clipboard.GetWidgetBitmap(), nullptr);
    EXPECT_EQ(clipboard.GetWidgetBitmap()->GetDimension(), CDimension(2, 3));

    std::unique_ptr<CWidgetButton> copy(clipboard.GetWidgetButton(&to.document, to.tv));
    EXPECT_EQ(copy->GetDocument(), &to.document);
    // Red lands on the target's existing entry, and that entry's reference count goes from 1 to 2.
    EXPECT_EQ(copy->GetBitmap(0), existing);
    EXPECT_EQ(to.document.GetBitmap(existing)->GetRef(), 2);
    const int pressed = copy->GetBitmap(1);
    ASSERT_NE(to.document.GetBitmap(pressed), nullptr);
    // Blue had no match in the target, so it gets a new entry whose checksum matches the source's.
    EXPECT_NE(pressed, existing);
    EXPECT_EQ(to.document.GetBitmap(pressed)->GetChecksum(), blueChecksum);
    EXPECT_EQ(copy->GetBitmap(2), -1);
    // SetDimension(40, 30) on the source appears as CDimension(30, 40), the same order the picture
    // dimensions use.
    EXPECT_EQ(copy->GetDimension(), CDimension(30, 40));
    EXPECT_EQ(copy->GetColor(1), MakeColor(4, 5, 6));
    EXPECT_EQ(copy->GetColorText(3), MakeColor(7, 8, 9));

    // The copy gives its pictures back when it goes.
    copy.reset();
    // Destroying the copy gives back one reference to red and removes blue, which only the copy
    // used.
    EXPECT_EQ(to.document.GetBitmap(existing)->GetRef(), 1);
    EXPECT_EQ(to.document.GetBitmap(pressed), nullptr);
}

// ---- Groups, pages and devices ----

namespace {

// A page of a source document: a button with a picture and actions, a panel, a status field,
// and a group of a panel and a button.
class ClipboardPages : public Clipboard {
protected:
    // Page order after Fill: source (0), navigation panel (1), status field (2), grouped button
    // (3), grouped panel (4). Red is shown twice, so the pool should hold it once with two
    // references.
    void Fill(LinkedConfiguration& config) {
        CFolderPage* page = config.menu;
        page->SetMaxSizeKB(64);
        CWidgetButton* button = config.source;
        ShowPicture(button, 0, config.document, Picture("red.bmp", RedPicture));
        button->AddAction(NewIRCode(CActionIRCode::IRDatabase, CodeSet(5, 6, 7), 12));
        button->AddAction(NewBeep(300));
        button->SetPosition(4, 8);

        auto* panel = new CWidgetPanel;
        panel->SetWidgetType(CWidget::TypePanel);
        panel->SetPanelType(CWidgetPanel::Navigation);
        panel->SetLabel("Nav");
        panel->SetColor(MakeColor(1, 1, 1));
        panel->SetColorText(MakeColor(2, 2, 2));
        page->AddWidget(panel);
        const int blue = config.document.SetBitmap(Picture("blue.bmp", BluePicture));
        panel->SetBitmap(blue, config.document.GetBitmapDimension(blue));

        auto* field = new CWidgetStatusField;
        field->SetWidgetType(CWidget::TypeStatusField);
        field->SetStatusFieldType(CWidgetStatusField::BatteryLevel);
        field->SetLabel("Battery");
        page->AddWidget(field);
        ShowPicture(field, 3, config.document, Picture("red.bmp", RedPicture));

        // This jump is the only alias on the page. It decides whether a paste of the page keeps
        // links, depending on the target document.
        CWidgetButton* grouped = config.build.AddButton(page, "Grouped");
        grouped->AddAction(CModelBuilder::Jump(config.tv, config.guide));
        auto* groupedPanel = new CWidgetPanel;
        groupedPanel->SetWidgetType(CWidget::TypePanel);
        groupedPanel->SetLabel("Caption");
        page->AddWidget(groupedPanel);
        auto* frame = new CWidgetFrame;
        frame->SetWidgetType(CWidget::TypeFrame);
        // Frame order is panel then button, the opposite of page order. Checks can then tell that
        // a paste keeps the frame's own order.
        for (CWidget* member :
             {static_cast<CWidget*>(groupedPanel), static_cast<CWidget*>(grouped)}) {
            member->SetGrouped(CWidget::GroupMember);
            frame->AddWidget(member);
        }
        page->AddWidgetFrame(frame);
    }

    // The page's content as Fill made it, now in the target document.
    void ExpectFilledPage(const CFolderPage* page, CModelDocument& target) {
        // An ASSERT failure returns from this helper only, and the calling test continues.
        ASSERT_EQ(page->GetNrOfWidgets(), 5);
        std::vector<std::string> kinds;
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            kinds.push_back(page->GetWidget(w)->GetClassName());
            EXPECT_EQ(page->GetWidget(w)->GetDocument(), &target);
            EXPECT_EQ(page->GetWidget(w)->GetParentFolder(), page);
        }
        EXPECT_EQ(kinds,
                  (std::vector<std::string>{"CWidgetButton", "CWidgetPanel", "CWidgetStatusField",
                                            "CWidgetButton", "CWidgetPanel"}));
        EXPECT_EQ(page->GetMaxSizeKB(), 64);
        // The widget limit is not set by Fill, so the page is expected to carry the CPageLimits
        // value.
        EXPECT_EQ(page->GetMaxNrOfWidgets(), CPageLimits::MaxWidgetsPerPage);

        auto* button = static_cast<CWidgetButton*>(page->GetWidget(0));
        EXPECT_EQ(button->GetLabel(), "Source");
        EXPECT_EQ(button->GetPosition(), (CPoint{4, 8}));
        EXPECT_EQ(target.GetBitmapDimension(button->GetBitmap(0)), CDimension(2, 3));
        EXPECT_EQ(ActionTypes(button->GetActionSet()),
                  (std::vector<int>{CAction::TypeIRCode, CAction::TypeBeep}));

        auto* panel = static_cast<CWidgetPanel*>(page->GetWidget(1));
        EXPECT_EQ(panel->GetPanelType(), CWidgetPanel::Navigation);
        EXPECT_EQ(panel->GetLabel(), "Nav");
        EXPECT_EQ(panel->GetColor(), MakeColor(1, 1, 1));
        EXPECT_EQ(panel->GetColorText(), MakeColor(2, 2, 2));
        EXPECT_EQ(target.GetBitmapDimension(panel->GetBitmap()), CDimension(3, 2));

        auto* field = static_cast<CWidgetStatusField*>(page->GetWidget(2));
        EXPECT_EQ(field->GetStatusFieldType(), CWidgetStatusField::BatteryLevel);
        EXPECT_EQ(field->GetLabel(), "Battery");
        EXPECT_EQ(field->GetBitmap(3), button->GetBitmap(0)); // one picture, pooled once
        // Two widgets share the single pooled red entry, so its reference count is 2.
        EXPECT_EQ(target.GetBitmap(field->GetBitmap(3))->GetRef(), 2);

        // The group is rebuilt over the copies, in member order.
        ASSERT_EQ(page->GetNrOfWidgetFrames(), 1);
        const CWidgetFrame* frame = page->GetWidgetFrame(0);
        ASSERT_EQ(frame->GetNrOfWidgets(), 2);
        // Frame member 0 is the copied panel at index 4, and member 1 is the copied button at
        // index 3. FindIndex maps a grouped widget to its frame.
        EXPECT_EQ(frame->GetWidget(0), page->GetWidget(4));
        EXPECT_EQ(frame->GetWidget(1), page->GetWidget(3));
        EXPECT_EQ(page->FindIndex(page->GetWidget(3)), frame);
    }
};

} // namespace

TEST_F(ClipboardPages, PageArrivesWholeInAnotherDocument) {
    auto from = std::make_unique<LinkedConfiguration>(app);
    Fill(*from);
    clipboard.SetFolderPage(from->menu);
    // True because of the grouped button's jump.
    EXPECT_TRUE(clipboard.IsLinked());
    from.reset();

    LinkedConfiguration to(app);
    // The caller owns the returned page until AddFolder hands it to the target TV.
    CFolderPage* copy = clipboard.GetFolderPage(&to.document, to.tv);
    ASSERT_NE(copy, nullptr);
    to.tv->AddFolder(copy);
    EXPECT_EQ(copy->GetFolderName(), "Menu");
    EXPECT_EQ(copy->GetFolderType(), CFolder::TypePage);
    ExpectFilledPage(copy, to.document);
    // The jump of the grouped button stayed behind.
    auto* grouped = static_cast<CWidgetButton*>(copy->GetWidget(3));
    EXPECT_EQ(grouped->GetNrOfActions(), 0);
    EXPECT_EQ(to.Counts(), LinkCounts{});
}

TEST_F(ClipboardPages, DeviceArrivesWholeAndTakesItsKeysThroughPasteHardkeys) {
    auto from = std::make_unique<LinkedConfiguration>(app);
    Fill(*from);
    CFolderDevice* tv = from->tv;
    // The GID and function-id values only need to survive the round trip. The checks below compare
    // them as given.
    tv->SetGID(0x416);
    tv->SetFunctionID(CFunctionID(44));
    tv->SetDeviceTemplate(true);
    tv->SetWatchDevice(true);
    tv->SetDimension(CDimension(320, 240));
    tv->AddAction(NewIRCode(CActionIRCode::IRDatabase, CodeSet(5, 6, 7), 12));
    tv->AddAction(NewDelay(1.0f));
    CHardkey* firm1 = KeyById(tv, Firm1KeyId);
    firm1->SetHardkeyLabel("Guide");
    firm1->SetGID(0x419);
    firm1->AddAction(NewBeep(500));
    // A jump on a key. Pasted into another document it should be dropped, while the beep and IR
    // code keep their order.
    firm1->AddAction(CModelBuilder::Jump(tv, from->guide));
    firm1->AddAction(NewIRCode(CActionIRCode::IRDatabase, CodeSet(5, 6, 7), 12));
    clipboard.SetFolderDevice(tv);
    from.reset();

    CDocVorn to(app);
    // The pasted device has no keys yet. It gets its 18 keys once added to a document, so
    // PasteHardkeys must follow AddFolder.
    CFolderDevice* copy = clipboard.GetFolderDevice(&to);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNrOfHardkeys(), 0);
    to.AddFolder(copy);
    ASSERT_EQ(copy->GetNrOfHardkeys(), 18);
    clipboard.PasteHardkeys(copy, &to);

    EXPECT_EQ(copy->GetFolderName(), "TV");
    EXPECT_EQ(copy->GetGID(), 0x416);
    EXPECT_EQ(copy->GetFunctionID().GetFunctionId(), 44);
    EXPECT_TRUE(copy->IsDeviceTemplate());
    EXPECT_TRUE(copy->GetWatchDevice());
    EXPECT_EQ(copy->GetDimension(), CDimension(320, 240));
    EXPECT_EQ(copy->GetExtendedData().GetCodeSetId().GetCodeSetId(), 7);
    // Its own database codes stay: the copy has the source's IR code set.
    ASSERT_EQ(ActionTypes(copy->GetActionSet()),
              (std::vector<int>{CAction::TypeIRCode, CAction::TypeDelay}));
    EXPECT_EQ(static_cast<CActionIRCode*>(copy->GetAction(0))->GetIRCodeType(),
              CActionIRCode::IRDatabase);

    // Both pages come along: menu as folder 0 and guide as folder 1.
    ASSERT_EQ(copy->GetNrOfFolders(), 2);
    EXPECT_EQ(copy->GetFolder(1)->GetFolderName(), "Guide");
    auto* menu = static_cast<CFolderPage*>(copy->GetFolder(0));
    EXPECT_EQ(menu->GetParentFolder(), copy);
    ExpectFilledPage(menu, to);
    auto* button = static_cast<CWidgetButton*>(menu->GetWidget(0));
    EXPECT_EQ(static_cast<CActionIRCode*>(button->GetAction(0))->GetIRCodeType(),
              CActionIRCode::IRDatabase);

    CHardkey* key = KeyById(copy, Firm1KeyId);
    EXPECT_EQ(key->GetHardkeyLabel(), "Guide");
    EXPECT_EQ(key->GetGID(), 0x419);
    EXPECT_EQ(ActionTypes(key->GetActionSet()),
              (std::vector<int>{CAction::TypeBeep, CAction::TypeIRCode}));
    EXPECT_EQ(key->GetAction(0)->GetDocument(), &to);
    // Nothing in the target points at the pasted device, because every alias was dropped.
    EXPECT_EQ(copy->IsLinked(), 0);
}

TEST_F(ClipboardPages, PastedKeysReplaceTheKeysActions) {
    LinkedConfiguration config(app);
    CHardkey* mute = KeyById(config.tv, MuteKeyId);
    mute->AddAction(CModelBuilder::Jump(config.tv, config.guide));
    mute->AddAction(NewBeep(1));
    // CopyHardkeys takes the keys' actions from TV without changing the held button or device.
    clipboard.CopyHardkeys(config.tv);
    CFolderDevice* other = config.build.AddDevice("Amp");
    KeyById(other, MuteKeyId)->AddAction(NewDelay(2.0f));
    const int guideLinks = config.guide->IsLinked();

    // Pasting keys replaces Mute's delay on the Amp device with the copied jump and beep. The jump
    // stays because it is the same document.
    clipboard.PasteHardkeys(other, &config.document);
    EXPECT_EQ(ActionTypes(KeyById(other, MuteKeyId)->GetActionSet()),
              (std::vector<int>{CAction::TypeAlias, CAction::TypeBeep}));
    EXPECT_EQ(config.guide->IsLinked(), guideLinks + 1);
    clipboard.PasteHardkeys(other, &config.document); // the earlier paste's jump goes
    // The second paste replaces the first paste's jump instead of adding to it, so guide's count
    // stays one above the start.
    EXPECT_EQ(config.guide->IsLinked(), guideLinks + 1);
}

// In the same document, aliases pointing into the copied page keep pointing at the
// originals; the counts come back exactly when the copy goes.
TEST_F(ClipboardPages, SameDocumentPageCopyCountsOnTheOriginalsExactly) {
    LinkedConfiguration config(app);
    CWidgetButton* first = config.target;
    CWidgetButton* second = config.build.AddButton(config.guide, "Second");
    first->AddAction(CModelBuilder::Jump(config.tv, config.guide));
    second->AddAction(CModelBuilder::ButtonLink(config.tv, config.guide, first));
    const LinkCounts before = config.Counts();
    // Two aliases on TV and on guide, and one button link on first: {2, 2, 1, 0}.
    ASSERT_EQ(before, (LinkCounts{2, 2, 1, 0}));

    clipboard.SetFolderPage(config.guide);
    CFolderPage* copy = clipboard.GetFolderPage(&config.document, config.tv);
    config.tv->AddFolder(copy);
    // The copy carries both aliases again, so every count doubles to {4, 4, 2, 0}.
    EXPECT_EQ(config.Counts(), (LinkCounts{4, 4, 2, 0}));
    auto* copiedSecond = static_cast<CWidgetButton*>(copy->GetWidget(1));
    // The copied link still names the original first button, not its copy in the pasted page.
    EXPECT_EQ(static_cast<CActionAlias*>(copiedSecond->GetAction(0))->GetWidgetButton(), first);
    EXPECT_EQ(copy->IsLinked(), 0);

    // RemoveFolder leaves the page to the caller here, hence the delete that gives the counts
    // back.
    config.tv->RemoveFolder(config.tv->GetNrOfFolders() - 1);
    delete copy;
    EXPECT_EQ(config.Counts(), before);
}

// A cut: the device is copied, its links cleared and the device deleted. Pasted back into
// the same document, aliases into the deleted device are gone; others still count.
TEST_F(ClipboardPages, PasteAfterCutLeavesOutAliasesIntoTheDeletedObjects) {
    LinkedConfiguration config(app);
    CFolderDevice* amp = config.build.AddDevice("Amp");
    CFolderPage* ampPage = config.build.AddPage(amp, "Amp page");
    // Two jumps: one into TV, which is about to be deleted, and one into Amp, which stays.
    config.source->AddAction(CModelBuilder::Jump(config.tv, config.guide));
    config.source->AddAction(CModelBuilder::Jump(amp, ampPage));
    // TV's own device link points at itself, so it too points into the deleted object.
    config.tv->AddAction(CModelBuilder::DeviceLink(config.tv));
    clipboard.SetFolderDevice(config.tv);
    config.tv->ClearLinks();
    config.document.RemoveFolder(config.document.GetFolderSet().GetFolderIndex(config.tv));
    ASSERT_EQ(ampPage->IsLinked(), 0); // the deleted button's jump went with it

    CFolderDevice* copy = clipboard.GetFolderDevice(&config.document);
    config.document.AddFolder(copy);
    clipboard.PasteHardkeys(copy, &config.document);
    // TV's self link is gone, because its target was deleted.
    EXPECT_EQ(copy->GetNrOfActions(), 0);
    auto* button =
        static_cast<CWidgetButton*>(static_cast<CFolderPage*>(copy->GetFolder(0))->GetWidget(0));
    ASSERT_EQ(button->GetNrOfActions(), 1);
    // Only the jump into Amp survives and counts again on the Amp page and device.
    EXPECT_EQ(static_cast<CActionAlias*>(button->GetAction(0))->GetFolderPage(), ampPage);
    EXPECT_EQ(ampPage->IsLinked(), 1);
    EXPECT_EQ(amp->IsLinked(), 1);
}

TEST_F(ClipboardPages, GroupPasteMakesNewMembersInOrder) {
    LinkedConfiguration config(app);
    Fill(config);
    const CWidgetFrame* original = config.menu->GetWidgetFrame(0);
    // The original frame stays on the page. The paste must build new members for it.
    clipboard.SetWidgetFrame(original);
    const int guideLinks = config.guide->IsLinked();

    CWidgetFrame* frame = clipboard.GetWidgetFrame(&config.document, config.tv);
    ASSERT_EQ(frame->GetNrOfWidgets(), 2);
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        CWidget* member = frame->GetWidget(m);
        EXPECT_NE(member, original->GetWidget(m));
        EXPECT_EQ(member->IsGrouped(), CWidget::GroupMember);
        // Members go onto the page before the frame, in frame order.
        config.menu->AddWidget(member);
    }
    config.menu->AddWidgetFrame(frame);
    EXPECT_EQ(static_cast<CWidgetPanel*>(frame->GetWidget(0))->GetLabel(), "Caption");
    EXPECT_EQ(static_cast<CWidgetButton*>(frame->GetWidget(1))->GetLabel(), "Grouped");
    // The member's jump is kept within the document.
    EXPECT_EQ(config.guide->IsLinked(), guideLinks + 1);
}

// A multiple selection travels as a page-shaped holder: the widgets in their page's order,
// a group only when all its members come along.
TEST_F(ClipboardPages, SeveralObjectsArriveInPageOrderWithWholeGroupsOnly) {
    auto from = std::make_unique<LinkedConfiguration>(app);
    Fill(*from);
    const CFolderPage* page = from->menu;
    // The group's panel without the group's button.
    clipboard.SetSeveralObjects({page->GetWidget(4), page->GetWidget(0), page->GetWidget(2)});
    // The group's panel comes without its button, so no group travels.
    EXPECT_FALSE(clipboard.SeveralObjectsHoldGroups());
    from.reset();

    LinkedConfiguration to(app);
    // Selection order 4, 0, 2 arrives in page order 0, 2, 4: button, status field, panel.
    std::unique_ptr<CFolderPage> held(clipboard.GetSeveralObjects(&to.document, to.tv));
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->GetNrOfWidgets(), 3);
    EXPECT_EQ(held->GetNrOfWidgetFrames(), 0);
    std::vector<std::string> kinds;
    for (int w = 0; w < held->GetNrOfWidgets(); ++w) {
        kinds.push_back(held->GetWidget(w)->GetClassName());
        EXPECT_EQ(held->GetWidget(w)->GetDocument(), &to.document);
    }
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"CWidgetButton", "CWidgetStatusField", "CWidgetPanel"}));
    auto* button = static_cast<CWidgetButton*>(held->GetWidget(0));
    EXPECT_EQ(to.document.GetBitmapDimension(button->GetBitmap(0)), CDimension(2, 3));
    // The panel left its group behind and is a single widget again.
    EXPECT_EQ(held->GetWidget(2)->IsGrouped(), CWidget::GroupSingle);
}

TEST_F(ClipboardPages, SeveralObjectsKeepTheirGroupsAndLinksInTheirDocument) {
    LinkedConfiguration config(app);
    Fill(config);
    const CFolderPage* page = config.menu;
    // Widgets 3 and 4 are the whole group, so the frame comes along.
    clipboard.SetSeveralObjects({page->GetWidget(0), page->GetWidget(3), page->GetWidget(4)});
    EXPECT_TRUE(clipboard.SeveralObjectsHoldGroups());
    const int guideLinks = config.guide->IsLinked();

    std::unique_ptr<CFolderPage> held(clipboard.GetSeveralObjects(&config.document, config.tv));
    ASSERT_EQ(held->GetNrOfWidgets(), 3);
    ASSERT_EQ(held->GetNrOfWidgetFrames(), 1);
    const CWidgetFrame* frame = held->GetWidgetFrame(0);
    ASSERT_EQ(frame->GetNrOfWidgets(), 2);
    // The frame keeps its own order: panel (held 2), then button (held 1).
    EXPECT_EQ(frame->GetWidget(0), held->GetWidget(2));
    EXPECT_EQ(frame->GetWidget(1), held->GetWidget(1));
    EXPECT_EQ(held->GetWidget(1)->IsGrouped(), CWidget::GroupMember);
    // The grouped button's jump counts while its copy exists.
    EXPECT_EQ(config.guide->IsLinked(), guideLinks + 1);
    held.reset();
    EXPECT_EQ(config.guide->IsLinked(), guideLinks);
}

// The new-configuration path copies the template's System device with its keys.
TEST_F(ClipboardPages, NewConfigurationTakesTheTemplatesSystemDevice) {
    // A template document with a System device, one page, a labelled key and a beep on Mute.
    CDocVorn templateDocument(app);
    CModelBuilder build(templateDocument);
    CFolderDevice* system = build.AddDevice("System", CFolder::TypeSystemDevice);
    build.AddPage(system, "Setup");
    KeyById(system, Firm1KeyId)->SetHardkeyLabel("Setup");
    KeyById(system, MuteKeyId)->AddAction(NewBeep(800));
    // The app needs both the clipboard and the template before a new configuration is requested.
    // They are cleared at the end because both outlive nothing past this test.
    app.SetClipboard(&clipboard);
    app.SetTemplateDocument(&templateDocument);
    app.RequestNewConfiguration(true);

    CDocVorn document(app);
    // OnNewDocument takes the template's System device as folder 0, together with its page and its
    // 18 keys.
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_GE(document.GetNrOfFolders(), 1);
    CFolder* copy = document.GetFolder(0);
    EXPECT_NE(copy, system);
    EXPECT_EQ(copy->GetFolderType(), CFolder::TypeSystemDevice);
    EXPECT_EQ(copy->GetNrOfFolders(), 1);
    ASSERT_EQ(copy->GetNrOfHardkeys(), 18);
    // The key label and the Mute beep came across with the keys.
    EXPECT_EQ(KeyById(copy, Firm1KeyId)->GetHardkeyLabel(), "Setup");
    EXPECT_EQ(ActionTypes(KeyById(copy, MuteKeyId)->GetActionSet()),
              std::vector<int>{CAction::TypeBeep});
    app.SetClipboard(nullptr);
    app.SetTemplateDocument(nullptr);
}

// Copy a button and a device, start a new configuration, insert a system button: the user's
// copies are what a paste gives, not the template's System device or its system button.
TEST_F(ClipboardPages, NewConfigurationAndSystemItemsLeaveTheUsersCopies) {
    CDocVorn templateDocument(app);
    // The template's system page gives InsertSystemButtons something to insert below.
    CSystemPageTemplate::Build(templateDocument);
    templateDocument.LabelSystemPage();
    app.SetClipboard(&clipboard);
    app.SetTemplateDocument(&templateDocument);
    LinkedConfiguration config(app);
    // A device and a button copied from the user's configuration, with the type set to Button.
    clipboard.SetFolderDevice(config.tv);
    clipboard.SetWidgetButton(config.source);
    ASSERT_TRUE(clipboard.SetClipboardType(CClipboard::Button));

    app.RequestNewConfiguration(true);
    CDocVorn document(app);
    ASSERT_TRUE(document.OnNewDocument());
    // Creating the new configuration and inserting a settings button both use the template. The
    // checks below show they leave the held copies and the clipboard state untouched.
    ASSERT_TRUE(document.InsertSystemButtons(CWidgetButton::Settings, false));

    EXPECT_EQ(clipboard.GetClipboardType(), CClipboard::Button);
    EXPECT_EQ(clipboard.GetDocBase(), &config.document);
    // Pasted with no target device; the held button still comes back with its label.
    std::unique_ptr<CWidgetButton> button(clipboard.GetWidgetButton(&document, nullptr));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), "Source");
    std::unique_ptr<CFolderDevice> device(clipboard.GetFolderDevice(&document));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetFolderName(), "TV");
    app.SetClipboard(nullptr);
    app.SetTemplateDocument(nullptr);
}
