/*
 * Tests the configuration writer end to end. The fixture builds a document model in memory, saves
 * it through CFactoryVorn into a temporary folder, and checks the text against exact strings or
 * counts of fragments. Every save also confirms that the file on disk matches the factory's text
 * and that pugixml accepts it. Ids are given out per section in write order, and some objects use
 * an id without being written, so many expected ids depend on everything written before them. One
 * test reads the file back with CZcfReader to show that texts of every byte value survive the
 * round trip.
 */
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "BmpWriter.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "ScriptedPrompt.h"
#include "StringEscape.h"
#include "WidgetPanel.h"
#include "ZcfDocumentIO.h"
#include "ZcfReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <limits>
#include <pugixml.hpp>

namespace {

class ZcfWriter : public testing::Test {
protected:
    // Every file the tests write goes under this temporary folder, so the tests cannot go on
    // without it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Writes the document and answers its text; checks the file holds the same.
    std::string Write() {
        // Uses expectations rather than assertions, so a failed save still returns whatever text
        // the factory holds and the caller's checks still run. The file name under DATA is fixed
        // by the writer.
        CFactoryVorn factory;
        factory.SetWorkFolder(dir.filePath("DATA").toStdString());
        EXPECT_TRUE(factory.SaveArchitecture(&document, 0, "", false));
        QFile file(dir.filePath("DATA/ZazadaZudi.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), factory.GetDocumentText());
        pugi::xml_document parsed;
        EXPECT_TRUE(parsed.load_string(factory.GetDocumentText().c_str())) << "not well formed";
        return factory.GetDocumentText();
    }

    // The search restarts one character after each match, so overlapping matches each count. For
    // example, "aa" occurs twice in "aaa".
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // A device without standard keys, so documents stay small.
    CFolderDevice* Device(const std::string& name) {
        // The device is handed to the document with AddFolder. Its 320 by 240 size comes out in
        // the module's Dimension as "240 320".
        auto* device = new CFolderDevice;
        device->SetFolderType(CFolder::TypeDevice);
        device->SetFolderName(name);
        device->SetDimension(CDimension(320, 240));
        document.AddFolder(device, true);
        return device;
    }

    // Members are built in declaration order. app takes references to prompt and io, document
    // takes app, and build takes document, so moving any of these lines above the one it depends
    // on would pass an object that is not yet built.
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    CModelBuilder build{document};
};

} // namespace

// An empty document still writes every section with an empty body. Roots still carry the fixed
// identifiers and the SETTINGS flags, both false.
TEST_F(ZcfWriter, EmptyConfigurationHasEverySectionAndBareRoots) {
    EXPECT_EQ(Write(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!--written by Halvex Tessaro-->\n"
                       "<ConfigurationFile Mode=\"STANDARD\" Version = \"2\">\n"
                       "<UserComments></UserComments>"
                       "<Bitmaps>\n</Bitmaps>\n<ModuleExtDatas>\n</ModuleExtDatas>\n"
                       "<Actions>\n</Actions>\n<ActionLists>\n</ActionLists>\n"
                       "<Strings>\n</Strings>\n<Items>\n</Items>\n<Keys>\n</Keys>\n"
                       "<Pages>\n</Pages>\n<Modules>\n</Modules>\n"
                       "<Roots>\n<ROOT>\n<OEMID>HALVEX</OEMID>\n<ProductID>ZT4700</ProductID>\n"
                       "<UserCF>\n<SETTINGS>\n<CFReadOnly>false</CFReadOnly>\n"
                       "<CFModified>false</CFModified>\n</SETTINGS>\n</UserCF>\n</ROOT>\n"
                       "</Roots>\n</ConfigurationFile>\n");
}

// Strings are numbered as they are written: the button label is 1, the page name 2 and the device
// name 3. Module extended data shares the action counter, so after the button's two actions it
// takes id 3. The 0.5 s delay becomes 500 ms. The module's own empty action list is list 2.
TEST_F(ZcfWriter, SmallConfigurationByteForByte) {
    CFolderDevice* tv = Device("TV");
    CFolderPage* main = build.AddPage(tv, "Main");
    CWidgetButton* button = build.AddButton(main, "On");
    button->SetPosition(10, 20);
    button->SetDimension(60, 30);
    button->SetColor(0, MakeColor(255, 255, 255));
    button->SetFontSize(8);
    auto* delay = new CActionDelay;
    delay->SetActionType(CAction::TypeDelay);
    delay->SetDelay(0.5f);
    button->AddAction(delay);
    button->AddAction(CModelBuilder::Jump(tv, main));
    app.SetAdvancedMode(true);
    document.SetProtected(true);

    const std::string text = Write();
    // The body is cut from UserComments onward, so the header line, which carries the mode, is
    // checked on its own at the end.
    const std::string body = text.substr(text.find("<UserComments>"));
    EXPECT_EQ(body, "<UserComments></UserComments>"
                    "<Bitmaps>\n</Bitmaps>\n"
                    "<ModuleExtDatas>\n<MODULEEXTDATA id=\"3\">\n<ChannelID>-1</ChannelID>\n"
                    "<ExtenderID>-1</ExtenderID>\n</MODULEEXTDATA>\n</ModuleExtDatas>\n"
                    "<Actions>\n<ACTION id=\"1\">\n<Delay>500</Delay>\n</ACTION>\n"
                    "<ACTION id=\"2\">\n<JUMPALIAS>\n<ModuleRef id=\"1\"/>\n<PageRef id=\"1\"/>\n"
                    "</JUMPALIAS>\n</ACTION>\n</Actions>\n"
                    "<ActionLists>\n<ACTIONLIST id=\"1\">\n<Action id=\"1\"/>\n<Action id=\"2\"/>\n"
                    "</ACTIONLIST>\n<ACTIONLIST id=\"2\">\n</ACTIONLIST>\n</ActionLists>\n"
                    "<Strings>\n<STRING id=\"1\">\n<Value>On</Value>\n</STRING>\n"
                    "<STRING id=\"2\">\n<Value>Main</Value>\n</STRING>\n"
                    "<STRING id=\"3\">\n<Value>TV</Value>\n</STRING>\n</Strings>\n"
                    "<Items>\n<ITEM id=\"1\">\n<BUTTON><Position>10 20\n</Position>"
                    "<Dimension>60 30\n</Dimension><TextColor>0 0 0\n</TextColor>"
                    "<BGColor>255 255 255\n</BGColor><TextColorPressed>0 0 0\n</TextColorPressed>"
                    "<BGColorPressed>0 0 0\n</BGColorPressed><Font>STANDARD 8\n</Font>"
                    "<Label id=\"1\"/>\n<ActionList id=\"1\"/>\n</BUTTON>"
                    "<TextAlignment>CENTER CENTER</TextAlignment></ITEM></Items>\n"
                    "<Keys>\n</Keys>\n"
                    "<Pages>\n<PAGE id=\"1\">\n<Name id=\"2\"/>\n<Hidden>false</Hidden>\n"
                    "<Item id=\"1\"/>\n</PAGE>\n</Pages>\n"
                    "<Modules>\n<MODULE id=\"1\">\n<Position>\n0 0\n</Position>\n<Dimension>\n"
                    "240 320\n</Dimension>\n<Hidden>false</Hidden>\n<Name id=\"3\"/>\n"
                    "<FirstPage id=\"1\"/>\n<ModuleExtData id=\"3\"/>\n<ActionList id=\"2\"/>\n"
                    "</MODULE>\n</Modules>\n"
                    "<Roots>\n<ROOT>\n<OEMID>HALVEX</OEMID>\n<ProductID>ZT4700</ProductID>\n"
                    "<UserCF>\n<SETTINGS>\n<CFReadOnly>true</CFReadOnly>\n"
                    "<CFModified>false</CFModified>\n</SETTINGS>\n<Device id=\"1\"/>\n</UserCF>\n"
                    "</ROOT>\n</Roots>\n</ConfigurationFile>\n");
    // SetAdvancedMode on the context switches Mode to ADVANCED. SetProtected on the document is
    // what turned CFReadOnly to true above.
    EXPECT_NE(text.find("<ConfigurationFile Mode=\"ADVANCED\" Version = \"2\">\n"),
              std::string::npos);
}

// Duration is in tenths, so 15 becomes 1500 ms, and the volume 3.7 is cut down to 3. Delays are
// rounded instead. 0.7f is slightly below 0.7, so 700 shows rounding to the nearest millisecond,
// and 0.699f gives 699 the same way.
TEST_F(ZcfWriter, BeepAndDelayInMilliseconds) {
    CFolderDevice* tv = Device("TV");
    auto* beep = new CActionBeep;
    beep->SetActionType(CAction::TypeBeep);
    beep->SetDuration(15); // tenths of a second
    beep->SetFrequency(440);
    beep->SetVolume(3.7f);
    tv->AddAction(beep);
    for (float seconds : {0.5f, 0.7f, 0.699f, 1.001f}) {
        auto* delay = new CActionDelay;
        delay->SetActionType(CAction::TypeDelay);
        delay->SetDelay(seconds);
        tv->AddAction(delay);
    }
    const std::string text = Write();
    EXPECT_NE(text.find("<Beep>\n1500 440 3\n</Beep>\n"), std::string::npos);
    for (const char* ms : {"500", "700", "699", "1001"})
        EXPECT_NE(text.find(std::string("<Delay>") + ms + "</Delay>"), std::string::npos) << ms;
}

// Escape writes reserved or non-ASCII bytes as a backslash, x and two lowercase hex digits. The
// round trip includes "\\x41", which is text that already looks like an escape and must not
// unescape to a letter. It also includes the empty string.
TEST_F(ZcfWriter, TextsAreEscaped) {
    EXPECT_EQ(CStringEscape::Escape("A&B"), "A\\x26B");
    EXPECT_EQ(CStringEscape::Escape("a\nb"), "a\\x0ab");
    EXPECT_EQ(CStringEscape::Escape("Vol +"), "Vol \\x2b");
    EXPECT_EQ(CStringEscape::Escape("\xE9"), "\\xe9");
    for (const std::string text : {"A&B", "line\nfeed", "<tag>", "\\x41", "plain text", ""})
        EXPECT_EQ(CStringEscape::Unescape(CStringEscape::Escape(text)), text);

    // Names go into STRING values with backslash escapes. The version text instead goes into
    // UserComments with XML entities. The header is a local copy, so it must be stored back with
    // SetCCFSegHeader.
    CFolderDevice* tv = Device("TV & <Radio>");
    build.AddPage(tv, "Main");
    CSysPropsQM140& properties = document.GetSystemProperties();
    CCFSegHeader header = properties.GetCCFSegHeader();
    header.GetVersionString("v1 <draft> & more");
    properties.SetCCFSegHeader(header);
    const std::string text = Write();
    EXPECT_NE(text.find("<Value>TV \\x26 \\x3cRadio\\x3e</Value>"), std::string::npos);
    EXPECT_NE(text.find("<UserComments>v1 &lt;draft&gt; &amp; more</UserComments>"),
              std::string::npos);
}

// Model texts are Latin-1 bytes. Whatever bytes the comment (which stands in the document as
// text) and the names and labels (escaped STRINGs) hold, the document is UTF-8 that a strict
// XML parser accepts, and it reads back to the same bytes.
TEST_F(ZcfWriter, TextsOfEveryByteMakeAWellFormedDocumentAndReadBack) {
    // The text holds all 256 byte values, including zero and every control byte.
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    CFolderDevice* tv = Device(everyByte);
    // The page name is blank so that a whitespace-only name is also shown to round-trip unchanged.
    build.AddButton(build.AddPage(tv, "   "), everyByte);
    CSysPropsQM140& properties = document.GetSystemProperties();
    CCFSegHeader header = properties.GetCCFSegHeader();
    header.GetVersionString(everyByte);
    properties.SetCCFSegHeader(header);
    const std::string text = Write();

    // A second strict parser walks the whole document. hasError after the loop reports any
    // malformed part, not only the comment.
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QString comment;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"UserComments")
            comment = xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Each byte is one character: itself where XML can hold it, a private-use character for
    // the control characters XML cannot hold.
    ASSERT_EQ(comment.size(), 256);
    // XML 1.0 allows tab, newline, carriage return and anything from 0x20 upward. Byte 0x41 stays
    // itself, bytes 0x80 to 0xFF appear as the Latin-1 characters of the same number, and byte 1
    // becomes U+E001.
    for (int b = 0; b < 256; ++b) {
        const bool held = b >= 0x20 || b == '\t' || b == '\n' || b == '\r';
        EXPECT_EQ(comment[b].unicode(), held ? b : 0xE000 + b) << "byte " << b;
    }

    // The file is read into a fresh document. Folder 0 is the only device, its folder 0 is the
    // blank page, and widget 0 is the button.
    CDocVorn back(app);
    ASSERT_TRUE(CZcfReader().Read(dir.filePath("DATA/ZazadaZudi.xml").toStdString(),
                                  dir.filePath("DATA").toStdString(), back));
    EXPECT_EQ(back.GetSystemProperties().GetCCFSegHeader().GetVersionString(), everyByte);
    const CFolder* device = back.GetFolder(0);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetFolderName(), everyByte);
    const auto* page = dynamic_cast<const CFolderPage*>(device->GetFolder(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFolderName(), "   ");
    const auto* button = dynamic_cast<const CWidgetButton*>(page->GetWidget(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), everyByte);
}

// All three buttons use the same file. Bitmaps are written once per distinct picture and
// transparent index. The two buttons with -1 share id 1, and the one with index 3 gets id 2. Each
// bitmap is copied to DATA/Bitmaps under its id.
TEST_F(ZcfWriter, OneBitmapPerPictureAndTransparentIndex) {
    const std::string path = dir.filePath("pic.bmp").toStdString();
    ASSERT_TRUE(CBmpWriter::WriteFile(path, {{{0x22, 0x22, 0x22}, {0xDD, 0xDD, 0xDD}}}, 24));
    CFolderDevice* tv = Device("TV");
    CFolderPage* page = build.AddPage(tv, "Main");
    auto addButton = [&](int transparent) {
        CWidgetButton* button = build.AddButton(page, "b");
        const int index = document.SetBitmap(path);
        button->SetBitmap(0, index, document.GetBitmapDimension(index));
        button->SetTransparentColorIndex(transparent);
    };
    addButton(-1);
    addButton(-1);
    addButton(3);
    const std::string text = Write();
    EXPECT_EQ(Count(text, "<BITMAP id="), 2u);
    EXPECT_EQ(Count(text, "<BitmapNormal id=\"1\"/>"), 2u);
    EXPECT_EQ(Count(text, "<BitmapNormal id=\"2\"/>"), 1u);
    EXPECT_NE(text.find("<FileName>.\\Bitmaps\\Bitmap_id2.bmp</FileName>\n"
                        "<TransparentColorIndex>3</TransparentColorIndex>\n"),
              std::string::npos);
    EXPECT_TRUE(QFile::exists(dir.filePath("DATA/Bitmaps/Bitmap_id1.bmp")));
    EXPECT_TRUE(QFile::exists(dir.filePath("DATA/Bitmaps/Bitmap_id2.bmp")));
}

// The device without pages writes no FirstPage, so exactly one appears. Pages chain through Next,
// and the last page has none, so no Next 3 exists.
TEST_F(ZcfWriter, PagesChainAndDevicesWithoutPages) {
    Device("Empty");
    CFolderDevice* tv = Device("TV");
    build.AddPage(tv, "One");
    build.AddPage(tv, "Two");
    const std::string text = Write();
    EXPECT_EQ(Count(text, "<FirstPage id="), 1u);
    EXPECT_NE(text.find("<PAGE id=\"1\">\n<Name id=\"2\"/>\n<Hidden>false</Hidden>\n"
                        "<Next id=\"2\"/>\n</PAGE>\n<PAGE id=\"2\">"),
              std::string::npos);
    EXPECT_EQ(Count(text, "<Next id=\"3\"/>"), 0u);
    // Modules chain: the first device names the second.
    EXPECT_NE(text.find("<Next id=\"2\"/>\n<ModuleExtData"), std::string::npos);
}

// build.AddDevice adds the standard keys, unlike the fixture's Device. The button's GID is written
// in hex as 502, and the button writes no action list. The count of 16 lists is the 15 keys plus
// the device, so a key with a GID keeps its list.
TEST_F(ZcfWriter, GidReplacesTheButtonsActionListButNotTheKeys) {
    CFolderDevice* tv = build.AddDevice("TV"); // with the standard keys
    CFolderPage* page = build.AddPage(tv, "Main");
    build.AddButton(page, "Setup")->SetGID(0x502);
    tv->GetHardkey(5)->SetGID(0x405); // "Volume +"
    const std::string text = Write();
    EXPECT_NE(text.find("<GID>502</GID>\n</BUTTON>"), std::string::npos);
    EXPECT_NE(text.find("<HARDKEY><GID>405</GID>\n</HARDKEY><KeyID>8</KeyID>"), std::string::npos);
    // 15 programmable keys, each with a list, and the device's own list.
    EXPECT_EQ(Count(text, "<ACTIONLIST id="), 16u);
    EXPECT_EQ(Count(text, "<KEY id="), 15u);
    EXPECT_NE(text.find("<KEY id=\"1\">\n<FIRMKEY><KeyActionList id=\"1\"/>\n</FIRMKEY>"
                        "<KeyID>4</KeyID>\n</KEY>\n"),
              std::string::npos);
}

// The jump points at a page that is not in the document, so its ACTION is left out but id 1 is
// still used. The delay therefore becomes 2, and the button's list names only 2.
TEST_F(ZcfWriter, UnresolvedJumpLeavesNoActionButUsesItsId) {
    CFolderDevice* tv = Device("TV");
    CFolderPage* page = build.AddPage(tv, "Main");
    CWidgetButton* button = build.AddButton(page, "b");
    CFolderPage removed;
    auto* jump = new CActionAlias;
    jump->SetActionType(CAction::TypeAlias);
    jump->SetAliasType(CActionAlias::AliasJump);
    jump->SetFolderDevice(tv);
    jump->SetFolderPage(&removed);
    button->AddAction(jump);
    auto* delay = new CActionDelay;
    delay->SetActionType(CAction::TypeDelay);
    button->AddAction(delay);
    const std::string text = Write();
    EXPECT_EQ(Count(text, "<ACTION id="), 1u);
    EXPECT_NE(text.find("<ACTION id=\"2\">\n<Delay>0</Delay>"), std::string::npos);
    EXPECT_NE(text.find("<ACTIONLIST id=\"1\">\n<Action id=\"2\"/>\n</ACTIONLIST>"),
              std::string::npos);
    button->RemoveAllActions(); // before the local page goes
}

TEST_F(ZcfWriter, HiddenHomePageIsWrittenShown) {
    // Bracketed names are written without the brackets, and the hidden flag is written only for
    // pages that are not the home page.
    CFolderDevice* home = build.AddDevice("Home", CFolder::TypeHomeDevice);
    CFolderPage* page = build.AddPage(home, "[Start]");
    page->SetFolderType(CFolder::TypeHomePage);
    page->SetHidden(true);
    CFolderDevice* tv = Device("[TV]");
    tv->SetHidden(true);
    CFolderPage* hidden = build.AddPage(tv, "[Secret]");
    hidden->SetHidden(true);
    const std::string text = Write();
    // The Home device's 15 programmable keys take string ids 1 to 17 (a firm key's label and
    // every key count), so its page's name is string 18.
    EXPECT_NE(text.find("<PAGE id=\"1\">\n<Name id=\"18\"/>\n<Hidden>false</Hidden>"),
              std::string::npos);
    EXPECT_NE(text.find("<Hidden>true</Hidden>\n</PAGE>"), std::string::npos);
    EXPECT_NE(text.find("<Value>Secret</Value>"), std::string::npos); // no marker
    EXPECT_NE(text.find("<Value>TV</Value>"), std::string::npos);
    EXPECT_EQ(text.find("<Home id="), std::string::npos); // only beside a System device
}

TEST_F(ZcfWriter, IRCodesInTheirThreeForms) {
    CFolderDevice* tv = Device("TV");
    auto code = [&](int type) {
        auto* action = new CActionIRCode;
        action->SetActionType(CAction::TypeIRCode);
        action->SetIRCodeType(type);
        tv->AddAction(action);
        return action;
    };
    // Ids traced in order: the module's extended data is 1, the database code 2, the basic code 3,
    // the specific code's extended data 4 and the specific code 5. The unused kind takes 6, and
    // the delay is 7.
    code(CActionIRCode::IRDatabase);
    CActionIRCode* basic = code(CActionIRCode::IRBasic);
    CCode bytes;
    for (std::uint8_t b : {0x00, 0x6d, 0xff})
        bytes.AddCodeElement(b);
    basic->SetCode(bytes);
    basic->SetLabel("Power");
    CActionIRCode* specific = code(CActionIRCode::IRSpecificDatabase);
    specific->SetFunctionID(CFunctionID(0x1f));
    CExtendedData data;
    data.SetChannelId(CChannelID(10));
    data.SetExtenderId(CExtenderID(2));
    specific->SetExtendedData(data);
    code(CActionIRCode::IRUnused);
    auto* delay = new CActionDelay;
    delay->SetActionType(CAction::TypeDelay);
    tv->AddAction(delay);

    // The module's own extended data takes action id 1 before its action list is written.
    const std::string text = Write();
    EXPECT_NE(text.find("<ACTION id=\"2\">\n<IRCODE>\n<DBCODE>\n<Duration>\n<WhilePressed/>"
                        "</Duration>\n</DBCODE>\n</IRCODE>\n</ACTION>\n"),
              std::string::npos);
    // A basic code is written as its element count in decimal and then each byte in lowercase hex
    // without a leading zero. Channel 10 likewise appears as "a".
    EXPECT_NE(text.find("<Code>3 0 6d ff</Code><Label id=\"2\"/>\n</BASICIRCODE>"),
              std::string::npos);
    EXPECT_NE(text.find("<MODULEEXTDATA id=\"4\">\n<ChannelID>a</ChannelID>\n"
                        "<ExtenderID>2</ExtenderID>\n</MODULEEXTDATA>"),
              std::string::npos);
    EXPECT_NE(text.find("<ACTION id=\"5\">\n<IRCODE>\n<SPECIFICDBCODE>\n"
                        "<UDP_FunctionID>1f</UDP_FunctionID>\n<ModuleExtData id=\"4\"/>\n"),
              std::string::npos);
    // The unused kind is not written, but its id is consumed.
    EXPECT_EQ(Count(text, "<ACTION id="), 4u);
    EXPECT_NE(text.find("<ACTION id=\"7\">\n<Delay>0</Delay>"), std::string::npos);
}

// A code far longer than what is formatted in one go: its text is written in many steps while
// its section grows under it, and must come out whole and in order.
TEST_F(ZcfWriter, LongIRCodeIsWrittenWhole) {
    // Byte values come from i * 7 cut to eight bits, and the expected text is built by the same
    // rule as the writer. For example, i = 3 gives 21, written "15", and i = 1 gives "7". The
    // count 3000 stays decimal.
    auto* action = new CActionIRCode;
    action->SetActionType(CAction::TypeIRCode);
    action->SetIRCodeType(CActionIRCode::IRBasic);
    const char digits[] = "0123456789abcdef";
    CCode bytes;
    std::string expected = "<Code>3000";
    for (int i = 0; i < 3000; ++i) {
        const auto value = static_cast<std::uint8_t>(i * 7);
        bytes.AddCodeElement(value);
        expected += ' ';
        if (value >= 16)
            expected += digits[value / 16];
        expected += digits[value % 16];
    }
    expected += "</Code>";
    action->SetCode(bytes);
    Device("TV")->AddAction(action);

    EXPECT_NE(Write().find(expected), std::string::npos);
}

// Values out of the range of the file's integers (a hostile file read with the largest
// numbers, or a model set by other code) are written at the nearest end of the range.
TEST_F(ZcfWriter, NumbersBeyondTheFileRangeSaturate) {
    // Values past the int32 range are written at its nearest end. The 1e12 tenths duration and the
    // volume, which is 2^31 as a float, both become 2147483647. The delay of about 2147483.647 s
    // scales past the top, -1e12 s goes to the bottom, and NaN is written as 0.
    CFolderDevice* tv = Device("TV");
    auto* beep = new CActionBeep;
    beep->SetActionType(CAction::TypeBeep);
    beep->SetDuration(1e12f);
    beep->SetFrequency(440);
    beep->SetVolume(2147483647.0f); // rounds up to 2^31 as a float
    tv->AddAction(beep);
    for (float seconds : {2147483.647f, -1e12f, std::numeric_limits<float>::quiet_NaN()}) {
        auto* delay = new CActionDelay;
        delay->SetActionType(CAction::TypeDelay);
        delay->SetDelay(seconds);
        tv->AddAction(delay);
    }
    const std::string text = Write();
    EXPECT_NE(text.find("<Beep>\n2147483647 440 2147483647\n</Beep>\n"), std::string::npos);
    for (const char* ms : {"2147483647", "-2147483648", "0"})
        EXPECT_NE(text.find(std::string("<Delay>") + ms + "</Delay>"), std::string::npos) << ms;
}
