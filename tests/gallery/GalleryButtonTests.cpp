/*
 * Round-trips a button through the gallery database, checking what comes back in another document,
 * and checks the default button and deletion. The fixture builds one button carrying every kind of
 * data the gallery stores, and owns it through m_owned. Each test writes the button with
 * AddNewButtonToGalleryDB and reads it into m_target with ReadButton or GetDefaultButton, then
 * compares the two. Describe turns a button's actions into strings, so the whole action list
 * compares as one vector. Every test runs once per database server.
 */
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "GalleryFixture.h"
#include "ModelDocument.h"
#include "ProductRecord.h"
#include "TestActions.h"
#include "WidgetButton.h"

#include <memory>

namespace {

// What a test compares of an action: its kind and the fields the gallery keeps.
std::string Describe(const CAction* action) {
    // Each action is matched by its dynamic type, IR code first. A kind with no branch here, such
    // as the alias, describes as "other", so an alias that came back would appear in the compared
    // list.
    if (const auto* ir = dynamic_cast<const CActionIRCode*>(action)) {
        // Durations print as count/type: SetDuraration(3) with SetDurationType(1) gives "duration
        // 3/1".
        std::string text = "ir type " + std::to_string(ir->GetIRCodeType()) + " duration " +
                           std::to_string(ir->GetDuration()) + "/" +
                           std::to_string(ir->GetDurationType()) + " bytes";
        // Bytes print as unsigned decimals, so 0xFF reads as 255, and an empty code leaves the
        // text ending in "bytes".
        for (const std::uint8_t byte : ir->GetCode().GetElements())
            text += " " + std::to_string(byte);
        return text;
    }
    if (const auto* beep = dynamic_cast<const CActionBeep*>(action))
        return "beep " + std::to_string(beep->GetDuration()) + " " +
               std::to_string(beep->GetFrequency()) + " " + std::to_string(beep->GetVolume());
    if (const auto* delay = dynamic_cast<const CActionDelay*>(action))
        return "delay " + std::to_string(delay->GetDelay());
    return "other";
}

std::vector<std::string> Describe(const CWidgetButton& button) {
    std::vector<std::string> lines;
    // Actions are listed in index order, so the comparison also checks that their order is kept.
    for (int i = 0; i < button.GetNrOfActions(); ++i)
        lines.push_back(Describe(button.GetAction(i)));
    return lines;
}

} // namespace

class GalleryButtons : public CGalleryTest {
protected:
    // A button of every look the gallery keeps, two pictures, and one action of each kind
    // it stores, a jump among them that it does not.
    CWidgetButton* MakeButton() {
        // m_owned takes the button at once, so a second call deletes the previous one. The
        // returned pointer is valid only until then or the end of the test.
        auto* button = new CWidgetButton;
        m_owned.reset(button);
        button->SetDocument(&m_source);
        button->SetWidgetType(CWidget::TypeButton);
        button->SetLabel("O'Brien's \"TV\" \xE9");
        button->SetFontSize(12);
        button->SetGID(7);
        button->SetFunctionID(CFunctionID(3));
        const int released = m_source.SetBitmap(Picture("released.bmp", 200, 10, 10, 4, 3));
        const int pressed = m_source.SetBitmap(Picture("pressed.bmp", 10, 200, 10, 4, 3));
        // Only states 0 and 1 get pictures. The other states have none, and the test expects them
        // to still have none after the round trip.
        button->SetBitmap(0, released, m_source.GetBitmapDimension(released));
        button->SetBitmap(1, pressed, m_source.GetBitmapDimension(pressed));
        button->SetDimension(40, 30);
        for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
            // Each state gets its own colours (state 1 gets MakeColor(1, 2, 254)), so a mix-up
            // between states shows in the comparison.
            button->SetColor(state, MakeColor(state, 2 * state, 255 - state));
            button->SetColorText(state, MakeColor(255, state, 7));
        }
        auto* learned = static_cast<CActionIRCode*>(CTestActions::IRCode(2, "Learned"));
        CCode code;
        for (const std::uint8_t byte : {0x00, 0xFF, 0x10, 0x80, 0x10, 0x01})
            code.AddCodeElement(byte);
        learned->SetCode(code);
        button->AddAction(learned);
        auto* database = static_cast<CActionIRCode*>(CTestActions::IRCode(0, "Power", 5));
        database->SetDuraration(3);
        database->SetDurationType(1);
        button->AddAction(database);
        button->AddAction(CTestActions::Beep(15, 440, 100));
        // The alias sits between the beep and the delay, so the expected list showing the beep
        // directly before the delay confirms it is dropped.
        auto* alias = new CAction;
        alias->SetActionType(CAction::TypeAlias);
        button->AddAction(alias);
        button->AddAction(CTestActions::Delay(0.5f));
        return button;
    }

    CModelDocument m_source;
    CModelDocument m_target;
    std::unique_ptr<CWidgetButton> m_owned;
};

// A button written into the gallery and read back into another document has its look, its
// pictures and its actions in order, the learned code byte for byte; the jump is left out.
TEST_P(GalleryButtons, AButtonComesBackWithItsLookPicturesAndActions) {
    const CWidgetButton& source = *MakeButton();
    const std::int32_t category =
        m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Buttons, "Remote's keys");
    const std::int32_t id = m_gallery->AddNewButtonToGalleryDB(source, category);
    ASSERT_NE(id, -1) << m_gallery->GetLastError();
    EXPECT_EQ(m_gallery->GetButtons(category).size(), 1u);

    // This read uses the same document type and, by default, includes actions. The button is
    // placed in m_target, so its pictures must be looked up there.
    std::unique_ptr<CWidgetButton> read(
        m_gallery->ReadButton(id, m_target, CProductRecord::ZT4700DocType));
    ASSERT_TRUE(read) << m_gallery->GetLastError();
    EXPECT_EQ(read->GetDocument(), &m_target);
    EXPECT_EQ(read->GetButtonType(), CWidgetButton::UserButton);
    EXPECT_EQ(read->GetWidgetType(), CWidget::TypeButton);
    EXPECT_EQ(read->GetLabel(), source.GetLabel());
    EXPECT_EQ(read->GetFontSize(), 12);
    EXPECT_EQ(read->GetGID(), 7);
    EXPECT_EQ(read->GetFunctionID().GetFunctionId(), 3);
    EXPECT_EQ(read->GetDimension(), source.GetDimension());
    for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(read->GetColor(state), source.GetColor(state));
        EXPECT_EQ(read->GetColorText(state), source.GetColorText(state));
        // Pictures are compared by checksum, each through its own document, because the bitmap
        // indices in m_source and m_target need not match.
        const CCeBitmap* want = m_source.GetBitmap(source.GetBitmap(state));
        const CCeBitmap* got = m_target.GetBitmap(read->GetBitmap(state));
        ASSERT_EQ(want == nullptr, got == nullptr);
        if (want) {
            EXPECT_EQ(got->GetChecksum(), want->GetChecksum());
        }
    }
    EXPECT_EQ(Describe(*read),
              (std::vector<std::string>{"ir type 2 duration 0/0 bytes 0 255 16 128 16 1",
                                        "ir type 0 duration 3/1 bytes",
                                        "beep 15.000000 440 100.000000", "delay 0.500000"}));

    // Without its actions, and in a document of another model (no button type).
    std::unique_ptr<CWidgetButton> bare(m_gallery->ReadButton(id, m_target, 3, false));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetNrOfActions(), 0);
    EXPECT_EQ(bare->GetButtonType(), -1);
    // A button stored without its actions has none.
    const std::int32_t plain = m_gallery->AddNewButtonToGalleryDB(source, category, false);
    std::unique_ptr<CWidgetButton> noActions(
        m_gallery->ReadButton(plain, m_target, CProductRecord::ZT4700DocType));
    ASSERT_TRUE(noActions);
    EXPECT_EQ(noActions->GetNrOfActions(), 0);
}

// The default button is none at first, then the chosen one; deleting it (after the
// question) takes its actions, code bytes and pictures along and leaves no default.
TEST_P(GalleryButtons, TheDefaultButtonAndDeletingAButton) {
    EXPECT_EQ(m_gallery->GetDefaultButton(m_target, CProductRecord::ZT4700DocType), nullptr);
    const std::int32_t category = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Buttons, "A");
    // The snapshot is taken after the category exists but before the button does, so deleting the
    // button must bring the tables back to just the category.
    const std::string empty = Rows();
    const std::int32_t id = m_gallery->AddNewButtonToGalleryDB(*MakeButton(), category);
    ASSERT_NE(id, -1);
    ASSERT_TRUE(m_gallery->SetDefaultButton(id));
    std::unique_ptr<CWidgetButton> byDefault(
        m_gallery->GetDefaultButton(m_target, CProductRecord::ZT4700DocType));
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->GetLabel(), m_owned->GetLabel());
    // The count is four, not five, because the alias is not stored.
    EXPECT_EQ(byDefault->GetNrOfActions(), 4);
    // There are two files, one for each of the button's pictures.
    EXPECT_EQ(BitmapFiles().size(), 2u);

    // Answering No makes the delete return false and leaves the default button in place.
    m_prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(m_gallery->DeleteButtonFromGalleryDB(id));
    EXPECT_EQ(m_prompt.LastText(), "Are you sure to delete this button");
    EXPECT_EQ(m_gallery->GetDefaultButtonID(), id);

    // This time the deletion goes through, and the default identifier falls back to -1.
    EXPECT_TRUE(m_gallery->DeleteButtonFromGalleryDB(id));
    EXPECT_EQ(m_gallery->GetDefaultButtonID(), -1);
    EXPECT_EQ(m_gallery->GetDefaultButton(m_target, CProductRecord::ZT4700DocType), nullptr);
    EXPECT_EQ(Rows(), empty);
    EXPECT_TRUE(BitmapFiles().empty());
}

// Each test runs once for every server from Servers(), and ServerName names each run.
INSTANTIATE_TEST_SUITE_P(Servers, GalleryButtons, testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);
