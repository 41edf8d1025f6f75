/*
 * Tests the import of binary CCF files into the ZCF format. CCcfTestWriter builds files from
 * records (icons, devices, pages, items, frames, keys) and encodes them. Everything() uses each
 * element kind, while Small() gives a valid base that the damage table breaks one fault at a time.
 * The CcfImport fixture converts through ConvertCCFToZCF, loads the result with CFactoryVorn and
 * checks folders, widgets, actions and links; ZIR_CCF2XML_V_2_0 is checked for the XML it writes.
 * Failures must give a message naming the fault, create no output file, and leave an earlier file
 * and the DATA folder untouched.
 */
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "CcfImport.h"
#include "CcfLibrary.h"
#include "CcfTestWriter.h"
#include "CeBitmap.h"
#include "Compression.h"
#include "DocVorn.h"
#include "Factory.h"
#include "FactoryVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "RisLibrary.h"
#include "ScriptedPrompt.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Writer = CCcfTestWriter;
using Action = CCcfTestWriter::Action;
using Item = CCcfTestWriter::Item;

// RC5 system 5 command 12, and a raw code.
const std::string Rc5Text = "5000 0073 0000 0001 0005 000c";
const std::string RawText = "0000 0073 0000 0001 0010 0020";

// Hard-key slots of the standard keys in every device (Firm1, Volume +).
constexpr int Firm1Slot = 3;
constexpr int VolumeUpSlot = 5;

// Maps a grey level 0..15 to an RGB grey by multiplying by 17: 0 gives 0, 15 gives 255, and 2
// gives 34, matching "<RGB>34 34 34</RGB>" in the XML test.
ColorRef Grey(int level) {
    const auto value = static_cast<std::uint8_t>(level * 17);
    return MakeColor(value, value, value);
}

// Levels are the icon's pixels row by row. For the 3 × 2 icon, index 5 is pixel (2, 1).
// transparent names the level drawn see-through, or NoByte for none.
Writer::Icon MakeIcon(std::uint8_t width, std::uint8_t height, std::vector<std::uint8_t> levels,
                      std::uint8_t transparent = Writer::NoByte) {
    Writer::Icon icon;
    icon.width = width;
    icon.height = height;
    icon.levels = std::move(levels);
    icon.transparent = transparent;
    return icon;
}

// Role picks the device's kind. Everything() uses 3 for the system device, 2 for home, 1 for a
// template and 0 for ordinary devices.
Writer::Device MakeDevice(std::uint8_t role, const std::string& name,
                          std::vector<Action> actions = {}) {
    Writer::Device device;
    device.role = role;
    device.name = name;
    device.actions = std::move(actions);
    return device;
}

// Every kind of element the format knows. Devices: 0 System (pages 0-2), 1 Home (page 3,
// channel 3, a beep), 2 TV (pages 4 and 5, the second hidden; a database IR code; keys Firm1
// and Volume +), 3 Amp (page 6; links to TV; key Volume -), 4 a hidden template (page 7).
Writer Everything() {
    Writer ccf;
    // The comment comes back, line feed included, as the document's version string.
    ccf.comment = "Living room\nsecond try";
    ccf.icons = {MakeIcon(3, 2, {0, 5, 10, 15, 3, 7}), MakeIcon(2, 2, {9, 9, 9, 9}),
                 MakeIcon(4, 1, {1, 2, 3, 4}), MakeIcon(2, 1, {0, 12}, 0)};
    ccf.devices = {MakeDevice(3, "Sys"), MakeDevice(2, "Home", {Action::Beep(15, 500, 84)}),
                   MakeDevice(0, "TV", {Action::IrDatabase(0x1234, 2, 5)}),
                   MakeDevice(0, "Amp", {Action::DeviceLink(2)}), MakeDevice(1, "Tpl")};
    // The home device's channel 3 becomes the channel the other devices carry, as the actions test
    // checks on TV.
    ccf.devices[1].channel = 3;
    ccf.devices[1].icon = 2;
    ccf.devices[4].flags = 1;
    // Each page record is {device, hidden, name}. Items and jumps refer to pages by their index in
    // this list, so page 5 is TV's hidden second page.
    ccf.pages = {{0, 0, "S1"},   {0, 0, "S2"},      {0, 0, "S3"},    {1, 0, "Main"},
                 {2, 0, "TV 1"}, {2, 1, "TV more"}, {3, 0, "Amp 1"}, {4, 0, "T1"}};

    // Item records are page, x, y and text. This button stands on page 2, the third system page.
    // systemRole 1 makes it DeviceLeft, and on a label it makes the Navigation panel.
    Item left = Item::Button(2, 0, 300, "");
    left.systemRole = 1; // device left
    left.width = 30;
    Item navigation = Item::Label(2, 60, 290, "");
    navigation.systemRole = 1;
    Item power = Item::Button(4, 10, 20, "Power\nOn");
    power.width = 60;
    power.height = 30;
    power.fontSize = 14;
    power.text = 15;
    power.background = 2;
    power.pressedText = 1;
    power.pressedBackground = 14;
    power.actions = {Action::IrText("Power", Rc5Text), Action::Delay(500),
                     Action::Beep(3, 2000, 42)};
    Item pictured = Item::Button(4, 100, 40, "");
    pictured.icon = 0;
    pictured.pressedIcon = 1;
    // Jump(5) names page 5 of the list, TV's hidden second page.
    pictured.actions = {Action::Jump(5)};
    Item title = Item::Label(4, 0, 0, "Title & more");
    title.width = 240;
    title.height = 16;
    title.fontSize = 16;
    title.text = 0;
    title.background = 15;
    Item volume = Item::Button(5, 10, 10, "Vol");
    volume.fontSize = 0;
    // KeyLink(2, 8) names device 2 and key id 8, TV's Volume + key.
    volume.actions = {Action::KeyLink(2, 8)};
    Item tvPower = Item::Button(6, 10, 10, "TV Power");
    // ButtonLink(2) names item 2 of the item list, the power button.
    tvPower.actions = {Action::ButtonLink(2)};
    Item picture = Item::Label(4, 200, 200, "");
    picture.icon = 3;
    ccf.items = {left, navigation, power, pictured, title, volume, tvPower, picture};
    // A frame on page 4 that holds items 2 and 3, power and pictured.
    ccf.frames = {{4, {2, 3}}};
    // Key records are {device, key id, label, actions}. Id 4 lands in TV's Firm1 slot and id 8 in
    // Volume +; Amp's id 9 lands one slot after that.
    ccf.keys = {{2, 4, "Guide", {Action::IrText("", RawText)}},
                {2, 8, "", {Action::Beep(1, 200, 0)}},
                {3, 9, "", {Action::KeyLink(2, 8)}}};
    return ccf;
}

// A small valid file whose parts the damage table breaks: two devices, two pages, a button
// (item 0), a label (item 1), a second button (item 2) on the second page, a frame, a key.
Writer Small() {
    Writer ccf;
    ccf.icons = {MakeIcon(2, 2, {1, 2, 3, 4})};
    // Both devices have role 0; the damage cases change roles, names and actions starting from
    // here.
    ccf.devices = {MakeDevice(0, "A"), MakeDevice(0, "B")};
    ccf.pages = {{0, 0, "A1"}, {1, 0, "B1"}};
    // Item 2 stands on page 1, the only item there.
    ccf.items = {Item::Button(0, 0, 0, "one"), Item::Label(0, 50, 0, "two"),
                 Item::Button(1, 0, 0, "three")};
    ccf.frames = {{0, {0, 1}}};
    ccf.keys = {{0, 8, "", {Action::Beep(2, 1000, 10)}}};
    return ccf;
}

class CcfImport : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The home variable points into the temporary folder, where the tests look for the DATA
        // work folder after an import.
        qputenv("TESSARO_HOME", dir.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("TESSARO_HOME"); }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }

    std::string WriteCcf(const std::vector<std::uint8_t>& bytes, const QString& name = "in.ccf") {
        QFile file(dir.filePath(name));
        // Truncate makes each write replace whatever an earlier case left under the same name.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return Path(name);
    }

    // Imports the file into "out.zcf" and reads that back into `document`.
    void ImportAndLoad(const Writer& ccf) {
        CCcfImport import;
        // An ASSERT failure here only returns from this helper, not from the test. The caller then
        // goes on with an unloaded document and its later checks fail too.
        ASSERT_TRUE(import.ConvertCCFToZCF(WriteCcf(ccf.Encode()), Path("out.zcf")))
            << import.GetError();
        document.SetFileName(Path("out.zcf"));
        CFactoryVorn reader;
        ASSERT_TRUE(reader.LoadArchitecture(&document));
    }

    // These lookups return null instead of crashing when an index or type does not match, so tests
    // can ASSERT_NE on the result.
    CFolderDevice* Device(int index) const {
        return dynamic_cast<CFolderDevice*>(document.GetFolder(index));
    }
    CFolderPage* Page(int device, int page) const {
        CFolderDevice* folder = Device(device);
        return folder ? dynamic_cast<CFolderPage*>(folder->GetFolder(page)) : nullptr;
    }
    template <typename Widget> Widget* WidgetAt(int device, int page, int index) const {
        CFolderPage* folder = Page(device, page);
        return folder ? dynamic_cast<Widget*>(folder->GetWidget(index)) : nullptr;
    }
    template <typename Kind> static Kind* ActionAt(const CActionSet& actions, int index) {
        return dynamic_cast<Kind*>(actions.GetAction(index));
    }
    // Returns 0 when the bitmap or its image is absent, which differs from every qRgb value
    // compared here, since those carry full alpha.
    QRgb PixelOf(int bitmap, int x, int y) const {
        const CCeBitmap* image = document.GetBitmap(bitmap);
        return image && image->GetBitmap() ? image->GetBitmap()->pixel(x, y) : 0;
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
};

TEST_F(CcfImport, EveryElementKindArrivesInTheConfiguration) {
    ImportAndLoad(Everything());

    // Devices keep file order. The system device is named "System" whatever its record says
    // ("Sys").
    ASSERT_EQ(document.GetNrOfFolders(), 5);
    EXPECT_EQ(Device(0)->GetFolderType(), CFolder::TypeSystemDevice);
    EXPECT_EQ(Device(0)->GetFolderName(), "System");
    EXPECT_EQ(Device(1)->GetFolderType(), CFolder::TypeHomeDevice);
    EXPECT_EQ(Device(2)->GetFolderName(), "TV");
    EXPECT_EQ(Device(3)->GetFolderName(), "Amp");
    EXPECT_FALSE(Device(3)->IsDeviceTemplate());
    EXPECT_TRUE(Device(4)->IsDeviceTemplate());
    EXPECT_TRUE(Device(4)->IsHidden());
    // Template and hidden names come back in brackets, as in "[Tpl]" and "[TV more]".
    EXPECT_EQ(Device(4)->GetFolderName(), "[Tpl]");
    EXPECT_EQ(Device(2)->GetPosition().x, 0);
    // Devices take the whole screen; CDimension holds height first, so this is 240 wide and 320
    // high.
    EXPECT_EQ(Device(2)->GetDimension(), CDimension(320, 240));

    ASSERT_EQ(Device(0)->GetNrOfFolders(), 3);
    EXPECT_EQ(Page(0, 0)->GetFolderType(), CFolder::TypeSystemPage2);
    EXPECT_EQ(Page(0, 2)->GetFolderType(), CFolder::TypeSystemPage);
    EXPECT_EQ(Page(1, 0)->GetFolderType(), CFolder::TypeHomePage);
    ASSERT_EQ(Device(2)->GetNrOfFolders(), 2);
    EXPECT_EQ(Page(2, 0)->GetFolderName(), "TV 1");
    EXPECT_TRUE(Page(2, 1)->IsHidden());
    EXPECT_EQ(Page(2, 1)->GetFolderName(), "[TV more]");
    EXPECT_EQ(document.GetSystemProperties().GetCCFSegHeader().GetVersionString(),
              "Living room\nsecond try");
}

TEST_F(CcfImport, ButtonsAndLabelsKeepTheirLookAndSystemRoles) {
    ImportAndLoad(Everything());

    auto* left = WidgetAt<CWidgetButton>(0, 2, 0);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetButtonType(), CWidgetButton::DeviceLeft);
    auto* navigation = WidgetAt<CWidgetPanel>(0, 2, 1);
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->GetPanelType(), CWidgetPanel::Navigation);

    ASSERT_EQ(Page(2, 0)->GetNrOfWidgets(), 4);
    auto* power = WidgetAt<CWidgetButton>(2, 0, 0);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->GetButtonType(), CWidgetButton::UserButton);
    EXPECT_EQ(power->GetLabel(), "Power\nOn");
    EXPECT_EQ(power->GetPosition().x, 10);
    EXPECT_EQ(power->GetPosition().y, 20);
    // Written as 60 wide and 30 high, and read back height first.
    EXPECT_EQ(power->GetDimension(), CDimension(30, 60));
    EXPECT_EQ(power->GetFontSize(), 14);
    // The grey levels come back through Grey(): text 15 and background 2 in state 0, and 1 and 14
    // when pressed.
    EXPECT_EQ(power->GetColorText(0), Grey(15));
    EXPECT_EQ(power->GetColor(0), Grey(2));
    EXPECT_EQ(power->GetColorText(1), Grey(1));
    EXPECT_EQ(power->GetColor(1), Grey(14));

    // A button showing an icon takes the icon's size; both states show their own picture.
    auto* pictured = WidgetAt<CWidgetButton>(2, 0, 1);
    ASSERT_NE(pictured, nullptr);
    // Icon 0 is 3 wide and 2 high, so in height-first order the button is (2, 3).
    EXPECT_EQ(pictured->GetDimension(), CDimension(2, 3));
    // Pixel (1, 0) is the icon's second level, 5 × 17 = 85, and (2, 1) its sixth, 7 × 17 = 119.
    // The pressed icon 1 is all level 9, which is 153.
    EXPECT_EQ(PixelOf(pictured->GetBitmap(0), 1, 0), qRgb(85, 85, 85));
    EXPECT_EQ(PixelOf(pictured->GetBitmap(0), 2, 1), qRgb(119, 119, 119));
    EXPECT_EQ(PixelOf(pictured->GetBitmap(1), 0, 0), qRgb(153, 153, 153));
    EXPECT_EQ(pictured->GetTransparency(), 0);

    auto* title = WidgetAt<CWidgetPanel>(2, 0, 2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetLabel(), "Title & more");
    EXPECT_EQ(title->GetDimension(), CDimension(16, 240));
    EXPECT_EQ(title->GetFontSize(), 16);
    EXPECT_EQ(title->GetColorText(), Grey(0));
    EXPECT_EQ(title->GetColor(), Grey(15));
    auto* picture = WidgetAt<CWidgetPanel>(2, 0, 3);
    ASSERT_NE(picture, nullptr);
    // Icon 3's second pixel is level 12, which is 204; its first pixel, level 0, is the
    // transparent colour index 0.
    EXPECT_EQ(PixelOf(picture->GetBitmap(), 1, 0), qRgb(204, 204, 204));
    EXPECT_EQ(picture->GetTransparentColorIndex(), 0);
    EXPECT_EQ(picture->GetTransparency(), 1);
    // Font size 0 is kept as 0.
    EXPECT_EQ(WidgetAt<CWidgetButton>(2, 1, 0)->GetFontSize(), 0);

    ASSERT_EQ(Page(2, 0)->GetNrOfWidgetFrames(), 1);
    const CWidgetFrame* frame = Page(2, 0)->GetWidgetFrame(0);
    ASSERT_EQ(frame->GetNrOfWidgets(), 2);
    EXPECT_EQ(frame->GetWidget(0), power);
    EXPECT_EQ(frame->GetWidget(1), pictured);
    // The title stands on the same page as the frame's members but belongs to no frame.
    EXPECT_EQ(title->IsGrouped(), CWidget::GroupFree);
}

TEST_F(CcfImport, ActionsKeysAndLinksArriveWithTheirValuesAndTargets) {
    ImportAndLoad(Everything());
    CFolderDevice* tv = Device(2);
    auto* power = WidgetAt<CWidgetButton>(2, 0, 0);
    ASSERT_NE(power, nullptr);
    ASSERT_EQ(power->GetNrOfActions(), 3);

    // A typed IR code is kept as the bytes of its SIF form, as the IR code dialog keeps it.
    auto* code = ActionAt<CActionIRCode>(power->GetActionSet(), 0);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->GetIRCodeType(), CActionIRCode::IRBasic);
    EXPECT_EQ(code->GetLabel(), "Power");
    // RIS_SIF2IR turns the stored bytes back into text, which must equal the text written to the
    // file.
    EXPECT_EQ(RIS_SIF2IR(code->GetCode().GetElements()), Rc5Text);
    auto* delay = ActionAt<CActionDelay>(power->GetActionSet(), 1);
    ASSERT_NE(delay, nullptr);
    EXPECT_FLOAT_EQ(delay->GetDelay(), 0.5f);
    auto* beep = ActionAt<CActionBeep>(power->GetActionSet(), 2);
    ASSERT_NE(beep, nullptr);
    EXPECT_FLOAT_EQ(beep->GetDuration(), 3.0f);
    EXPECT_EQ(beep->GetFrequency(), 2000);
    EXPECT_FLOAT_EQ(beep->GetVolume(), 42.0f);

    auto* database = ActionAt<CActionIRCode>(tv->GetActionSet(), 0);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->GetIRCodeType(), CActionIRCode::IRSpecificDatabase);
    // IrDatabase(0x1234, 2, 5) supplies the function id, the channel and the extender, in that
    // order.
    EXPECT_EQ(database->GetFunctionID().GetFunctionId(), 0x1234);
    EXPECT_EQ(database->GetExtendedData().GetChannelId().GetChannelID(), 2);
    EXPECT_EQ(database->GetExtendedData().GetExtenderId().GetExtenderID(), 5);
    // The home device's channel is the configuration's.
    EXPECT_EQ(tv->GetExtendedData().GetChannelId().GetChannelID(), 3);
    // The home device's Beep(15, 500, 84) reads back as duration 15.
    EXPECT_FLOAT_EQ(ActionAt<CActionBeep>(Device(1)->GetActionSet(), 0)->GetDuration(), 15.0f);

    CHardkey* firm = tv->GetHardkey(Firm1Slot);
    EXPECT_EQ(firm->GetHardkeyLabel(), "Guide");
    ASSERT_EQ(firm->GetNrOfActions(), 1);
    EXPECT_EQ(RIS_SIF2IR(ActionAt<CActionIRCode>(firm->GetActionSet(), 0)->GetCode().GetElements()),
              RawText);
    CHardkey* volumeUp = tv->GetHardkey(VolumeUpSlot);
    ASSERT_EQ(volumeUp->GetHardkeyID(), 8);
    auto* shortBeep = ActionAt<CActionBeep>(volumeUp->GetActionSet(), 0);
    ASSERT_NE(shortBeep, nullptr);
    EXPECT_FLOAT_EQ(shortBeep->GetDuration(), 1.0f);
    EXPECT_EQ(shortBeep->GetFrequency(), 200);

    auto* jump = ActionAt<CActionAlias>(WidgetAt<CWidgetButton>(2, 0, 1)->GetActionSet(), 0);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->GetAliasType(), CActionAlias::AliasJump);
    EXPECT_EQ(jump->GetFolderPage(), Page(2, 1));
    auto* keyLink = ActionAt<CActionAlias>(WidgetAt<CWidgetButton>(2, 1, 0)->GetActionSet(), 0);
    ASSERT_NE(keyLink, nullptr);
    EXPECT_EQ(keyLink->GetAliasType(), CActionAlias::AliasKey);
    EXPECT_EQ(keyLink->GetHardkey(), volumeUp);
    auto* buttonLink = ActionAt<CActionAlias>(WidgetAt<CWidgetButton>(3, 0, 0)->GetActionSet(), 0);
    ASSERT_NE(buttonLink, nullptr);
    EXPECT_EQ(buttonLink->GetAliasType(), CActionAlias::AliasButton);
    EXPECT_EQ(buttonLink->GetWidgetButton(), power);
    EXPECT_EQ(buttonLink->GetFolderDevice(), tv);
    auto* deviceLink = ActionAt<CActionAlias>(Device(3)->GetActionSet(), 0);
    ASSERT_NE(deviceLink, nullptr);
    EXPECT_EQ(deviceLink->GetAliasType(), CActionAlias::AliasDevice);
    EXPECT_EQ(deviceLink->GetFolderDevice(), tv);
    auto* ampKeyLink =
        ActionAt<CActionAlias>(Device(3)->GetHardkey(VolumeUpSlot + 1)->GetActionSet(), 0);
    ASSERT_NE(ampKeyLink, nullptr);
    EXPECT_EQ(ampKeyLink->GetHardkey(), volumeUp);

    // Jump, key link, button link, device link and the Amp key's link all name TV.
    EXPECT_EQ(tv->IsLinked(), 5);
    // Volume + is named by the item's key link and by Amp's key link; power by Amp's button link;
    // the hidden page by the jump.
    EXPECT_EQ(volumeUp->IsLinked(), 2);
    EXPECT_EQ(power->IsLinked(), 1);
    EXPECT_EQ(Page(2, 1)->IsLinked(), 1);
}

TEST_F(CcfImport, TheZcfFileCarriesTheTypeHeaderTheDocumentAndTheIconsOnly) {
    // Whatever lay in the work folder before is not packed.
    ASSERT_TRUE(QDir(dir.path()).mkpath("DATA"));
    QFile stale(dir.filePath("DATA/stale.txt"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    CCcfImport import;
    ASSERT_TRUE(import.ConvertCCFToZCF(WriteCcf(Everything().Encode()), Path("out.zcf")));
    EXPECT_EQ(CFactory::GetDocumentType(Path("out.zcf")), 9);
    EXPECT_EQ(CFactory::GetDocumentVersionMajor(Path("out.zcf")), 1);
    EXPECT_EQ(CFactory::GetDocumentVersionMinor(Path("out.zcf")), 0);
    EXPECT_TRUE(QDir(dir.filePath("DATA")).isEmpty());

    // Once unpacked, the archive holds only the XML at its top level and one bitmap per icon,
    // numbered from 1 while icons count from 0.
    ASSERT_TRUE(CCompression::Extract(Path("out.zcf"), Path("unpacked"), nullptr));
    QStringList files = QDir(dir.filePath("unpacked")).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{"ZazadaZudi.xml"});
    files = QDir(dir.filePath("unpacked/Bitmaps")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"Bitmap_id1.bmp", "Bitmap_id2.bmp", "Bitmap_id3.bmp",
                                  "Bitmap_id4.bmp"}));
}

TEST_F(CcfImport, TheDocumentIsWrittenInTheSecondVocabulary) {
    // Converts straight to XML for a model name. A nonzero return means success, progress reaches
    // 100 and the error stays empty.
    ASSERT_NE(
        ZIR_CCF2XML_V_2_0(WriteCcf(Everything().Encode()), Path("out/ZazadaZudi.xml"), "ZT4700"),
        0);
    EXPECT_EQ(ZIR_GetProgress(), 100);
    EXPECT_TRUE(ZIR_GetLastError().empty());
    QFile file(dir.filePath("out/ZazadaZudi.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    // Elements the second vocabulary uses: position and size as pairs, a font as name and size,
    // colours as RGB, beeps as duration, frequency and volume. 34 is Grey(2) and 17 is Grey(1).
    for (const char* used :
         {"<PosXPosY>10 20</PosXPosY>", "<WidthHeight>60 30</WidthHeight>",
          "<NameSize>STANDARD 14</NameSize>", "<RGB>34 34 34</RGB>",
          "<TextColorPressed><RGB>17 17 17</RGB>", "<SystemObject>DeviceLeft</SystemObject>",
          "<SystemObject>Navigation</SystemObject>",
          "<DurationFrequencyVolume>300 2000 42</DurationFrequencyVolume>", "<SPECIFICIRCODE>",
          "<KeyRef id=\"3\"/>", "<KeyRef id=\"0\"/>", "<icon id=\"3\"/>"})
        EXPECT_NE(text.find(used), std::string::npos) << used;
    // Names that the second vocabulary replaces; none of them may appear.
    for (const char* replaced : {"<Position>", "<Dimension>", "<Font>", "<Beep>", "<ButtonRef",
                                 "<BGColor>", "<SPECIFICDBCODE>"})
        EXPECT_EQ(text.find(replaced), std::string::npos) << replaced;
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out/Bitmaps/Bitmap_id4.bmp")));
}

TEST_F(CcfImport, AFileWithoutDevicesOrIconsGivesAnEmptyConfiguration) {
    // A default writer has no records at all, yet still encodes to a file that imports.
    const Writer empty;
    EXPECT_NE(ZIR_CCF2XML_V_2_0(WriteCcf(empty.Encode()), Path("fresh/ZazadaZudi.xml"), "ZT4700"),
              0)
        << ZIR_GetLastError();
    ImportAndLoad(empty);
    EXPECT_EQ(document.GetNrOfFolders(), 0);
}

TEST_F(CcfImport, AnUnknownModelOrAMissingFileWritesNothing) {
    // An unknown model and an absent input each fail with their own message, and neither creates
    // the out folder.
    EXPECT_EQ(ZIR_CCF2XML_V_2_0(WriteCcf(Small().Encode()), Path("out/ZazadaZudi.xml"), "QM999"),
              0);
    EXPECT_NE(ZIR_GetLastError().find("unknown model"), std::string::npos);
    EXPECT_EQ(ZIR_CCF2XML_V_2_0(Path("missing.ccf"), Path("out/ZazadaZudi.xml"), "ZT4700"), 0);
    EXPECT_NE(ZIR_GetLastError().find("cannot open"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out")));
    CCcfImport import;
    // An empty input path fails and creates no output file.
    EXPECT_FALSE(import.ConvertCCFToZCF("", Path("out.zcf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.zcf")));
}

// Damaged files, each refused with a message naming the fault, leaving no ZCF file.
struct Damage {
    // Used as the parameterised test's name suffix.
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
    // A substring the import error must contain.
    const char* message;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Small() with one change made through the writer's records.
std::vector<std::uint8_t> Changed(const std::function<void(Writer&)>& change) {
    Writer ccf = Small();
    change(ccf);
    return ccf.Encode();
}

// Small() with one byte of its encoding changed, sealed again unless said otherwise.
std::vector<std::uint8_t> Patched(std::size_t at, std::uint8_t value, bool seal = true) {
    std::vector<std::uint8_t> file = Small().Encode();
    file[at] = value;
    if (seal)
        Writer::Seal(file);
    return file;
}

// Small() with a u16 count at the start of a chunk's payload changed.
std::vector<std::uint8_t> Counted(const char* tag, std::uint16_t count) {
    std::vector<std::uint8_t> file = Small().Encode();
    // The payload starts 8 bytes past the chunk's start, after its 4-byte tag and its length
    // field.
    Writer::PutU16(file, Writer::ChunkOffset(file, tag) + 8, count);
    Writer::Seal(file);
    return file;
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"BadMagic", [] { return Patched(0, 'X', false); }, "magic"},
        {"NewerVersion", [] { return Patched(8, 3); }, "version 3.0"},
        {"UnknownFlags", [] { return Patched(10, 1); }, "flags"},
        {"BadChecksum",
         [] {
             std::vector<std::uint8_t> file = Small().Encode();
             // Flipping one bit mid-file without resealing leaves the checksum wrong.
             file[file.size() / 2] ^= 0x40;
             return file;
         },
         "checksum"},
        {"BytesAdded",
         [] {
             std::vector<std::uint8_t> file = Small().Encode();
             // One extra byte makes the file longer than the header gives.
             file.push_back(0);
             return file;
         },
         "the header gives"},
        {"TooShort",
         [] {
             return std::vector<std::uint8_t>{'H', 'X'};
         },
         "only 2 bytes"},
        {"ChunkOutOfOrder",
         [] {
             std::vector<std::uint8_t> file = Small().Encode();
             const std::size_t page = Writer::ChunkOffset(file, "PAGE");
             // Renames PAGE to PAGX, so the reader finds the wrong tag where PAGE must come.
             file[page + 3] = 'X';
             Writer::Seal(file);
             return file;
         },
         "found chunk PAGX where PAGE belongs"},
        {"ChunkRunsPastTheEnd",
         [] {
             std::vector<std::uint8_t> file = Small().Encode();
             // Raises HKEY's length so the chunk reaches past the end of the file.
             Writer::PutU16(file, Writer::ChunkOffset(file, "HKEY") + 4, 0x7000);
             Writer::Seal(file);
             return file;
         },
         "runs"},
        {"BytesLeftInAChunk",
         [] {
             std::vector<std::uint8_t> file = Small().Encode();
             // A frame count of 0 leaves the single frame's 7 bytes unread.
             Writer::PutU16(file, Writer::ChunkOffset(file, "FRAM") + 8, 0);
             Writer::Seal(file);
             return file;
         },
         "chunk FRAM: 7 unexpected bytes"},
        {"AbsurdDeviceCount", [] { return Counted("DEVC", 60000); }, "60000 devices (at most 255"},
        {"CountBeyondTheBytes", [] { return Counted("ITEM", 9000); }, "9000 items cannot fit"},
        {"AbsurdIconCount", [] { return Counted("ICON", 1025); }, "1025 icons"},
        {"TooManyActions",
         [] {
             // 251 actions on one item, one more than the 250 allowed.
             return Changed(
                 [](Writer& ccf) { ccf.items[0].actions.assign(251, Action::Delay(100)); });
         },
         "251 actions (at most 250"},
        {"OversizedIcon",
         [] { return Changed([](Writer& ccf) { ccf.icons[0] = MakeIcon(65, 1, {}); }); },
         "size 65 x 1"},
        {"TooManyPagesOnADevice",
         [] { return Changed([](Writer& ccf) {
                  // 65 pages, all on device 0, one more than a device may hold.
                  ccf.pages.assign(65, {0, 0, "p"});
              }); },
         "more than 64 pages"},
        {"PageOfNoDevice", [] { return Changed([](Writer& ccf) { ccf.pages[1].device = 9; }); },
         "page 1: names device 9, but the file has 2"},
        {"ItemOfNoPage", [] { return Changed([](Writer& ccf) { ccf.items[2].page = 7; }); },
         "item 2: names page 7"},
        {"MissingIcon", [] { return Changed([](Writer& ccf) { ccf.items[0].pressedIcon = 1; }); },
         "item 0: names icon 1"},
        {"FrameMemberOnAnotherPage",
         [] { return Changed([](Writer& ccf) {
                  // Item 2 stands on page 1, while the frame is on page 0.
                  ccf.frames[0].members = {0, 2};
              }); },
         "item 2 stands on another page"},
        {"ItemInTwoFrames",
         [] { return Changed([](Writer& ccf) {
                  ccf.frames.push_back({0, {1}});
              }); },
         "item 1 is already framed"},
        {"JumpToNoPage",
         [] { return Changed([](Writer& ccf) { ccf.items[0].actions = {Action::Jump(40)}; }); },
         "action 0: names page 40"},
        {"LinkToALabel",
         [] {
             // Item 1 is a label, which a button link may not name.
             return Changed([](Writer& ccf) { ccf.items[0].actions = {Action::ButtonLink(1)}; });
         },
         "which is not a button"},
        {"KeyLinkToNoDevice",
         [] {
             return Changed([](Writer& ccf) { ccf.keys[0].actions = {Action::KeyLink(30, 8)}; });
         },
         "key 0: action 0: names device 30"},
        {"KeyOfNoDevice", [] { return Changed([](Writer& ccf) { ccf.keys[0].device = 5; }); },
         "key 0: names device 5"},
        {"UnprogrammableKey", [] { return Changed([](Writer& ccf) { ccf.keys[0].keyId = 1; }); },
         "key id 1 is not programmable"},
        {"KeyTwice", [] { return Changed([](Writer& ccf) { ccf.keys.push_back(ccf.keys[0]); }); },
         "already has key 8"},
        {"ButtonLinksItself",
         [] {
             return Changed([](Writer& ccf) { ccf.items[0].actions = {Action::ButtonLink(0)}; });
         },
         "the links of item 0 lead back to it: item 0 -> item 0"},
        {"ButtonKeyButtonLoop",
         [] {
             return Changed([](Writer& ccf) {
                 // Item 2 links to key 8 of device 0, whose only action links back to item 2.
                 ccf.items[2].actions = {Action::Beep(1, 500, 1), Action::KeyLink(0, 8)};
                 ccf.keys[0].actions = {Action::ButtonLink(2)};
             });
         },
         "item 2 -> key 8 of device 0 -> item 2"},
        {"LoopThroughDevices",
         [] {
             return Changed([](Writer& ccf) {
                 // Device 0's list links to device 1, whose list links to item 0, whose link names
                 // device 0.
                 ccf.devices[0].actions = {Action::DeviceLink(1)};
                 ccf.devices[1].actions = {Action::ButtonLink(0)};
                 ccf.items[0].actions = {Action::DeviceLink(0)};
             });
         },
         "device 0 -> device 1 -> item 0 -> device 0"},
        {"InvalidIrText",
         [] {
             return Changed([](Writer& ccf) {
                 // One field differs from Rc5Text, and the importer refuses the resulting text.
                 ccf.items[0].actions = {Action::IrText("x", "5000 0073 0000 0001 0025 000c")};
             });
         },
         "the IR code text is not valid"},
        {"BeepTooLow",
         [] {
             // 100 Hz is refused, while Everything()'s 200 Hz key beep passes.
             return Changed([](Writer& ccf) { ccf.items[0].actions = {Action::Beep(1, 100, 1)}; });
         },
         "100 Hz"},
        {"DelayTooShort",
         [] { return Changed([](Writer& ccf) { ccf.items[0].actions = {Action::Delay(50)}; }); },
         "delay of 50 ms"},
        {"UnknownActionKind",
         [] {
             return Changed([](Writer& ccf) {
                 Action action = Action::Delay(500);
                 // Kind 9 names no action the format knows.
                 action.kind = 9;
                 ccf.items[0].actions = {action};
             });
         },
         "unknown action kind 9"},
        {"UnknownFontSize", [] { return Changed([](Writer& ccf) { ccf.items[0].fontSize = 9; }); },
         "font size 9"},
        {"GreyLevelAbove15",
         [] { return Changed([](Writer& ccf) { ccf.items[0].background = 16; }); },
         "grey level 16"},
        {"ItemOffThePage", [] { return Changed([](Writer& ccf) { ccf.items[2].x = 230; }); },
         "does not lie on the 240 x 320 page"},
        {"IconOffThePage",
         [] {
             return Changed([](Writer& ccf) {
                 // One pixel wide at x 239 would fit, but the icon gives the item its 2 × 2 size,
                 // which crosses the edge.
                 ccf.items[0].x = 239;
                 ccf.items[0].width = 1;
                 ccf.items[0].icon = 0;
             });
         },
         "does not lie on the 240 x 320 page"},
        {"TwoHomeDevices",
         [] { return Changed([](Writer& ccf) { ccf.devices[0].role = ccf.devices[1].role = 2; }); },
         "device 1: a second home device"},
        {"SystemDeviceWithActions",
         [] {
             return Changed([](Writer& ccf) {
                 ccf.devices[0].role = 3;
                 ccf.devices[0].actions = {Action::Delay(500)};
             });
         },
         "the system device has actions"},
        {"LabelWithActions",
         [] { return Changed([](Writer& ccf) { ccf.items[1].actions = {Action::Delay(500)}; }); },
         "a label runs no actions"},
        {"NameNotUtf8",
         [] { return Changed([](Writer& ccf) { ccf.devices[1].name = "\xC0\xAF"; }); },
         "device 1: name is not valid UTF-8"},
        {"NameWithLineFeed",
         [] { return Changed([](Writer& ccf) { ccf.pages[0].name = "a\nb"; }); },
         "page 0: name holds a control character"},
    };
    return damages;
}

// Uses CcfImport's fixture, so each case gets its own folder and home variable.
class CcfDamage : public CcfImport, public testing::WithParamInterface<Damage> {};

TEST_P(CcfDamage, IsRefusedWithItsReasonAndLeavesNoZcfFile) {
    CCcfImport import;
    EXPECT_FALSE(import.ConvertCCFToZCF(WriteCcf(GetParam().make()), Path("out.zcf")));
    EXPECT_NE(import.GetError().find(GetParam().message), std::string::npos)
        << "the error was: " << import.GetError();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.zcf")));
    // The work folder stays empty as well.
    EXPECT_TRUE(QDir(dir.filePath("DATA")).isEmpty());
}

// Cases are named by their name field, for example
// Table/CcfDamage.IsRefusedWithItsReasonAndLeavesNoZcfFile/BadMagic.
INSTANTIATE_TEST_SUITE_P(Table, CcfDamage, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return info.param.name;
                         });

// Guards the table: if Small() were refused outright, a damage case could fail for a reason other
// than its own.
TEST(CcfDamageTable, ItsBaseFileIsValid) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("small.ccf").toStdString();
    const std::vector<std::uint8_t> bytes = Small().Encode();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    EXPECT_NE(ZIR_CCF2XML_V_2_0(path, dir.filePath("out/ZazadaZudi.xml").toStdString(), "ZT4700"),
              0)
        << ZIR_GetLastError();
}

TEST_F(CcfImport, AFileCutAtAnyChunkBoundaryIsRefused) {
    const Writer ccf = Everything();
    const std::vector<std::uint8_t> whole = ccf.Encode();
    // boundaries[b] is where chunks[b] begins, since a cut there leaves exactly that chunk
    // missing; offsets beyond the seventh get only the first check.
    const std::vector<std::size_t> boundaries = ccf.Boundaries();
    const char* const chunks[] = {"INFO", "ICON", "DEVC", "PAGE", "ITEM", "FRAM", "HKEY"};
    for (std::size_t b = 0; b < boundaries.size(); ++b) {
        const std::size_t at = boundaries[b];
        // Cut as a broken transfer cuts: the header's length gives it away.
        std::vector<std::uint8_t> cut(whole.begin(),
                                      whole.begin() + static_cast<std::ptrdiff_t>(at));
        CCcfImport import;
        EXPECT_FALSE(import.ConvertCCFToZCF(WriteCcf(cut), Path("out.zcf"))) << at;
        // The header's length no longer matches the shorter file, so the error says it is cut
        // short.
        EXPECT_NE(import.GetError().find("cut short"), std::string::npos) << import.GetError();
        // Cut and sealed again, so that only the missing chunks tell.
        if (b < std::size(chunks)) {
            // SealBody makes the header match the shorter body, so the reader reaches the end and
            // names the first chunk that is absent.
            EXPECT_FALSE(import.ConvertCCFToZCF(WriteCcf(Writer::SealBody(cut)), Path("out.zcf")));
            EXPECT_NE(import.GetError().find(std::string("chunk ") + chunks[b] + " is missing"),
                      std::string::npos)
                << import.GetError();
            // Cut inside the next chunk's header or payload.
            std::vector<std::uint8_t> inside(whole.begin(),
                                             whole.begin() + static_cast<std::ptrdiff_t>(at + 6));
            EXPECT_FALSE(
                import.ConvertCCFToZCF(WriteCcf(Writer::SealBody(inside)), Path("out.zcf")));
            inside.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at + 11));
            EXPECT_FALSE(
                import.ConvertCCFToZCF(WriteCcf(Writer::SealBody(inside)), Path("out.zcf")));
        }
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.zcf")));
    }
}

TEST_F(CcfImport, AFailedImportLeavesAnEarlierFileAsItWas) {
    // A file already at the output path must survive a failed import byte for byte.
    QFile earlier(dir.filePath("out.zcf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    std::vector<std::uint8_t> bytes = Small().Encode();
    // A bad first byte makes the import fail.
    bytes[0] = 'X';
    CCcfImport import;
    EXPECT_FALSE(import.ConvertCCFToZCF(WriteCcf(bytes), Path("out.zcf")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

} // namespace
