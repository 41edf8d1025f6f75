/*
 * Tests the configuration reader on hand-written XML. The cases cover the writer's vocabulary for
 * two full devices, an older conversion vocabulary, and system, home and template modules. They
 * also cover sections in an unexpected order, malformed or foreign documents, and unusual input
 * such as looping chains, reused and malformed ids, bitmap names reaching out of the work folder
 * and very deep nesting. The fixture writes each document as DATA/ZazadaZudi.xml in a temporary
 * folder and reads it with a fresh reader into the same document, logging at the chatty level into
 * a trace log that tests search for messages. Helpers wrap a body in the fixed root, write
 * one-colour bitmaps, build a page of panels naming given files, and cast folders, widgets and
 * actions to the expected kinds, giving null on any mismatch.
 */
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "BmpWriter.h"
#include "CeBitmap.h"
#include "Compression.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "PageLimits.h"
#include "Progress.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"
#include "ZcfArchiveSource.h"
#include "ZcfDocumentIO.h"
#include "ZcfReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The standard keys' positions among a device's hard keys.
constexpr int Firm1Slot = 3;
// Slots in a device's standard set of 18 hard keys: the document names keys by their id (4 for
// Firm1, 8 for Volume +), while the tests reach them through these slots.
constexpr int VolumeUpSlot = 5;

class ZcfReader : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("DATA/Bitmaps"));
        // The log must be open before any read, since several tests look in it for the reader's
        // success and error lines; the chatty threshold keeps all of them.
        ASSERT_TRUE(log.Open(Path("trace.log")));
        log.SetThreshold(CTraceLog::Chatty);
    }

    std::string Path(const QString& relative) const { return dir.filePath(relative).toStdString(); }
    std::string WorkFolder() const { return Path("DATA"); }

    // Reads a configuration document whose root holds `body`.
    bool Read(const std::string& body) {
        // Only the header and root element are fixed, so each test writes just the sections it
        // needs, and the reader must accept any subset of them.
        return ReadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<!--written by Halvex Tessaro-->\n"
                        "<ConfigurationFile Mode=\"STANDARD\" Version = \"2\">\n" +
                        body + "</ConfigurationFile>\n");
    }
    bool ReadText(const std::string& text) {
        QFile file(dir.filePath("DATA/ZazadaZudi.xml"));
        // Truncate, so a shorter document does not keep the tail of a longer one written earlier
        // in the same test.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        // A fresh reader for each read, always into the one fixture document; the tests expect
        // each read to replace what the document held, even when the read fails.
        return CZcfReader().Read(Path("DATA/ZazadaZudi.xml"), WorkFolder(), document);
    }

    std::string LogText() const {
        QFile file(dir.filePath("trace.log"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // A bitmap file of one colour.
    void WriteBitmap(const QString& relative, int width, int height, std::uint8_t grey) {
        // The grid has height rows of width pixels, all of the one grey, written as a 24-bit BMP.
        const CBmpWriter::Grid grid(
            static_cast<std::size_t>(height),
            std::vector<CBmpWriter::Rgb>(static_cast<std::size_t>(width), {grey, grey, grey}));
        ASSERT_TRUE(CBmpWriter::WriteFile(Path(relative), grid, 24));
    }

    // One page of panels, each showing the BITMAP that names one of the files.
    static std::string PanelsWithBitmaps(const std::vector<std::string>& fileNames) {
        // Ids count up from 1 for each name, so panel i on the page shows BITMAP i; one module
        // with that page as its first is the only device root.
        std::string bitmaps;
        std::string items;
        std::string refs;
        int id = 0;
        for (const std::string& fileName : fileNames) {
            const std::string n = std::to_string(++id);
            bitmaps += "<BITMAP id=\"" + n + "\"><FileName>" + fileName + "</FileName></BITMAP>";
            items += "<ITEM id=\"" + n + "\"><PANEL><Bitmap id=\"" + n + "\"/></PANEL></ITEM>";
            refs += "<Item id=\"" + n + "\"/>";
        }
        return "<Bitmaps>" + bitmaps + "</Bitmaps><Items>" + items +
               "</Items><Pages><PAGE id=\"1\">" + refs +
               "</PAGE></Pages><Modules><MODULE id=\"1\"><FirstPage id=\"1\"/></MODULE>"
               "</Modules><Roots><Device id=\"1\"/></Roots>";
    }
    // The width of each panel's picture on that page; 0 for a panel without one.
    static std::vector<int> BitmapWidths(const CDocVorn& read) {
        std::vector<int> widths;
        // With no device or no page the loop does not run and the list comes back empty, which the
        // callers' size checks then catch.
        const CFolderPage* page = Page(dynamic_cast<CFolderDevice*>(read.GetFolder(0)), 0);
        for (int i = 0; page && i < page->GetNrOfWidgets(); ++i) {
            const auto* panel = dynamic_cast<const CWidgetPanel*>(page->GetWidget(i));
            // 0 stands both for a panel the reader gave no picture (bitmap -1) and for an item
            // that did not come back as a panel.
            widths.push_back(panel && panel->GetBitmap() != -1 ? panel->GetDimension().GetWidth()
                                                               : 0);
        }
        return widths;
    }

    CFolderDevice* Device(int index) const {
        return dynamic_cast<CFolderDevice*>(document.GetFolder(index));
    }
    static CFolderPage* Page(const CFolderDevice* device, int index) {
        // Each helper passes a null on, and a wrong kind casts to null, so a test can chain them
        // and check only once.
        return device ? dynamic_cast<CFolderPage*>(device->GetFolder(index)) : nullptr;
    }
    template <typename Widget> static Widget* WidgetAt(const CFolderPage* page, int index) {
        return page ? dynamic_cast<Widget*>(page->GetWidget(index)) : nullptr;
    }
    template <typename Action> static Action* ActionAt(const CActionSet& actions, int index) {
        return dynamic_cast<Action*>(actions.GetAction(index));
    }

    // Members are built in declaration order: app refers to prompt, log and io, and document
    // refers to app, so this order must stay.
    QTemporaryDir dir;
    CTraceLog log;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, &log, io};
    CDocVorn document{app};
};

// Every section empty, in the writer's order.
const std::string EmptySections = "<UserComments></UserComments>"
                                  "<Bitmaps>\n</Bitmaps>\n<ModuleExtDatas>\n</ModuleExtDatas>\n"
                                  "<Actions>\n</Actions>\n<ActionLists>\n</ActionLists>\n"
                                  "<Strings>\n</Strings>\n<Items>\n</Items>\n<Keys>\n</Keys>\n"
                                  "<Pages>\n</Pages>\n<Modules>\n</Modules>\n"
                                  "<Roots>\n<ROOT>\n<UserCF>\n<SETTINGS>\n"
                                  "<CFReadOnly>false</CFReadOnly>\n<CFModified>false</CFModified>\n"
                                  "</SETTINGS>\n</UserCF>\n</ROOT>\n</Roots>\n";

// Two devices in the writer's vocabulary. TV (module 1): position, dimension, extended data
// with channel 0x1a, function id, a device action list (beep, delay), Volume + with a
// database code and Firm1 with a label; page 1 "Main" holds a button, a panel and a frame of
// both; page 2 "More" is hidden and holds a status field. Amp (module 2, TV's Next) has one
// page whose button links to TV in all four ways.
const std::string TwoDevices = R"(<UserComments>V 1.2</UserComments>
<Bitmaps>
<BITMAP id="1">
<FileName>.\Bitmaps\Bitmap_id1.bmp</FileName>
<TransparentColorIndex>3</TransparentColorIndex>
</BITMAP>
<BITMAP id="2">
<FileName>./Bitmaps/Bitmap_id2.bmp</FileName>
</BITMAP>
</Bitmaps>
<ModuleExtDatas>
<MODULEEXTDATA id="1">
<ChannelID>-1</ChannelID>
<ExtenderID>-1</ExtenderID>
</MODULEEXTDATA>
<MODULEEXTDATA id="4">
<ChannelID>1a</ChannelID>
<ExtenderID>2</ExtenderID>
</MODULEEXTDATA>
</ModuleExtDatas>
<Actions>
<ACTION id="2">
<IRCODE>
<DBCODE>
<Duration>
<WhilePressed/></Duration>
</DBCODE>
</IRCODE>
</ACTION>
<ACTION id="3">
<IRCODE>
<BASICIRCODE>
<Duration>
<WhilePressed/></Duration>
<Code>3 a ff 10</Code><Label id="5"/>
</BASICIRCODE>
</IRCODE>
</ACTION>
<ACTION id="5">
<IRCODE>
<SPECIFICDBCODE>
<UDP_FunctionID>2b</UDP_FunctionID>
<ModuleExtData id="4"/>
<Duration>
<WhilePressed/></Duration>
</SPECIFICDBCODE>
</IRCODE>
</ACTION>
<ACTION id="6">
<JUMPALIAS>
<ModuleRef id="1"/>
<PageRef id="2"/>
</JUMPALIAS>
</ACTION>
<ACTION id="7">
<BUTTONALIAS><ModuleRef id="1"/>
<ButtonRef id="1"/>
</BUTTONALIAS></ACTION>
<ACTION id="8">
<KEYALIAS>
<ModuleRef id="1"/>
<KeyId>8</KeyId>
</KEYALIAS>
</ACTION>
<ACTION id="9">
<BUTTONALIAS><ModuleRef id="1"/>
<ButtonRef id="0"/>
</BUTTONALIAS></ACTION>
<ACTION id="10">
<Beep>
1500 2000 7
</Beep>
</ACTION>
<ACTION id="11">
<Delay>500</Delay>
</ACTION>
</Actions>
<ActionLists>
<ACTIONLIST id="1">
<Action id="10"/>
<Action id="11"/>
</ACTIONLIST>
<ACTIONLIST id="2">
<Action id="2"/>
</ACTIONLIST>
<ACTIONLIST id="3">
<Action id="3"/>
<Action id="5"/>
</ACTIONLIST>
<ACTIONLIST id="4">
<Action id="6"/>
<Action id="7"/>
<Action id="8"/>
<Action id="9"/>
</ACTIONLIST>
<ACTIONLIST id="5">
</ACTIONLIST>
</ActionLists>
<Strings>
<STRING id="1">
<Value>TV</Value>
</STRING>
<STRING id="2">
<Value>Main</Value>
</STRING>
<STRING id="3">
<Value>More</Value>
</STRING>
<STRING id="4">
<Value>A\x26B\x0aC</Value>
</STRING>
<STRING id="5">
<Value>Power</Value>
</STRING>
<STRING id="6">
<Value>Info panel</Value>
</STRING>
<STRING id="7">
<Value>OK</Value>
</STRING>
<STRING id="8">
<Value>Amp</Value>
</STRING>
<STRING id="9">
<Value> Amp page </Value>
<ReadOnly/>
</STRING>
</Strings>
<Items>
<ITEM id="1">
<BUTTON><Position>10 20
</Position><Dimension>60 30
</Dimension><TextColor>1 2 3
</TextColor><BGColor>4 5 6
</BGColor><TextColorPressed>7 8 9
</TextColorPressed><BGColorPressed>10 11 12
</BGColorPressed><Font>STANDARD 12
</Font><BitmapNormal id="2"/>
<BitmapPressed id="1"/>
<Label id="4"/>
<UDP_FunctionID>2a</UDP_FunctionID>
<ActionList id="3"/>
</BUTTON><TextAlignment>CENTER CENTER</TextAlignment></ITEM>
<ITEM id="2">
<PANEL><Position>5 6
</Position><Dimension>100 40
</Dimension><TextColor>255 0 0
</TextColor><BGColor>0 0 255
</BGColor><Font>NONE 0
</Font><Label id="6"/>
<GID>401</GID>
</PANEL><TextAlignment>CENTER CENTER</TextAlignment></ITEM>
<ITEM id="5">
<FRAME><Item id="1"/>
<Item id="2"/>
</FRAME></ITEM>
<ITEM id="6">
<STATUSFIELD><BATTERYLEVELSTATUS/><Position>1 2
</Position><Bitmap id="1"/>
<Bitmap id="2"/>
<GID>883</GID>
</STATUSFIELD><TextAlignment>CENTER CENTER</TextAlignment></ITEM>
<ITEM id="7">
<BUTTON><Position>0 0
</Position><ActionList id="4"/>
</BUTTON><TextAlignment>CENTER CENTER</TextAlignment></ITEM>
</Items>
<Keys>
<KEY id="3">
<HARDKEY><KeyActionList id="2"/>
</HARDKEY><KeyID>8</KeyID>
<UDP_FunctionID>c</UDP_FunctionID>
</KEY>
<KEY id="4">
<FIRMKEY><Label id="7"/>
<KeyActionList id="5"/>
</FIRMKEY><KeyID>4</KeyID>
</KEY>
</Keys>
<Pages>
<PAGE id="1">
<Name id="2"/>
<Hidden>false</Hidden>
<Item id="1"/>
<Item id="2"/>
<Item id="5"/>
<Next id="2"/>
</PAGE>
<PAGE id="2">
<Name id="3"/>
<Hidden>true</Hidden>
<Item id="6"/>
</PAGE>
<PAGE id="3">
<Name id="9"/>
<Hidden>false</Hidden>
<Item id="7"/>
</PAGE>
</Pages>
<Modules>
<MODULE id="1">
<Position>
3 4
</Position>
<Dimension>
240 320
</Dimension>
<Hidden>false</Hidden>
<Name id="1"/>
<FirstPage id="1"/>
<Next id="2"/>
<ModuleExtData id="4"/>
<ActionList id="1"/>
<UDP_FunctionID>1f</UDP_FunctionID>
<Key id="3"/>
<Key id="4"/>
</MODULE>
<MODULE id="2">
<Position>
0 0
</Position>
<Dimension>
240 320
</Dimension>
<Hidden>false</Hidden>
<Name id="8"/>
<FirstPage id="3"/>
<ModuleExtData id="1"/>
</MODULE>
</Modules>
<Roots>
<ROOT>
<OEMID>HALVEX</OEMID>
<ProductID>ZT4700</ProductID>
<UserCF>
<SETTINGS>
<CFReadOnly>true</CFReadOnly>
<CFModified>true</CFModified>
</SETTINGS>
<Device id="1"/>
</UserCF>
</ROOT>
</Roots>
)";

// Reads TwoDevices before each test with both bitmaps in place: Bitmap_id1 is 3 wide and 2 high,
// Bitmap_id2 is 4 wide and 1 high. CDimension takes the height first, so these sizes show below as
// CDimension(2, 3) and CDimension(1, 4).
class ZcfReaderTwoDevices : public ZcfReader {
protected:
    void SetUp() override {
        ZcfReader::SetUp();
        WriteBitmap("DATA/Bitmaps/Bitmap_id1.bmp", 3, 2, 0x44);
        WriteBitmap("DATA/Bitmaps/Bitmap_id2.bmp", 4, 1, 0x88);
        // Progress starts from 0, so ModulesAndPages can check that a whole read ends at 85.
        CProgress::Set(0);
        // The bitmaps are written before this read so that the BITMAP entries find their files.
        ASSERT_TRUE(Read(TwoDevices));
        tv = Device(0);
        amp = Device(1);
        ASSERT_TRUE(tv && amp);
        main = Page(tv, 0);
        more = Page(tv, 1);
        ASSERT_TRUE(main && more);
    }

    CFolderDevice* tv = nullptr;
    CFolderDevice* amp = nullptr;
    CFolderPage* main = nullptr;
    CFolderPage* more = nullptr;
};

} // namespace

TEST_F(ZcfReaderTwoDevices, ModulesAndPages) {
    ASSERT_EQ(document.GetNrOfFolders(), 2);
    EXPECT_EQ(tv->GetFolderName(), "TV");
    EXPECT_EQ(tv->GetFolderType(), CFolder::TypeDevice);
    EXPECT_FALSE(tv->IsDeviceTemplate());
    EXPECT_EQ(tv->GetPosition(), (CPoint{3, 4}));
    // Written as 240 320 and read back height first, as CDimension(320, 240).
    EXPECT_EQ(tv->GetDimension(), CDimension(320, 240));
    EXPECT_EQ(tv->GetFunctionID().GetFunctionId(), 0x1f);
    // Module 1 names extended data 4, which holds extender 2 and channel 1a, read as hexadecimal
    // 0x1a; Amp's data 1 holds -1 for both.
    EXPECT_EQ(tv->GetExtendedData().GetExtenderId().GetExtenderID(), 2);
    EXPECT_EQ(amp->GetFolderName(), "Amp");
    EXPECT_EQ(amp->GetExtendedData().GetExtenderId().GetExtenderID(), -1);
    EXPECT_EQ(tv->GetExtendedData().GetChannelId().GetChannelID(), 0x1a);

    ASSERT_EQ(tv->GetNrOfFolders(), 2);
    EXPECT_EQ(main->GetFolderName(), "Main");
    EXPECT_EQ(main->GetFolderType(), CFolder::TypePage);
    EXPECT_EQ(main->GetParentFolder(), tv);
    // Pages read from a document get the page limit's maximum widget count.
    EXPECT_EQ(main->GetMaxNrOfWidgets(), CPageLimits::MaxWidgetsPerPage);
    EXPECT_TRUE(more->IsHidden());
    // A hidden page reads with its name in brackets; the Next of page 1 brought page 2 in as TV's
    // second page.
    EXPECT_EQ(more->GetFolderName(), "[More]"); // the tree's hidden marker
    ASSERT_EQ(amp->GetNrOfFolders(), 1);
    EXPECT_EQ(Page(amp, 0)->GetFolderName(), " Amp page "); // blanks belong to the text

    // CFReadOnly true makes the document protected.
    EXPECT_TRUE(document.GetProtected());
    // The UserComments text becomes the version string.
    EXPECT_EQ(document.GetSystemProperties().GetCCFSegHeader().GetVersionString(), "V 1.2");
    // A finished read moves the progress from 0 to 85.
    EXPECT_NEAR(CProgress::Get(), 85.0f, 0.01f);
    // The success line is logged under the factory's method name.
    EXPECT_NE(LogText().find("CFactoryVorn::SaveArchitecture ( XML document loaded successfully )"),
              std::string::npos);
}

TEST_F(ZcfReaderTwoDevices, Button) {
    // Button and panel only: frame 5 is kept among the page's frames, not among its widgets.
    ASSERT_EQ(main->GetNrOfWidgets(), 2);
    auto* button = WidgetAt<CWidgetButton>(main, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetWidgetType(), CWidget::TypeButton);
    EXPECT_EQ(button->GetButtonType(), CWidgetButton::UserButton);
    // Widgets read from the file refer back to the document they were read into.
    EXPECT_EQ(button->GetDocument(), &document);
    EXPECT_EQ(button->GetPosition(), (CPoint{10, 20}));
    // The normal bitmap's size replaces the written dimension.
    EXPECT_EQ(button->GetDimension(), CDimension(1, 4));
    EXPECT_EQ(button->GetColorText(0), MakeColor(1, 2, 3));
    EXPECT_EQ(button->GetColor(0), MakeColor(4, 5, 6));
    EXPECT_EQ(button->GetColorText(1), MakeColor(7, 8, 9));
    EXPECT_EQ(button->GetColor(1), MakeColor(10, 11, 12));
    EXPECT_EQ(button->GetFontSize(), 12);
    // String 4 holds A\x26B\x0aC; each \xNN escape reads as the byte of that hex value, giving
    // A&B, a newline and C.
    EXPECT_EQ(button->GetLabel(), "A&B\nC");
    EXPECT_EQ(button->GetFunctionID().GetFunctionId(), 0x2a);
    // The button is a member of frame 5, so it reads as grouped.
    EXPECT_EQ(button->IsGrouped(), CWidget::GroupMember);
    // The last bitmap set decides the transparency: BITMAP 1 has index 3.
    EXPECT_EQ(button->GetTransparentColorIndex(), 3);
    // Transparency is on once an index is known; compare the status field below, which keeps -1
    // and 0.
    EXPECT_EQ(button->GetTransparency(), 1);

    const int normal = button->GetBitmap(0);
    const int pressed = button->GetBitmap(1);
    ASSERT_NE(document.GetBitmap(normal), nullptr);
    ASSERT_NE(document.GetBitmap(pressed), nullptr);
    // The pressed picture is BITMAP 1, 3 wide and 2 high.
    EXPECT_EQ(document.GetBitmapDimension(pressed), CDimension(2, 3));
    // Button and status field use both: one reference each, none left to the loading.
    EXPECT_EQ(document.GetBitmap(normal)->GetRef(), 2);
    EXPECT_EQ(document.GetBitmap(pressed)->GetRef(), 2);

    // Action list 3 gives the basic IR code of action 3 and the specific database code of action
    // 5.
    ASSERT_EQ(button->GetNrOfActions(), 2);
    auto* basic = ActionAt<CActionIRCode>(button->GetActionSet(), 0);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->GetActionType(), CAction::TypeIRCode);
    EXPECT_EQ(basic->GetIRCodeType(), CActionIRCode::IRBasic);
    // The code 3 a ff 10 gives its count first, then that many hexadecimal bytes; the count itself
    // is not stored.
    EXPECT_EQ(basic->GetCode().GetElements(), (std::vector<std::uint8_t>{0x0a, 0xff, 0x10}));
    EXPECT_EQ(basic->GetLabel(), "Power");
    EXPECT_EQ(basic->GetDocument(), &document);
    auto* specific = ActionAt<CActionIRCode>(button->GetActionSet(), 1);
    ASSERT_NE(specific, nullptr);
    EXPECT_EQ(specific->GetIRCodeType(), CActionIRCode::IRSpecificDatabase);
    EXPECT_EQ(specific->GetFunctionID().GetFunctionId(), 0x2b);
    // Action 5's extended data 4 gives the same channel and extender as the TV module's.
    EXPECT_EQ(specific->GetExtendedData().GetChannelId().GetChannelID(), 0x1a);
    EXPECT_EQ(specific->GetExtendedData().GetExtenderId().GetExtenderID(), 2);
}

TEST_F(ZcfReaderTwoDevices, PanelStatusFieldAndFrame) {
    auto* panel = WidgetAt<CWidgetPanel>(main, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetWidgetType(), CWidget::TypePanel);
    EXPECT_EQ(panel->GetPanelType(), CWidgetPanel::Ordinary);
    EXPECT_EQ(panel->GetPosition(), (CPoint{5, 6}));
    // Written as 100 40 and read height first, so 40 high and 100 wide; the panel has no bitmap to
    // replace that size.
    EXPECT_EQ(panel->GetDimension(), CDimension(40, 100));
    EXPECT_EQ(panel->GetColorText(), MakeColor(255, 0, 0));
    EXPECT_EQ(panel->GetColor(), MakeColor(0, 0, 255));
    EXPECT_EQ(panel->GetFontSize(), 0);
    EXPECT_EQ(panel->GetLabel(), "Info panel");
    EXPECT_EQ(panel->GetGID(), 0x401);
    // With no Bitmap element the panel's bitmap index is -1.
    EXPECT_EQ(panel->GetBitmap(), -1);

    ASSERT_EQ(main->GetNrOfWidgetFrames(), 1);
    CWidgetFrame* frame = main->GetWidgetFrame(0);
    EXPECT_EQ(frame->GetWidgetType(), CWidget::TypeFrame);
    ASSERT_EQ(frame->GetNrOfWidgets(), 2);
    // The frame holds the page's own widget objects, in the order the FRAME lists them.
    EXPECT_EQ(frame->GetWidget(0), main->GetWidget(0));
    EXPECT_EQ(frame->GetWidget(1), panel);
    EXPECT_EQ(main->FindIndex(panel), frame);
    // The union of the members as left, top, right, bottom: the panel spans 5 to 105 across and 6
    // to 46 down, and the button, 4 by 1 at (10, 20) once sized by its bitmap, lies inside it.
    EXPECT_EQ(frame->GetFrameRect(), (CRect{5, 6, 105, 46}));

    auto* field = WidgetAt<CWidgetStatusField>(more, 0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetWidgetType(), CWidget::TypeStatusField);
    EXPECT_EQ(field->GetStatusFieldType(), CWidgetStatusField::BatteryLevel);
    EXPECT_EQ(field->GetPosition(), (CPoint{1, 2}));
    EXPECT_EQ(field->GetGID(), 0x883);
    // The field keeps its bitmaps in written order, BITMAP 1 then BITMAP 2, which are the button's
    // pressed and normal pictures.
    EXPECT_EQ(field->GetBitmap(0), main->GetWidget(0)->GetBitmap(1)); // BITMAP 1
    EXPECT_EQ(field->GetBitmap(1), main->GetWidget(0)->GetBitmap(0)); // BITMAP 2
    // Unlike the button, the field takes no transparent index from BITMAP 1.
    EXPECT_EQ(field->GetTransparentColorIndex(), -1);
    EXPECT_EQ(field->GetTransparency(), 0);
    // The field takes the size of its first bitmap, BITMAP 1, 3 wide and 2 high.
    EXPECT_EQ(field->GetDimension(), CDimension(2, 3));
}

TEST_F(ZcfReaderTwoDevices, KeysAndDeviceActions) {
    // Every device starts with the 18 standard keys; a KEY the document names takes the place of
    // the standard key with its KeyID.
    ASSERT_EQ(tv->GetNrOfHardkeys(), 18);
    CHardkey* volume = tv->GetHardkey(VolumeUpSlot);
    // KEY 3 has KeyID 8, so it lands in the Volume + slot, keeps that name, and gains its function
    // id c and action list 2.
    EXPECT_EQ(volume->GetHardkeyID(), 8);
    EXPECT_EQ(volume->GetHardkeyName(), "Volume +");
    EXPECT_EQ(volume->GetHardkeyType(), CHardkey::TypeHardkey);
    EXPECT_TRUE(volume->IsProgrammable());
    EXPECT_EQ(volume->GetDocument(), &document);
    EXPECT_EQ(volume->GetFunctionID().GetFunctionId(), 0xc);
    ASSERT_EQ(volume->GetNrOfActions(), 1);
    auto* database = ActionAt<CActionIRCode>(volume->GetActionSet(), 0);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->GetIRCodeType(), CActionIRCode::IRDatabase);

    CHardkey* firm = tv->GetHardkey(Firm1Slot);
    EXPECT_EQ(firm->GetHardkeyID(), 4);
    // KEY 4, a firm key with KeyID 4, keeps the name Firm1 and takes the label of string 7.
    EXPECT_EQ(firm->GetHardkeyName(), "Firm1");
    EXPECT_EQ(firm->GetHardkeyType(), CHardkey::TypeFirmkey);
    EXPECT_EQ(firm->GetHardkeyLabel(), "OK");
    // Keys the document does not name stay the standard ones.
    EXPECT_EQ(amp->GetNrOfHardkeys(), 18);
    EXPECT_EQ(amp->GetHardkey(VolumeUpSlot)->GetHardkeyName(), "Volume +");

    ASSERT_EQ(tv->GetNrOfActions(), 2);
    auto* beep = ActionAt<CActionBeep>(tv->GetActionSet(), 0);
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->GetActionType(), CAction::TypeBeep);
    // Beep 1500 2000 7: the 1500 milliseconds become 15 tenths, followed by the frequency and the
    // volume.
    EXPECT_FLOAT_EQ(beep->GetDuration(), 15.0f); // tenths of a second
    EXPECT_EQ(beep->GetFrequency(), 2000);
    EXPECT_FLOAT_EQ(beep->GetVolume(), 7.0f);
    auto* delay = ActionAt<CActionDelay>(tv->GetActionSet(), 1);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->GetActionType(), CAction::TypeDelay);
    // Delay 500 is read as 0.5 seconds.
    EXPECT_FLOAT_EQ(delay->GetDelay(), 0.5f);
}

TEST_F(ZcfReaderTwoDevices, AliasesGetTheirTargetsAndCountOnThem) {
    auto* button = WidgetAt<CWidgetButton>(Page(amp, 0), 0);
    ASSERT_NE(button, nullptr);
    // Action list 4 on Amp's button holds one alias of each kind, all naming module 1, the TV.
    ASSERT_EQ(button->GetNrOfActions(), 4);
    auto alias = [&](int index) { return ActionAt<CActionAlias>(button->GetActionSet(), index); };
    CWidgetButton* target = WidgetAt<CWidgetButton>(main, 0);

    ASSERT_TRUE(alias(0) && alias(1) && alias(2) && alias(3));
    // A JUMPALIAS to page 2 of module 1, the hidden page More.
    EXPECT_EQ(alias(0)->GetAliasType(), CActionAlias::AliasJump);
    EXPECT_EQ(alias(0)->GetFolderDevice(), tv);
    EXPECT_EQ(alias(0)->GetFolderPage(), more);
    EXPECT_EQ(alias(1)->GetAliasType(), CActionAlias::AliasButton);
    EXPECT_EQ(alias(1)->GetFolderPage(), main);
    EXPECT_EQ(alias(1)->GetWidgetButton(), target);
    EXPECT_EQ(alias(2)->GetAliasType(), CActionAlias::AliasKey);
    EXPECT_EQ(alias(2)->GetHardkey(), tv->GetHardkey(VolumeUpSlot));
    // The key alias finds Volume + by KeyId 8 and keeps that id as read.
    EXPECT_EQ(alias(2)->GetLoadKeyId(), 8);
    // A BUTTONALIAS with ButtonRef 0 reads as a device alias of the TV.
    EXPECT_EQ(alias(3)->GetAliasType(), CActionAlias::AliasDevice);
    EXPECT_EQ(alias(3)->GetFolderDevice(), tv);

    // Each of the four aliases names the TV, so its count is 4; More, Main, the target button and
    // the key are each named once, and Amp by none.
    EXPECT_EQ(tv->IsLinked(), 4);
    EXPECT_EQ(more->IsLinked(), 1);
    EXPECT_EQ(main->IsLinked(), 1);
    EXPECT_EQ(target->IsLinked(), 1);
    EXPECT_EQ(tv->GetHardkey(VolumeUpSlot)->IsLinked(), 1);
    EXPECT_EQ(amp->IsLinked(), 0);

    // The counts are the ones the aliases lower again.
    button->RemoveAllActions();
    // Removing the aliases brings every count back to 0, so each count came from an alias and not
    // from the reading itself.
    EXPECT_EQ(tv->IsLinked(), 0);
    EXPECT_EQ(more->IsLinked(), 0);
    EXPECT_EQ(target->IsLinked(), 0);
    EXPECT_EQ(tv->GetHardkey(VolumeUpSlot)->IsLinked(), 0);
}

// The conversion vocabulary: PosXPosY and WidthHeight for position and size, NameSize for the
// font, an RGB inside TextColor for the text and a bare RGB for the background. SystemObject gives
// the button type, DurationFrequencyVolume a beep, SPECIFICIRCODE a specific code, and a KeyRef
// inside BUTTONALIAS the link target.
TEST_F(ZcfReader, ConversionVocabulary) {
    WriteBitmap("DATA/Bitmaps/Bitmap_id1.bmp", 2, 2, 0x11);
    ASSERT_TRUE(Read(
        R"(<Bitmaps><BITMAP id="1"><FileName>.\Bitmaps\Bitmap_id1.bmp</FileName></BITMAP></Bitmaps>
<ModuleExtDatas><MODULEEXTDATA id="3"><ChannelID>7</ChannelID><ExtenderID>1</ExtenderID></MODULEEXTDATA></ModuleExtDatas>
<Actions>
<ACTION id="1"><DurationFrequencyVolume>250 440 3</DurationFrequencyVolume></ACTION>
<ACTION id="2"><IRCODE><SPECIFICIRCODE><UDP_FunctionID>11</UDP_FunctionID><ModuleExtData id="3"/></SPECIFICIRCODE></IRCODE></ACTION>
<ACTION id="4"><BUTTONALIAS><ModuleRef id="1"/><KeyRef id="2"/></BUTTONALIAS></ACTION>
</Actions>
<ActionLists><ACTIONLIST id="1"><Action id="1"/><Action id="2"/><Action id="4"/></ACTIONLIST></ActionLists>
<Strings><STRING id="1"><Value>Nav</Value></STRING></Strings>
<Items>
<ITEM id="1"><BUTTON><PosXPosY>7 8</PosXPosY><WidthHeight>50 25</WidthHeight><NameSize>Arial 10</NameSize>
<TextColor><RGB>1 1 1</RGB></TextColor><RGB>9 9 9</RGB><SystemObject>Settings</SystemObject><ActionList id="1"/></BUTTON></ITEM>
<ITEM id="2"><BUTTON><SystemObject>Tools</SystemObject></BUTTON></ITEM>
<ITEM id="3"><PANEL><PosXPosY>1 1</PosXPosY><RGB>2 3 4</RGB><Bitmap id="1"/><SystemObject>Navigation</SystemObject><Label id="1"/></PANEL></ITEM>
</Items>
<Pages><PAGE id="1"><Item id="1"/><Item id="2"/><Item id="3"/></PAGE></Pages>
<Modules><MODULE id="1"><PosXPosY>0 0</PosXPosY><WidthHeight>240 320</WidthHeight><icon>tv.bmp</icon><FirstPage id="1"/></MODULE></Modules>
<Roots><Device id="1"/></Roots>
)"));
    CFolderPage* page = Page(Device(0), 0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetNrOfWidgets(), 3);
    auto* button = WidgetAt<CWidgetButton>(page, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetPosition(), (CPoint{7, 8}));
    // WidthHeight 50 25 reads height first, as CDimension(25, 50).
    EXPECT_EQ(button->GetDimension(), CDimension(25, 50));
    // Only the size of NameSize Arial 10 is checked.
    EXPECT_EQ(button->GetFontSize(), 10);
    EXPECT_EQ(button->GetColorText(0), MakeColor(1, 1, 1));
    // The bare RGB, outside TextColor, is the background colour.
    EXPECT_EQ(button->GetColor(0), MakeColor(9, 9, 9));
    EXPECT_EQ(button->GetButtonType(), CWidgetButton::Settings);
    ASSERT_EQ(button->GetNrOfActions(), 3);
    auto* beep = ActionAt<CActionBeep>(button->GetActionSet(), 0);
    ASSERT_NE(beep, nullptr);
    // 250 milliseconds become 2 tenths, because the reader keeps whole tenths.
    EXPECT_FLOAT_EQ(beep->GetDuration(), 2.0f);
    EXPECT_EQ(beep->GetFrequency(), 440);
    auto* code = ActionAt<CActionIRCode>(button->GetActionSet(), 1);
    ASSERT_NE(code, nullptr);
    // SPECIFICIRCODE reads as the same specific database kind as SPECIFICDBCODE, with module
    // extended data 3 giving channel 7.
    EXPECT_EQ(code->GetIRCodeType(), CActionIRCode::IRSpecificDatabase);
    EXPECT_EQ(code->GetFunctionID().GetFunctionId(), 0x11);
    EXPECT_EQ(code->GetExtendedData().GetChannelId().GetChannelID(), 7);
    auto* link = ActionAt<CActionAlias>(button->GetActionSet(), 2);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetWidgetButton(), page->GetWidget(1)); // KeyRef names an item
    EXPECT_EQ(page->GetWidget(1)->IsLinked(), 1);

    auto* panel = WidgetAt<CWidgetPanel>(page, 2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetColor(), MakeColor(2, 3, 4));
    // SystemObject Navigation makes the panel a navigation panel, and Label 1 gives it the text
    // Nav.
    EXPECT_EQ(panel->GetPanelType(), CWidgetPanel::Navigation);
    EXPECT_EQ(panel->GetLabel(), "Nav");
    ASSERT_NE(panel->GetBitmap(), -1);
    // The panel takes its 2 by 2 bitmap's size; the picture has one reference, the panel's.
    EXPECT_EQ(panel->GetDimension(), CDimension(2, 2));
    EXPECT_EQ(document.GetBitmap(panel->GetBitmap())->GetRef(), 1);
}

TEST_F(ZcfReader, SystemObjectsAndStatusFieldKinds) {
    // Each SystemObject name with the button type it must give, and each status element with the
    // field kind; an unknown name still gives a button, of type 21, and an unknown status element
    // a field of kind -1.
    const std::pair<const char*, int> buttons[] = {
        {"DeviceLeft", 0}, {"DeviceRight", 1}, {"Settings", 2},          {"FirmKey1", 3},
        {"FirmKey2", 6},   {"Tools", 16},      {"NavigationToggle", 17}, {"Unknown", 21}};
    const std::pair<const char*, int> fields[] = {
        {"CURSORNAVIGATIONICON", 9}, {"TIMESTATUS", 10},       {"DATESTATUS", 11},
        {"PAGENUMBERSTATUS", 12},    {"MODULENAMESTATUS", 13}, {"BATTERYLEVELSTATUS", 14},
        {"ACTIONPLAYSTATUS", 15},    {"OTHERSTATUS", -1}};
    std::string items;
    std::string refs;
    int id = 0;
    // Items get ids from 1, buttons first, and the page lists them in that order, so widget index
    // follows the tables.
    for (const auto& [name, type] : buttons) {
        items += "<ITEM id=\"" + std::to_string(++id) + "\"><BUTTON><SystemObject>" + name +
                 "</SystemObject></BUTTON></ITEM>\n";
        refs += "<Item id=\"" + std::to_string(id) + "\"/>";
    }
    for (const auto& [name, type] : fields) {
        items += "<ITEM id=\"" + std::to_string(++id) + "\"><STATUSFIELD><" + name +
                 "/></STATUSFIELD></ITEM>\n";
        refs += "<Item id=\"" + std::to_string(id) + "\"/>";
    }
    ASSERT_TRUE(Read("<Items>" + items + "</Items><Pages><PAGE id=\"1\">" + refs +
                     "</PAGE></Pages><Modules><MODULE id=\"1\"><FirstPage id=\"1\"/></MODULE>"
                     "</Modules><Roots><Device id=\"1\"/></Roots>"));
    CFolderPage* page = Page(Device(0), 0);
    ASSERT_NE(page, nullptr);
    // After both loops, id holds the number of items written.
    ASSERT_EQ(page->GetNrOfWidgets(), id);
    int index = 0;
    for (const auto& [name, type] : buttons) {
        auto* button = WidgetAt<CWidgetButton>(page, index++);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->GetButtonType(), type) << name;
    }
    for (const auto& [name, type] : fields) {
        auto* field = WidgetAt<CWidgetStatusField>(page, index++);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->GetStatusFieldType(), type) << name;
    }
}

// The comment is written as UTF-8 text of its Latin-1 bytes, the control characters XML
// cannot hold as private-use characters. Earlier versions wrote the bytes as they were: such a
// comment reads as it stands, and so does one in no form this writer makes.
TEST_F(ZcfReader, CommentsReadAsTheirBytesInEveryForm) {
    // Each case pairs the element text as written with the bytes the version string must hold: the
    // current form maps back to single bytes, while the older Latin-1 form, UTF-8 beyond Latin-1
    // and a text of blanks read unchanged.
    const struct {
        const char* name;
        std::string element;
        std::string bytes;
    } cases[] = {
        {"written now", "Caf\xC3\xA9&#13;\n\xEE\x80\x81 &amp;", "Caf\xE9\r\n\x01 &"},
        {"Latin-1 as it was", "Caf\xE9 \x01", "Caf\xE9 \x01"},
        {"UTF-8 beyond Latin-1", "5 \xE2\x82\xAC", "5 \xE2\x82\xAC"},
        {"blanks only", "  ", "  "},
    };
    // Everything after the comment in EmptySections, so each case changes only the comment and
    // keeps the writer's section order.
    const std::string sections = EmptySections.substr(EmptySections.find("</UserComments>") +
                                                      std::string("</UserComments>").size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Read("<UserComments>" + c.element + "</UserComments>" + sections));
        // Blanks are kept as well, so the last case must not come back empty.
        EXPECT_EQ(document.GetSystemProperties().GetCCFSegHeader().GetVersionString(), c.bytes);
    }
}

TEST_F(ZcfReader, BeepAndDelayTimes) {
    struct Case {
        const char* element;
        float expected; // beep: tenths of a second; delay: seconds
    };
    // Beep durations are milliseconds read as whole tenths, at least one: 0, 50 and 199 all give
    // 1, and 1500 gives 15. Delays are milliseconds read as seconds, so 2500 gives 2.5 and 0 stays
    // 0.
    const Case cases[] = {
        {"<Beep>50 1000 5</Beep>", 1.0f},  {"<Beep>0 1000 5</Beep>", 1.0f},
        {"<Beep>199 1000 5</Beep>", 1.0f}, {"<Beep>1500 1000 5</Beep>", 15.0f},
        {"<Delay>500</Delay>", 0.5f},      {"<Delay>0</Delay>", 0.0f},
        {"<Delay>2500</Delay>", 2.5f},
    };
    std::string actions;
    std::string list;
    int id = 0;
    for (const Case& c : cases) {
        actions += "<ACTION id=\"" + std::to_string(++id) + "\">" + c.element + "</ACTION>";
        list += "<Action id=\"" + std::to_string(id) + "\"/>";
    }
    ASSERT_TRUE(Read("<Actions>" + actions + "</Actions><ActionLists><ACTIONLIST id=\"1\">" + list +
                     "</ACTIONLIST></ActionLists><Modules><MODULE id=\"1\">"
                     "<ActionList id=\"1\"/></MODULE></Modules><Roots><Device id=\"1\"/>"
                     "</Roots>"));
    CFolderDevice* device = Device(0);
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->GetNrOfActions(), id);
    // Beeps and delays share one list, so each action is checked according to its kind, and any
    // other kind fails the test.
    for (int i = 0; i < id; ++i) {
        const CAction* action = device->GetAction(i);
        if (auto* beep = dynamic_cast<const CActionBeep*>(action))
            EXPECT_FLOAT_EQ(beep->GetDuration(), cases[i].expected) << cases[i].element;
        else if (auto* delay = dynamic_cast<const CActionDelay*>(action))
            EXPECT_FLOAT_EQ(delay->GetDelay(), cases[i].expected) << cases[i].element;
        else
            ADD_FAILURE() << cases[i].element;
    }
}

// The root names the system module, the home module, the first device and the template module;
// Next links on modules and pages bring in the rest.
TEST_F(ZcfReader, SystemHomeDevicesAndTemplates) {
    ASSERT_TRUE(Read(R"(<Strings><STRING id="1"><Value>Device</Value></STRING>
<STRING id="2"><Value>Start</Value></STRING><STRING id="3"><Value>TV</Value></STRING>
<STRING id="4"><Value>Secret</Value></STRING><STRING id="5"><Value>Tpl</Value></STRING></Strings>
<Pages>
<PAGE id="1"><Next id="2"/></PAGE><PAGE id="2"><Next id="3"/></PAGE><PAGE id="3"><Next id="4"/></PAGE>
<PAGE id="4"></PAGE>
<PAGE id="5"><Name id="2"/><Hidden>true</Hidden></PAGE>
<PAGE id="6"><Name id="4"/><Hidden>true</Hidden></PAGE>
</Pages>
<Modules>
<MODULE id="1"><Name id="1"/><FirstPage id="1"/></MODULE>
<MODULE id="2"><FirstPage id="5"/></MODULE>
<MODULE id="3"><Name id="3"/><Hidden>true</Hidden><FirstPage id="6"/><Next id="5"/></MODULE>
<MODULE id="4"><Name id="5"/></MODULE>
<MODULE id="5"></MODULE>
</Modules>
<Roots><ROOT><UserCF><SystemModule id="1"/><Home id="2"/><Device id="3"/><TemplateModule id="4"/></UserCF></ROOT></Roots>
)"));
    // Five folders: system module 1, home module 2, device module 3, module 5 reached as its Next,
    // and template module 4.
    ASSERT_EQ(document.GetNrOfFolders(), 5);
    CFolderDevice* system = Device(0);
    EXPECT_EQ(system->GetFolderType(), CFolder::TypeSystemDevice);
    // The system device is named System, though its Name string says Device.
    EXPECT_EQ(system->GetFolderName(), "System");
    ASSERT_EQ(system->GetNrOfFolders(), 4);
    // Pages 1 to 4 follow the Next chain. The system device's pages take types by their place: 11
    // and 12 for the first two, the system page type for the third, and the ordinary type after
    // that.
    EXPECT_EQ(Page(system, 0)->GetFolderType(), 11);
    EXPECT_EQ(Page(system, 1)->GetFolderType(), 12);
    EXPECT_EQ(Page(system, 2)->GetFolderType(), CFolder::TypeSystemPage);
    EXPECT_EQ(Page(system, 3)->GetFolderType(), CFolder::TypePage);
    EXPECT_EQ(system->GetNrOfHardkeys(), 18);

    CFolderDevice* home = Device(1);
    EXPECT_EQ(home->GetFolderType(), CFolder::TypeHomeDevice);
    CFolderPage* start = Page(home, 0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetFolderType(), CFolder::TypeHomePage);
    EXPECT_FALSE(start->IsHidden()); // a hidden home page comes back shown
    EXPECT_EQ(start->GetFolderName(), "Start");

    CFolderDevice* tv = Device(2);
    EXPECT_EQ(tv->GetFolderType(), CFolder::TypeDevice);
    EXPECT_TRUE(tv->IsHidden());
    // Hidden module 3 and its hidden page read with their names in brackets.
    EXPECT_EQ(tv->GetFolderName(), "[TV]");
    EXPECT_EQ(Page(tv, 0)->GetFolderName(), "[Secret]");
    EXPECT_FALSE(tv->IsDeviceTemplate());
    EXPECT_FALSE(Device(3)->IsDeviceTemplate()); // module 5, TV's Next
    EXPECT_EQ(Device(3)->GetFolderType(), CFolder::TypeDevice);
    EXPECT_TRUE(Device(4)->IsDeviceTemplate());
    EXPECT_EQ(Device(4)->GetFolderName(), "Tpl");
}

// Extended data 2 carries channel b. Module 3 is the first device in the chain that has a channel,
// so modules 2 to 4 all get 0xb, including module 2, whose own data holds -1, and module 4, which
// names no data.
TEST_F(ZcfReader, ChannelOfTheFirstDeviceThatHasOneIsGivenToAll) {
    ASSERT_TRUE(
        Read(R"(<ModuleExtDatas><MODULEEXTDATA id="1"><ChannelID>-1</ChannelID></MODULEEXTDATA>
<MODULEEXTDATA id="2"><ChannelID>b</ChannelID></MODULEEXTDATA></ModuleExtDatas>
<Modules><MODULE id="1"/><MODULE id="2"><ModuleExtData id="1"/><Next id="3"/></MODULE>
<MODULE id="3"><ModuleExtData id="2"/><Next id="4"/></MODULE><MODULE id="4"/></Modules>
<Roots><SystemModule id="1"/><Device id="2"/></Roots>
)"));
    ASSERT_EQ(document.GetNrOfFolders(), 4);
    // The system device is left out and keeps -1.
    EXPECT_EQ(Device(0)->GetExtendedData().GetChannelId().GetChannelID(), -1); // System
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Device(i)->GetExtendedData().GetChannelId().GetChannelID(), 0xb) << i;
}

TEST_F(ZcfReader, NoModulesAndNoRootsGiveNoFolders) {
    // A device built before the read is removed by it, even though the document has no modules.
    CModelBuilder(document).AddDevice("Old"); // removed by the read
    CProgress::Set(0);
    ASSERT_TRUE(Read(EmptySections));
    EXPECT_EQ(document.GetNrOfFolders(), 0);
    // The read still runs to the end, leaving the progress at 85.
    EXPECT_NEAR(CProgress::Get(), 85.0f, 0.01f);
}

// Sections in reverse order: the structure is still linked, but content referenced before
// it is read (strings, action lists, extended data, bitmaps) contributes nothing.
TEST_F(ZcfReader, SectionsInAnotherOrder) {
    WriteBitmap("DATA/Bitmaps/b.bmp", 2, 2, 0x22);
    ASSERT_TRUE(Read(R"(<Roots><Device id="1"/></Roots>
<Modules><MODULE id="1"><Name id="1"/><FirstPage id="1"/><ActionList id="1"/><ModuleExtData id="1"/><Key id="9"/></MODULE></Modules>
<Pages><PAGE id="1"><Name id="1"/><Item id="1"/><Item id="2"/></PAGE></Pages>
<Keys><KEY id="9"><HARDKEY><KeyActionList id="1"/></HARDKEY><KeyID>12</KeyID></KEY></Keys>
<Items><ITEM id="1"><BUTTON><Label id="1"/><ActionList id="1"/><BitmapNormal id="1"/></BUTTON></ITEM>
<ITEM id="2"><BUTTON><Label id="1"/></BUTTON></ITEM></Items>
<Actions><ACTION id="1"><BUTTONALIAS><ModuleRef id="1"/><ButtonRef id="2"/></BUTTONALIAS></ACTION></Actions>
<ActionLists><ACTIONLIST id="1"><Action id="1"/></ACTIONLIST></ActionLists>
<Strings><STRING id="1"><Value>Late</Value></STRING></Strings>
<ModuleExtDatas><MODULEEXTDATA id="1"><ChannelID>5</ChannelID><ExtenderID>5</ExtenderID></MODULEEXTDATA></ModuleExtDatas>
<Bitmaps><BITMAP id="1"><FileName>Bitmaps/b.bmp</FileName></BITMAP></Bitmaps>
)"));
    CFolderDevice* device = Device(0);
    ASSERT_NE(device, nullptr);
    // Strings, action lists, extended data and bitmaps come after the sections that name them, so
    // the device gets no name, actions or channel.
    EXPECT_EQ(device->GetFolderName(), "");
    EXPECT_EQ(device->GetNrOfActions(), 0);
    EXPECT_EQ(device->GetExtendedData().GetChannelId().GetChannelID(), -1);
    EXPECT_EQ(device->GetHardkey(9)->GetHardkeyID(), 12); // the read key took "Up"'s place
    EXPECT_EQ(device->GetHardkey(9)->GetHardkeyName(), "Up");
    // The key's action list is read after the key, so it has no actions.
    EXPECT_EQ(device->GetHardkey(9)->GetNrOfActions(), 0);
    CFolderPage* page = Page(device, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFolderName(), "");
    // Both items are placed, though the label, action list and bitmap of item 1 come too late to
    // take effect.
    ASSERT_EQ(page->GetNrOfWidgets(), 2);
    auto* button = WidgetAt<CWidgetButton>(page, 0);
    EXPECT_EQ(button->GetLabel(), "");
    EXPECT_EQ(button->GetNrOfActions(), 0);
    EXPECT_EQ(button->GetBitmap(0), -1);
    // The pool keeps no image nobody uses.
    ASSERT_EQ(document.GetNrOfBitmaps(), 1);
    EXPECT_EQ(document.GetBitmap(0), nullptr);
}

// The writer's order: an action list names a button whose ITEM comes later; the link is
// resolved once the whole document is read.
TEST_F(ZcfReader, ButtonLinkToAnItemReadLater) {
    ASSERT_TRUE(Read(
        R"(<Actions><ACTION id="1"><BUTTONALIAS><ModuleRef id="2"/><ButtonRef id="5"/></BUTTONALIAS></ACTION></Actions>
<ActionLists><ACTIONLIST id="1"><Action id="1"/></ACTIONLIST></ActionLists>
<Items><ITEM id="4"><BUTTON><ActionList id="1"/></BUTTON></ITEM><ITEM id="5"><BUTTON/></ITEM></Items>
<Pages><PAGE id="1"><Item id="4"/></PAGE><PAGE id="2"><Item id="5"/></PAGE></Pages>
<Modules><MODULE id="1"><FirstPage id="1"/><Next id="2"/></MODULE><MODULE id="2"><FirstPage id="2"/></MODULE></Modules>
<Roots><Device id="1"/></Roots>
)"));
    auto* source = WidgetAt<CWidgetButton>(Page(Device(0), 0), 0);
    auto* target = WidgetAt<CWidgetButton>(Page(Device(1), 0), 0);
    ASSERT_TRUE(source && target);
    auto* link = ActionAt<CActionAlias>(source->GetActionSet(), 0);
    ASSERT_NE(link, nullptr);
    // The alias names module 2 and item 5, both read after it, yet it points at the button, page
    // and device they became, and the target counts the link.
    EXPECT_EQ(link->GetWidgetButton(), target);
    EXPECT_EQ(link->GetFolderPage(), Page(Device(1), 0));
    EXPECT_EQ(link->GetFolderDevice(), Device(1));
    EXPECT_EQ(target->IsLinked(), 1);
}

TEST_F(ZcfReader, DocumentThatIsNotWellFormedIsRejectedWithLineAndPosition) {
    CModelBuilder(document).AddDevice("Old");
    EXPECT_FALSE(ReadText("<?xml version=\"1.0\"?>\n<ConfigurationFile>\n<Modules>\n"
                          "  <MODULE id=\"1\"></Module>\n</Modules>\n</ConfigurationFile>\n"));
    // A failed read still empties the document: the device built before it is gone.
    EXPECT_EQ(document.GetNrOfFolders(), 0);
    const std::string text = LogText();
    EXPECT_NE(text.find("ERROR: on line 4, position 20 in \"  <MODULE id=\"1\"></Module>\".\n"),
              std::string::npos)
        << text;
    // No success line may be logged for a rejected document.
    EXPECT_EQ(text.find("loaded successfully"), std::string::npos);
}

TEST_F(ZcfReader, OtherDocumentsAreRejected) {
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"", "ERROR: on line 1, position 1 in \"\".\n"},
        {"<Other/>\n", "ERROR: the document element is \"Other\""},
        {"<ConfigurationFile/>\n<ConfigurationFile/>\n",
         "ERROR: on line 2, position 2 in \"<ConfigurationFile/>\"."},
        {"<ConfigurationFile>\n<Roots a=></Roots></ConfigurationFile>",
         "ERROR: on line 2, position"},
    };
    // The cases are an empty file, a root element of another name, a second root element, and an
    // attribute with no value; each read fails and logs its line.
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadText(c.text)) << c.text;
        EXPECT_NE(LogText().find(c.logged), std::string::npos) << c.text << "\n" << LogText();
    }
    // A file that does not exist fails with a message of its own.
    EXPECT_FALSE(CZcfReader().Read(Path("DATA/missing.xml"), WorkFolder(), document));
    EXPECT_NE(LogText().find("ERROR: cannot open"), std::string::npos);
    // A container may unpack a folder where the document should be; its size reads as the
    // largest offset there is.
    ASSERT_TRUE(QDir(dir.path()).mkpath("DATA/folder.xml"));
    // The read must fail rather than treat the folder as a document.
    EXPECT_FALSE(CZcfReader().Read(Path("DATA/folder.xml"), WorkFolder(), document));
}

// The writer's output for a document with system, home, hidden and template devices, a hidden
// page, a label with an ampersand and three aliases reads back into the same tree.
TEST_F(ZcfReader, WritersDocumentReadsBack) {
    CScriptedPrompt otherPrompt;
    CZcfDocumentIO otherAppIO;
    // A separate context for the source document, so the original and the document read back share
    // no prompt or IO.
    CAppContext otherApp{otherPrompt, nullptr, otherAppIO};
    CDocVorn original{otherApp};
    CModelBuilder build(original);
    CFolderDevice* system = build.AddDevice("System", CFolder::TypeSystemDevice);
    for (const char* name : {"S1", "S2", "S3"})
        build.AddPage(system, name);
    CFolderDevice* home = build.AddDevice("Home", CFolder::TypeHomeDevice);
    build.AddPage(home, "Start")->SetFolderType(CFolder::TypeHomePage);
    CFolderDevice* tv = build.AddDevice("[TV]");
    tv->SetHidden(true);
    CFolderPage* main = build.AddPage(tv, "Main");
    CFolderPage* secret = build.AddPage(tv, "[Secret]");
    secret->SetHidden(true);
    CWidgetButton* power = build.AddButton(main, "Power & more");
    CWidgetButton* jumper = build.AddButton(secret, "Jump");
    jumper->AddAction(CModelBuilder::Jump(tv, main));
    jumper->AddAction(CModelBuilder::ButtonLink(tv, main, power));
    jumper->AddAction(CModelBuilder::KeyLink(tv, tv->GetHardkey(VolumeUpSlot)));
    build.AddDevice("Template")->SetDeviceTemplate(true);

    CFactoryVorn writer;
    writer.SetWorkFolder(WorkFolder());
    // Format 0 with no target writes ZazadaZudi.xml into the fixture's DATA folder, which the read
    // below then takes.
    ASSERT_TRUE(writer.SaveArchitecture(&original, 0, "", false));
    ASSERT_TRUE(CZcfReader().Read(Path("DATA/ZazadaZudi.xml"), WorkFolder(), document));

    // Four devices: System, Home, [TV] and Template.
    ASSERT_EQ(document.GetNrOfFolders(), 4);
    EXPECT_EQ(Device(0)->GetFolderName(), "System");
    EXPECT_EQ(Page(Device(0), 2)->GetFolderType(), CFolder::TypeSystemPage);
    EXPECT_EQ(Page(Device(1), 0)->GetFolderName(), "Start");
    CFolderDevice* readTv = Device(2);
    EXPECT_EQ(readTv->GetFolderName(), "[TV]");
    EXPECT_TRUE(readTv->IsHidden());
    CFolderPage* readMain = Page(readTv, 0);
    CFolderPage* readSecret = Page(readTv, 1);
    ASSERT_TRUE(readMain && readSecret);
    EXPECT_EQ(readSecret->GetFolderName(), "[Secret]");
    auto* readPower = WidgetAt<CWidgetButton>(readMain, 0);
    auto* readJumper = WidgetAt<CWidgetButton>(readSecret, 0);
    ASSERT_TRUE(readPower && readJumper);
    // The ampersand in the label survives writing and reading.
    EXPECT_EQ(readPower->GetLabel(), "Power & more");
    ASSERT_EQ(readJumper->GetNrOfActions(), 3);
    EXPECT_EQ(ActionAt<CActionAlias>(readJumper->GetActionSet(), 0)->GetFolderPage(), readMain);
    EXPECT_EQ(ActionAt<CActionAlias>(readJumper->GetActionSet(), 1)->GetWidgetButton(), readPower);
    EXPECT_EQ(ActionAt<CActionAlias>(readJumper->GetActionSet(), 2)->GetHardkey(),
              readTv->GetHardkey(VolumeUpSlot));
    // The TV is named by all three aliases, Main by the jump and the button link, and Power by the
    // link alone.
    EXPECT_EQ(readTv->IsLinked(), 3);
    EXPECT_EQ(readMain->IsLinked(), 2);
    EXPECT_EQ(readPower->IsLinked(), 1);
    EXPECT_TRUE(Device(3)->IsDeviceTemplate());
}

// ---- Hostile documents -------------------------------------------------------------------

TEST_F(ZcfReader, ChainsThatLoopTakeEachObjectOnce) {
    ASSERT_TRUE(Read(R"(<Pages>
<PAGE id="1"><Next id="2"/></PAGE><PAGE id="2"><Next id="1"/></PAGE>
<PAGE id="3"><Next id="3"/></PAGE>
</Pages>
<Modules>
<MODULE id="1"><FirstPage id="1"/><Next id="2"/></MODULE>
<MODULE id="2"><FirstPage id="1"/><Next id="1"/></MODULE>
<MODULE id="3"><FirstPage id="3"/><Next id="3"/></MODULE>
</Modules>
<Roots><SystemModule id="3"/><Home id="3"/><Device id="1"/><TemplateModule id="2"/></Roots>
)"));
    // Module 3 is the System module only; the device chain 1, 2 stops at 1; the template
    // chain finds module 2 taken.
    ASSERT_EQ(document.GetNrOfFolders(), 3);
    // System module 3 takes page 3 once, though that page names itself as Next, and the module is
    // not taken again as Home.
    EXPECT_EQ(Device(0)->GetNrOfFolders(), 1);
    // Device module 1 takes pages 1 and 2; page 2's Next leads back to page 1, which ends the
    // chain.
    EXPECT_EQ(Device(1)->GetNrOfFolders(), 2);
    EXPECT_EQ(Device(2)->GetNrOfFolders(), 0); // its first page is module 1's
    // Module 2 came in through the device chain, so the template root finds it taken and it is not
    // a template.
    EXPECT_FALSE(Device(2)->IsDeviceTemplate());
}

// Each item goes to the first page that lists it, once only; a frame takes only items on its own
// page that are not yet grouped, and a frame left with no members is dropped.
TEST_F(ZcfReader, ItemsBelongToTheFirstPageThatNamesThem) {
    ASSERT_TRUE(Read(R"(<Items>
<ITEM id="1"><BUTTON/></ITEM><ITEM id="2"><BUTTON/></ITEM><ITEM id="3"><PANEL/></ITEM>
<ITEM id="8"><FRAME><Item id="1"/><Item id="2"/><Item id="2"/><Item id="8"/></FRAME></ITEM>
<ITEM id="9"><FRAME><Item id="1"/><Item id="3"/></FRAME></ITEM>
<ITEM id="10"><FRAME><Item id="3"/></FRAME></ITEM>
</Items>
<Pages>
<PAGE id="1"><Item id="1"/><Item id="2"/><Item id="1"/><Item id="8"/><Item id="9"/><Next id="2"/></PAGE>
<PAGE id="2"><Item id="1"/><Item id="3"/><Item id="8"/><Item id="10"/></PAGE>
</Pages>
<Modules><MODULE id="1"><FirstPage id="1"/></MODULE></Modules>
<Roots><Device id="1"/></Roots>
)"));
    CFolderPage* first = Page(Device(0), 0);
    CFolderPage* second = Page(Device(0), 1);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->GetNrOfWidgets(), 2);  // items 1 and 2, once each
    ASSERT_EQ(second->GetNrOfWidgets(), 1); // item 3 only
    // The placed widget's parent is the page that first named it.
    EXPECT_EQ(first->GetWidget(0)->GetParentFolder(), first);
    // Frame 8 takes 1 and 2 once; frame 9 finds 1 grouped and 3 on another page, so it has no
    // members and is left out. Frame 10 on page 2 groups item 3.
    ASSERT_EQ(first->GetNrOfWidgetFrames(), 1);
    EXPECT_EQ(first->GetWidgetFrame(0)->GetNrOfWidgets(), 2);
    ASSERT_EQ(second->GetNrOfWidgetFrames(), 1);
    EXPECT_EQ(second->GetWidgetFrame(0)->GetWidget(0), second->GetWidget(0));
}

// Ids are reused throughout: two ACTION 1, action list 1 naming action 1 twice, two KEYs with
// KeyID 9, and two ITEM 1. Action list 1 is also named by the key, the button and the device; in
// each case the first wins.
TEST_F(ZcfReader, ActionsAndKeysBelongToTheirFirstOwner) {
    ASSERT_TRUE(Read(
        R"(<Actions><ACTION id="1"><Delay>1</Delay></ACTION><ACTION id="1"><Beep>1 2 3</Beep></ACTION>
<ACTION id="2"><Delay>2</Delay></ACTION></Actions>
<ActionLists><ACTIONLIST id="1"><Action id="1"/><Action id="1"/><Action id="2"/></ACTIONLIST></ActionLists>
<Keys><KEY id="1"><HARDKEY><KeyActionList id="1"/></HARDKEY><KeyID>9</KeyID></KEY>
<KEY id="2"><HARDKEY/><KeyID>9</KeyID></KEY><KEY id="3"><HARDKEY/><KeyID>99</KeyID></KEY></Keys>
<Items><ITEM id="1"><BUTTON><ActionList id="1"/></BUTTON></ITEM><ITEM id="1"><PANEL/></ITEM></Items>
<Pages><PAGE id="1"><Item id="1"/></PAGE></Pages>
<Modules><MODULE id="1"><FirstPage id="1"/><ActionList id="1"/><Key id="1"/><Key id="2"/><Key id="3"/><Next id="2"/></MODULE>
<MODULE id="2"><Key id="1"/></MODULE></Modules>
<Roots><Device id="1"/></Roots>
)"));
    // The key took the list's actions first, once each; the button and device get none.
    CFolderDevice* device = Device(0);
    ASSERT_NE(device, nullptr);
    // KeyID 9 is the standard key in slot 6.
    CHardkey* minus = device->GetHardkey(6);
    EXPECT_EQ(minus->GetHardkeyID(), 9);
    // The Keys section comes before Items and Modules, so the key owns list 1 first and gets
    // actions 1 and 2, with the repeated action 1 taken once.
    ASSERT_EQ(minus->GetNrOfActions(), 2);
    EXPECT_NE(dynamic_cast<CActionDelay*>(minus->GetAction(0)), nullptr); // the first ACTION 1
    EXPECT_EQ(device->GetNrOfActions(), 0);
    auto* button = WidgetAt<CWidgetButton>(Page(device, 0), 0);
    ASSERT_NE(button, nullptr); // the second ITEM 1 changed nothing
    EXPECT_EQ(button->GetNrOfActions(), 0);
    // Key 2 found no default key of id 9 left, key 3 none at all; module 2 keeps its own.
    EXPECT_EQ(device->GetNrOfHardkeys(), 18);
    // Module 2 names key 1 as well, but that key is already placed, so module 2's slot 6 stays the
    // standard key with no actions.
    EXPECT_EQ(Device(1)->GetHardkey(6)->GetNrOfActions(), 0);
}

// Each Code begins with a count followed by hexadecimal bytes; the bytes kept are at most the
// count and at most those given, and reading stops at the first entry that is not a number.
TEST_F(ZcfReader, CodeCountsAreBoundedByTheBytesGiven) {
    const struct {
        const char* code;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        {"3 a ff 10", {0x0a, 0xff, 0x10}},
        {"10 1 2 3", {1, 2, 3}},
        {"2 1 2 3", {1, 2}},
        {"4 1 zz 3", {1}},
        {"2 1ff 0x20", {0xff, 0x20}},
        {"-1 5", {}},
        {"99999999999 1", {}},
        {"", {}},
    };
    std::string actions;
    std::string list;
    int id = 0;
    // One action per case, all in the device's list, so action i is case i.
    for (const auto& c : cases) {
        actions += "<ACTION id=\"" + std::to_string(++id) + "\"><IRCODE><BASICIRCODE><Code>" +
                   c.code + "</Code></BASICIRCODE></IRCODE></ACTION>";
        list += "<Action id=\"" + std::to_string(id) + "\"/>";
    }
    ASSERT_TRUE(Read("<Actions>" + actions + "</Actions><ActionLists><ACTIONLIST id=\"1\">" + list +
                     "</ACTIONLIST></ActionLists><Modules><MODULE id=\"1\">"
                     "<ActionList id=\"1\"/></MODULE></Modules><Roots><Device id=\"1\"/>"
                     "</Roots>"));
    CFolderDevice* device = Device(0);
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->GetNrOfActions(), id);
    for (int i = 0; i < id; ++i) {
        auto* code = dynamic_cast<CActionIRCode*>(device->GetAction(i));
        ASSERT_NE(code, nullptr);
        // Traces: 10 1 2 3 gives the three bytes there are, 2 1 2 3 only two, and 4 1 zz 3 stops
        // at zz after 1. In 2 1ff 0x20, 1ff reads as 0xff and 0x20 is read with its prefix. A
        // negative, an overflowing or a missing count gives no bytes.
        EXPECT_EQ(code->GetCode().GetElements(), cases[i].expected) << cases[i].code;
    }
}

TEST_F(ZcfReader, IdsThatAreNotValidNumbersAreIgnored) {
    // 4294967297 and 2147483648 would wrap to 1 and to a negative id.
    ASSERT_TRUE(Read(R"(<Items>
<ITEM id="1"><BUTTON/></ITEM>
<ITEM id="4294967297"><PANEL/></ITEM><ITEM id="2147483648"><PANEL/></ITEM><ITEM id="-2"><PANEL/></ITEM>
<ITEM id="3x"><PANEL/></ITEM><ITEM><PANEL/></ITEM>
<ITEM id="2147483647"><PANEL/></ITEM>
</Items>
<Pages><PAGE id="1"><Item id="4294967297"/><Item id="2147483648"/><Item id="-2"/><Item id="3x"/>
<Item/><Item id=" 2147483647 "/></PAGE></Pages>
<Modules><MODULE id="1"><FirstPage id="99999999999999999999"/></MODULE>
<MODULE id="2"><FirstPage id="1"/></MODULE></Modules>
<Roots><Device id="4294967298"/><Device id="2"/></Roots>
)"));
    // The first Device root is no id, so the second one counts.
    ASSERT_EQ(document.GetNrOfFolders(), 1);
    // The first Device root and module 1's FirstPage overflow, so the device is module 2, whose
    // first page is page 1.
    CFolderPage* page = Page(Device(0), 0);
    ASSERT_NE(page, nullptr);
    // The only widget is ITEM 2147483647, found through a reference with blanks around the number;
    // every other reference on the page is refused, and no reference names ITEM 1.
    ASSERT_EQ(page->GetNrOfWidgets(), 1);
    EXPECT_NE(dynamic_cast<CWidgetPanel*>(page->GetWidget(0)), nullptr);
}

// Every bitmap name is tried against one work folder holding plain files, a file link leading out,
// a file link staying inside, a folder link leading out and a folder link staying inside.
TEST_F(ZcfReader, BitmapsAreLoadedOnlyFromInsideTheWorkFolder) {
    WriteBitmap("DATA/Bitmaps/Inside.bmp", 2, 1, 0x10);
    WriteBitmap("outside.bmp", 3, 1, 0x20);
    WriteBitmap("DATA/Bitmaps/Other.bmp", 4, 1, 0x30);
    std::error_code error;
    // Error codes instead of exceptions, so a platform that refuses links fails an assertion
    // rather than throwing.
    std::filesystem::create_symlink(Path("outside.bmp"), Path("DATA/Bitmaps/link.bmp"), error);
    ASSERT_FALSE(error);
    std::filesystem::create_symlink(Path("DATA/Bitmaps/Other.bmp"), Path("DATA/Bitmaps/in.bmp"),
                                    error);
    ASSERT_FALSE(error);
    // Folders on the way may be links too: one leading out, one staying inside.
    ASSERT_TRUE(QDir(dir.path()).mkpath("elsewhere"));
    WriteBitmap("elsewhere/far.bmp", 5, 1, 0x40);
    std::filesystem::create_directory_symlink(Path("elsewhere"), Path("DATA/Away"), error);
    ASSERT_FALSE(error);
    std::filesystem::create_directory_symlink(Path("DATA/Bitmaps"), Path("DATA/Pictures"), error);
    ASSERT_FALSE(error);
    const std::string outside = Path("outside.bmp");
    // The cases refuse absolute names, a drive prefix, every name with a .. component (even one
    // that would end inside) and names passing through a link that leads out, while links that
    // stay inside are followed; a missing file, a folder and an empty name load nothing.
    const struct {
        std::string fileName;
        int width; // of the picture loaded; 0 when the name is refused
    } cases[] = {
        {".\\Bitmaps\\Inside.bmp", 2},
        {"Bitmaps/Inside.bmp", 2},
        {".\\BITMAPS\\inside.BMP", 2}, // names are compared without regard to case
        {"Bitmaps/in.bmp", 4},         // a link that stays inside
        {"..\\outside.bmp", 0},
        {"Bitmaps/../../outside.bmp", 0},
        {outside, 0},
        {"C:" + outside, 0},
        {"Bitmaps/link.bmp", 0},
        {"Away/far.bmp", 0},
        {"Bitmaps/Inside.bmp", 2}, // the folder's second use, after a link that led out
        {"away\\far.bmp", 0},
        {"Pictures/Inside.bmp", 2},
        {"Away/../Bitmaps/Inside.bmp", 0},
        {"Bitmaps", 0}, // a folder
        {"Bitmaps/missing.bmp", 0},
        {"", 0},
    };
    std::vector<std::string> names;
    for (const auto& c : cases)
        names.push_back(c.fileName);
    // One panel per case, in order, so the list of widths lines up with the table.
    ASSERT_TRUE(Read(PanelsWithBitmaps(names)));
    const std::vector<int> widths = BitmapWidths(document);
    ASSERT_EQ(widths.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(widths[i], cases[i].width) << cases[i].fileName;
}

// A document naming thousands of missing files beside thousands that exist: each folder is
// listed once per read, not once for every name that misses (minutes for such a document).
TEST_F(ZcfReader, ManyMissingBitmapsAreLookedUpQuickly) {
    // 4000 empty files beside 4000 BITMAP names, none of which matches any of them; the read must
    // finish within five seconds.
    constexpr int Count = 4000;
    std::string bitmaps;
    for (int p = 0; p < Count; ++p) {
        QFile present(dir.filePath(QString("DATA/Bitmaps/present%1.bmp").arg(p)));
        ASSERT_TRUE(present.open(QIODevice::WriteOnly));
        // The names run missing0.bmp and up, and none of them is ever written.
        bitmaps += "<BITMAP id=\"" + std::to_string(p + 1) + "\"><FileName>.\\Bitmaps\\missing" +
                   std::to_string(p) + ".bmp</FileName></BITMAP>\n";
    }
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(Read("<Bitmaps>" + bitmaps + "</Bitmaps>"));
    EXPECT_LT(timer.elapsed(), 5000);
}

// Names are compared without regard to case, one component at a time: the exact spelling
// wins, otherwise the first of the spellings that differ only in case. Read from the archive
// in memory they find what they find in the folder the archive was packed from.
TEST_F(ZcfReader, BitmapNamesFindTheSameFilesInTheArchiveAsInAFolder) {
    // Two folders that differ only in case, Bitmaps and bitmaps, and files inside Bitmaps that
    // differ only in case.
    ASSERT_TRUE(QDir(dir.path()).mkpath("DATA/bitmaps"));
    WriteBitmap("DATA/Bitmaps/A.bmp", 1, 1, 0x10);
    WriteBitmap("DATA/Bitmaps/a.bmp", 2, 1, 0x20);
    WriteBitmap("DATA/bitmaps/B.bmp", 3, 1, 0x30);
    WriteBitmap("DATA/Bitmaps/c.bmp", 4, 1, 0x40);
    // Bitmaps/C.bmp matches neither c.bmp nor C.BMP exactly, so the first spelling that differs
    // only in case, C.BMP, is taken, giving width 5.
    WriteBitmap("DATA/Bitmaps/C.BMP", 5, 1, 0x50);
    const struct {
        std::string fileName;
        int width; // of the picture found; 0 for none
    } cases[] = {
        {"Bitmaps/A.bmp", 1},
        {".\\Bitmaps\\a.bmp", 2},
        {"BITMAPS/a.BMP", 1}, // "Bitmaps" before "bitmaps", "A.bmp" before "a.bmp"
        {"bitmaps/B.bmp", 3},
        {".\\bitmaps\\b.bmp", 3},
        {"Bitmaps/B.bmp", 0}, // the exact folder has no such file
        {"BitMaps/b.bmp", 0}, // nor the first spelling of the folder
        {"Bitmaps/c.bmp", 4},
        {"Bitmaps/C.bmp", 5},
        {"Bitmaps/../Bitmaps/A.bmp", 0},
        {"C:\\Bitmaps\\A.bmp", 0},
        {"Bitmaps", 0},
        {"", 0},
    };
    std::vector<std::string> names;
    for (const auto& c : cases)
        names.push_back(c.fileName);
    ASSERT_TRUE(Read(PanelsWithBitmaps(names)));
    // Packs the same work folder with an empty header, then reads the archive in memory into a
    // second document.
    ASSERT_TRUE(CCompression::Compress(WorkFolder(), Path("packed.zcf"), ""));
    CZcfArchiveSource archive;
    ASSERT_TRUE(archive.Open(Path("packed.zcf")));
    CDocVorn fromArchive{app};
    ASSERT_TRUE(CZcfReader().Read(archive, fromArchive));

    const std::vector<int> fromFolder = BitmapWidths(document);
    const std::vector<int> fromMemory = BitmapWidths(fromArchive);
    ASSERT_EQ(fromFolder.size(), names.size());
    // Both reads must give the expected width for each name, so the folder and archive lookups
    // agree case by case.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(fromFolder[i], cases[i].width) << cases[i].fileName;
        EXPECT_EQ(fromMemory[i], cases[i].width) << cases[i].fileName;
    }
}

// 200000 nested elements are placed in an unknown element, inside ITEM 0 and inside ROOT before
// its Device, alongside 20000 items; the read must succeed and still find the device root.
TEST_F(ZcfReader, DeepNestingAndLongDocumentsAreRead) {
    constexpr int Depth = 200000;
    std::string deep;
    deep.reserve(Depth * 8);
    for (int i = 0; i < Depth; ++i)
        deep += "<a>";
    for (int i = 0; i < Depth; ++i)
        deep += "</a>";
    std::string many;
    for (int i = 1; i <= 20000; ++i)
        many += "<ITEM id=\"" + std::to_string(i) + "\"><BUTTON/></ITEM>";
    // Modules follow Roots here, and module 1 still becomes the one device.
    ASSERT_TRUE(Read("<Unknown>" + deep + "</Unknown><Items>" + many + "<ITEM id=\"0\">" + deep +
                     "</ITEM></Items><Roots><ROOT>" + deep +
                     "<Device id=\"1\"/></ROOT></Roots><Modules><MODULE id=\"1\"/></Modules>"));
    EXPECT_EQ(document.GetNrOfFolders(), 1);
}

// Everything below is defined but never placed: the leak checker of the sanitizer build
// reports any of it left behind, and the bitmap only such objects use leaves the pool.
TEST_F(ZcfReader, ObjectsNeverPlacedAreDestroyed) {
    WriteBitmap("DATA/Bitmaps/b.bmp", 2, 2, 0x22);
    WriteBitmap("DATA/Bitmaps/c.bmp", 3, 3, 0x33);
    // Module 1 is on no chain, so its page, the button, frame 3, status field 4, key 1 and the
    // aliases are defined but never placed; module 2's page places status field 2 alone.
    ASSERT_TRUE(Read(R"(<Bitmaps><BITMAP id="1"><FileName>Bitmaps/b.bmp</FileName></BITMAP>
<BITMAP id="2"><FileName>Bitmaps/c.bmp</FileName></BITMAP></Bitmaps>
<Actions>
<ACTION id="1"><JUMPALIAS><ModuleRef id="1"/><PageRef id="1"/></JUMPALIAS></ACTION>
<ACTION id="2"><BUTTONALIAS><ModuleRef id="1"/><ButtonRef id="1"/></BUTTONALIAS></ACTION>
<ACTION id="3"><Delay>1</Delay></ACTION>
<ACTION id="4"><KEYALIAS><ModuleRef id="1"/><KeyId>8</KeyId></KEYALIAS></ACTION>
</Actions>
<ActionLists><ACTIONLIST id="1"><Action id="1"/><Action id="2"/></ACTIONLIST>
<ACTIONLIST id="2"><Action id="4"/></ACTIONLIST></ActionLists>
<Items>
<ITEM id="1"><BUTTON><ActionList id="1"/><BitmapNormal id="1"/><BitmapPressed id="1"/></BUTTON></ITEM>
<ITEM id="2"><STATUSFIELD><Bitmap id="1"/></STATUSFIELD></ITEM>
<ITEM id="3"><FRAME><Item id="1"/></FRAME></ITEM>
<ITEM id="4"><STATUSFIELD><Bitmap id="1"/><Bitmap id="2"/></STATUSFIELD></ITEM>
</Items>
<Keys><KEY id="1"><HARDKEY><KeyActionList id="2"/></HARDKEY><KeyID>8</KeyID></KEY></Keys>
<Pages><PAGE id="1"><Item id="1"/><Item id="3"/><Item id="4"/></PAGE><PAGE id="2"><Item id="2"/></PAGE></Pages>
<Modules><MODULE id="1"><FirstPage id="1"/><Key id="1"/></MODULE><MODULE id="2"><FirstPage id="2"/></MODULE></Modules>
<Roots><Device id="2"/></Roots>
)"));
    ASSERT_EQ(document.GetNrOfFolders(), 1); // module 2 only: module 1 is on no chain
    CFolderPage* page = Page(Device(0), 0);
    ASSERT_NE(page, nullptr);
    auto* field = WidgetAt<CWidgetStatusField>(page, 0);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->GetBitmap(0), -1);
    // The placed status field's is the only reference left; the picture only unplaced
    // widgets used (also in a status field's second state) has left the pool.
    EXPECT_EQ(document.GetBitmap(field->GetBitmap(0))->GetRef(), 1);
    // BITMAP 2 was used only by field 4's second state, so its slot, index 1, is emptied while the
    // pool keeps two slots.
    ASSERT_EQ(document.GetNrOfBitmaps(), 2);
    EXPECT_EQ(document.GetBitmap(1), nullptr);
}

// Aliases whose targets are not all in the tree get no target at all and count on nothing.
TEST_F(ZcfReader, AliasesThatDoNotResolveGetNoTargets) {
    ASSERT_TRUE(Read(R"(<Actions>
<ACTION id="1"><JUMPALIAS><ModuleRef id="99"/><PageRef id="1"/></JUMPALIAS></ACTION>
<ACTION id="2"><JUMPALIAS><ModuleRef id="1"/><PageRef id="3"/></JUMPALIAS></ACTION>
<ACTION id="3"><JUMPALIAS><ModuleRef id="1"/><PageRef id="2"/></JUMPALIAS></ACTION>
<ACTION id="4"><BUTTONALIAS><ModuleRef id="1"/><ButtonRef id="2"/></BUTTONALIAS></ACTION>
<ACTION id="5"><BUTTONALIAS><ModuleRef id="1"/><ButtonRef id="3"/></BUTTONALIAS></ACTION>
<ACTION id="6"><BUTTONALIAS><ModuleRef id="2"/><ButtonRef id="1"/></BUTTONALIAS></ACTION>
<ACTION id="7"><KEYALIAS><ModuleRef id="1"/><KeyId>7</KeyId></KEYALIAS></ACTION>
<ACTION id="8"><KEYALIAS><ModuleRef id="1"/></KEYALIAS></ACTION>
<ACTION id="9"><BUTTONALIAS><ModuleRef id="3"/><ButtonRef id="0"/></BUTTONALIAS></ACTION>
<ACTION id="10"><BUTTONALIAS><ModuleRef id="1"/></BUTTONALIAS></ACTION>
</Actions>
<ActionLists><ACTIONLIST id="1"><Action id="1"/><Action id="2"/><Action id="3"/><Action id="4"/>
<Action id="5"/><Action id="6"/><Action id="7"/><Action id="8"/><Action id="9"/><Action id="10"/></ACTIONLIST></ActionLists>
<Items><ITEM id="1"><BUTTON><ActionList id="1"/></BUTTON></ITEM><ITEM id="2"><PANEL/></ITEM>
<ITEM id="3"><BUTTON/></ITEM></Items>
<Pages><PAGE id="1"><Item id="1"/><Item id="2"/></PAGE><PAGE id="2"/><PAGE id="3"><Item id="3"/></PAGE></Pages>
<Modules><MODULE id="1"><FirstPage id="1"/><Next id="2"/></MODULE><MODULE id="2"><FirstPage id="2"/></MODULE>
<MODULE id="3"><FirstPage id="3"/></MODULE></Modules>
<Roots><Device id="1"/></Roots>
)"));
    // Jumps: no module 99; page 3 is not placed; page 2 belongs to module 2. Links: item 2
    // is a panel, item 3 stands on no placed page, button 1 is not on module 2. Keys: no key
    // 7 and no KeyId. Module 3 is not placed. No ButtonRef.
    auto* button = WidgetAt<CWidgetButton>(Page(Device(0), 0), 0);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetNrOfActions(), 10);
    // Every target must be null, not only the one the alias kind uses.
    for (int i = 0; i < button->GetNrOfActions(); ++i) {
        auto* alias = ActionAt<CActionAlias>(button->GetActionSet(), i);
        ASSERT_NE(alias, nullptr);
        EXPECT_EQ(alias->GetFolderDevice(), nullptr) << i;
        EXPECT_EQ(alias->GetFolderPage(), nullptr) << i;
        EXPECT_EQ(alias->GetWidgetButton(), nullptr) << i;
        EXPECT_EQ(alias->GetHardkey(), nullptr) << i;
    }
    // No count was raised, neither on either device nor on the button that holds the aliases.
    EXPECT_EQ(Device(0)->IsLinked(), 0);
    EXPECT_EQ(Device(1)->IsLinked(), 0);
    EXPECT_EQ(button->IsLinked(), 0);
}

// The limit on elements and attributes counts every '<' and '=' of the document, eight bytes
// at a time: marks at every position of a word, at the tail, next to their neighbours ';'
// and '>' and to bytes with the high bit set must all count, and nothing else.
TEST(ZcfReaderLimits, CountsEveryItemMarkAndNothingElse) {
    // Every byte value appears once, so '<' and '=' sit among all their neighbours, including
    // bytes with the high bit set.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // The cases are an empty text, a single mark, a small element, eight marks filling a word,
    // nine marks plus a tail, marks beside ';', '>' and high bytes, two rounds of all bytes, and
    // long runs with short tails.
    const std::string cases[] = {"",
                                 "<",
                                 "<a b=\"1\"/>",
                                 "========",
                                 "=========<",
                                 ";>;><<=>\x80\xbc\xbd\xff<",
                                 all + all + "<=",
                                 std::string(1000, '<') + std::string(7, 'x'),
                                 std::string(5000, '=') + "<"};
    for (const std::string& text : cases) {
        const auto expected = static_cast<std::size_t>(
            std::count_if(text.begin(), text.end(), [](char c) { return c == '<' || c == '='; }));
        // The expected count is taken byte by byte with count_if, so any difference comes from the
        // block counting.
        EXPECT_EQ(CZcfReader::CountItemMarks(text), expected) << text.size();
    }
}
