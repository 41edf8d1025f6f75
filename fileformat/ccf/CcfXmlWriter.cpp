/*
 * Renders validated CCF content as an XML configuration document held in memory. Write first
 * groups pages and keys by device, and items and frames by page. It then walks the devices in
 * table order: each device writes its pages (with their items and frames), its keys and finally
 * itself. Every element written, down to strings, actions and extended data, is appended to its
 * own section string and returns the id by which others refer to it. The sections are joined in
 * SectionTags order and followed by the roots. Stored indexes are used without checks, so the
 * content must have passed CCcfValidator first.
 */
#include "CcfXmlWriter.h"

#include "CcfError.h"
#include "CcfFormat.h"
#include "RisLibrary.h"
#include "StringEscape.h"
#include "TextFormat.h"

#include <array>

namespace {

// The sections in the order they appear in the document. m_sections holds each section's body at
// the same index.
constexpr const char* SectionTags[] = {"Bitmaps",     "ModuleExtDatas", "Actions",
                                       "ActionLists", "Strings",        "Items",
                                       "Keys",        "Pages",          "Modules"};

// The names of the buttons' system roles 1 to 7.
constexpr std::array<const char*, CCcfFormat::MaxButtonSystemRole> ButtonSystemObjects = {
    "DeviceLeft", "DeviceRight", "Settings", "FirmKey1", "FirmKey2", "Tools", "NavigationToggle"};

// A self-closing reference on its own line, e.g. Ref("Page", 3) gives <Page id="3"/>.
std::string Ref(const char* element, std::int32_t id) {
    return CTextFormat::Printf("<%s id=\"%d\"/>\n", element, id);
}

// A grey level as the document's "red green blue".
std::string Rgb(std::uint8_t level) {
    // Multiplying by 17 spreads the 16 levels over 0 to 255: level 15 gives 255 255 255 and level
    // 8 gives 136 136 136.
    const int value = level * 17;
    return CTextFormat::Printf("<RGB>%d %d %d</RGB>", value, value, value);
}

// A colour inside a named element, e.g. <TextColor><RGB>...</RGB></TextColor>.
std::string Wrapped(const char* element, std::uint8_t level) {
    return CTextFormat::Printf("<%s>", element) + Rgb(level) +
           CTextFormat::Printf("</%s>", element);
}

std::string Hidden(bool hidden) {
    return hidden ? "<Hidden>true</Hidden>\n" : "<Hidden>false</Hidden>\n";
}

// A byte field that may be "none" as the document's hexadecimal or -1.
std::string HexOrNone(std::uint8_t value) {
    // For example, 26 is written 1a and NoByte is written -1.
    return value == CCcfFormat::NoByte ? std::string("-1") : CTextFormat::Printf("%x", value);
}

} // namespace

CCcfXmlWriter::CCcfXmlWriter(const CCcfContent& content, std::string oemText, std::string modelName)
    : m_content(content), m_oemText(std::move(oemText)), m_modelName(std::move(modelName)) {}

std::string CCcfXmlWriter::BitmapFileName(std::size_t icon) {
    // Icons are numbered from 1 in the document, so icon 0 becomes Bitmap_id1.bmp, the same file
    // named in WriteBitmaps.
    return "Bitmaps/Bitmap_id" + std::to_string(icon + 1) + ".bmp";
}

std::string CCcfXmlWriter::Write() {
    // Index must run first, because WriteDevice and WritePage read the lists it builds.
    Index();
    for (int s = 0; s < NrOfSections; ++s)
        m_sections[s] = std::string("<") + SectionTags[s] + ">\n";
    WriteBitmaps();
    // Every other element is written from inside WriteDevice, so ids are handed out in device
    // order.
    for (std::size_t d = 0; d < m_content.devices.size(); ++d)
        WriteDevice(d);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!--converted from a CCF file-->\n"
                       "<ConfigurationFile Mode=\"STANDARD\" Version = \"2\">\n"
                       "<UserComments>" +
                       CStringEscape::XmlText(m_content.comment) + "</UserComments>\n";
    for (int s = 0; s < NrOfSections; ++s)
        text += m_sections[s] + "</" + SectionTags[s] + ">\n";
    // The roots follow all sections, and the document closes after them.
    return text + Roots() + "</ConfigurationFile>\n";
}

void CCcfXmlWriter::Index() {
    // Each list keeps table order, e.g. pages 1, 4 and 6 of device 0 give m_pagesOfDevice[0] = {1,
    // 4, 6}.
    m_pagesOfDevice.assign(m_content.devices.size(), {});
    m_keysOfDevice.assign(m_content.devices.size(), {});
    m_itemsOfPage.assign(m_content.pages.size(), {});
    m_framesOfPage.assign(m_content.pages.size(), {});
    for (std::size_t p = 0; p < m_content.pages.size(); ++p)
        m_pagesOfDevice[m_content.pages[p].device].push_back(p);
    for (std::size_t k = 0; k < m_content.keys.size(); ++k)
        m_keysOfDevice[m_content.keys[k].device].push_back(k);
    for (std::size_t i = 0; i < m_content.items.size(); ++i)
        m_itemsOfPage[m_content.items[i].page].push_back(i);
    for (std::size_t f = 0; f < m_content.frames.size(); ++f)
        m_framesOfPage[m_content.frames[f].page].push_back(f);
}

void CCcfXmlWriter::WriteBitmaps() {
    for (std::size_t i = 0; i < m_content.icons.size(); ++i) {
        // Bitmap ids are the icon index plus 1, matching the icon references written elsewhere.
        std::string bitmap = CTextFormat::Printf("<BITMAP id=\"%zu\">\n", i + 1);
        bitmap += CTextFormat::Printf("<FileName>.\\Bitmaps\\Bitmap_id%zu.bmp</FileName>\n", i + 1);
        // TransparentColorIndex is written only when the icon has a transparent level.
        if (const std::uint8_t level = m_content.icons[i].transparent; level != CCcfFormat::NoByte)
            bitmap +=
                CTextFormat::Printf("<TransparentColorIndex>%d</TransparentColorIndex>\n", level);
        m_sections[Bitmaps] += bitmap + "</BITMAP>\n";
    }
}

void CCcfXmlWriter::WriteDevice(std::size_t d) {
    const CCcfContent::Device& device = m_content.devices[d];
    const bool system = device.role == CCcfFormat::RoleSystem;
    const std::vector<std::size_t>& pages = m_pagesOfDevice[d];
    for (std::size_t n = 0; n < pages.size(); ++n)
        WritePage(pages[n], n + 1 < pages.size() ? pages[n + 1] : pages[n]);
    std::string keyRefs;
    // Keys are written as their own KEY elements first. Their references are appended after the
    // module's other children.
    for (std::size_t k : m_keysOfDevice[d])
        keyRefs += Ref("Key", WriteKey(k));

    std::string module = CTextFormat::Printf("<MODULE id=\"%d\">\n", ModuleId(d));
    // A device is as large as the screen.
    module += CTextFormat::Printf("<PosXPosY>0 0</PosXPosY>\n<WidthHeight>%d %d</WidthHeight>\n",
                                  CCcfFormat::ScreenWidth, CCcfFormat::ScreenHeight);
    module += Hidden(device.hidden);
    module += Ref("Name", WriteString(device.name));
    // A device without pages has no FirstPage reference.
    if (!pages.empty())
        module += Ref("FirstPage", PageId(pages.front()));
    // 0 stands for no later device of the same chain.
    if (const std::int32_t next = NextOfSameChain(d); next != 0)
        module += Ref("Next", next);
    // The system device gets no extended data or action list; the reader refused any such fields
    // for it.
    if (!system) {
        module += Ref("ModuleExtData", WriteExtendedData(device.channel, device.extender));
        module += Ref("ActionList", WriteActionList(device.actions));
    }
    if (device.icon != CCcfFormat::NoIcon)
        module += Ref("icon", static_cast<std::int32_t>(device.icon) + 1);
    m_sections[Modules] += module + keyRefs + "</MODULE>\n";
}

// Devices and templates each form a chain in table order; home and system devices stand
// alone.
std::int32_t CCcfXmlWriter::NextOfSameChain(std::size_t d) const {
    const std::uint8_t role = m_content.devices[d].role;
    if (role != CCcfFormat::RoleDevice && role != CCcfFormat::RoleTemplate)
        return 0;
    // For example, with devices 0 and 3 as templates and device 1 as a device, device 0's next is
    // device 3 and device 1 has none.
    for (std::size_t n = d + 1; n < m_content.devices.size(); ++n) {
        if (m_content.devices[n].role == role)
            return ModuleId(n);
    }
    return 0;
}

void CCcfXmlWriter::WritePage(std::size_t p, std::size_t nextPage) {
    const CCcfContent::Page& page = m_content.pages[p];
    std::string refs;
    // Each item is written to the items section, and its reference is collected for this page.
    for (std::size_t i : m_itemsOfPage[p]) {
        WriteItem(i);
        refs += Ref("Item", ItemId(i));
    }
    // Frames follow the items they group.
    for (std::size_t f : m_framesOfPage[p]) {
        WriteFrame(f);
        refs += Ref("Item", FrameId(f));
    }
    std::string text = CTextFormat::Printf("<PAGE id=\"%d\">\n", PageId(p));
    text += Ref("Name", WriteString(page.name)) + Hidden(page.hidden) + refs;
    // Next appears only when WriteDevice passed a different page, i.e. for every page but the
    // device's last.
    if (nextPage != p)
        text += Ref("Next", PageId(nextPage));
    m_sections[Pages] += text + "</PAGE>\n";
}

void CCcfXmlWriter::WriteItem(std::size_t i) {
    const CCcfContent::Item& item = m_content.items[i];
    // Any kind other than a button is written as a label panel; the reader allows no other kinds.
    const std::string body =
        item.kind == CCcfFormat::KindButton ? ButtonBody(item) : LabelBody(item);
    // Every item is centred in both directions.
    m_sections[Items] += CTextFormat::Printf("<ITEM id=\"%d\">\n", ItemId(i)) + body +
                         "<TextAlignment>CENTER CENTER</TextAlignment>\n</ITEM>\n";
}

// Position, size and font. The size stands before the bitmaps: an item showing an icon
// takes the icon's size.
std::string CCcfXmlWriter::CommonLook(const CCcfContent::Item& item) const {
    std::string look = CTextFormat::Printf("<PosXPosY>%d %d</PosXPosY>\n", item.x, item.y);
    look += CTextFormat::Printf("<WidthHeight>%d %d</WidthHeight>\n", item.width, item.height);
    // Font size 0 means the item shows no name text.
    look += item.fontSize == 0
                ? std::string("<NameSize>NONE 0</NameSize>\n")
                : CTextFormat::Printf("<NameSize>STANDARD %d</NameSize>\n", item.fontSize);
    return look;
}

std::string CCcfXmlWriter::ButtonBody(const CCcfContent::Item& item) {
    std::string body = "<BUTTON>" + CommonLook(item);
    // The background is a bare RGB after the wrapped text colour, and the pressed colours follow.
    body += Wrapped("TextColor", item.text) + Rgb(item.background) +
            Wrapped("TextColorPressed", item.pressedText) +
            Wrapped("BGColorPressed", item.pressedBackground) + "\n";
    if (item.icon != CCcfFormat::NoIcon)
        body += Ref("BitmapNormal", static_cast<std::int32_t>(item.icon) + 1);
    if (item.pressedIcon != CCcfFormat::NoIcon)
        body += Ref("BitmapPressed", static_cast<std::int32_t>(item.pressedIcon) + 1);
    if (!item.label.empty())
        body += Ref("Label", WriteString(item.label));
    // Roles 1 to 7 index the name table from 0, e.g. role 3 gives "Settings".
    if (item.systemRole != 0)
        body += CTextFormat::Printf("<SystemObject>%s</SystemObject>\n",
                                    ButtonSystemObjects[item.systemRole - 1]);
    // Every button gets an action list, so an empty ACTIONLIST is written even for a button with
    // no actions.
    body += Ref("ActionList", WriteActionList(item.actions));
    return body + "</BUTTON>\n";
}

std::string CCcfXmlWriter::LabelBody(const CCcfContent::Item& item) {
    std::string body = "<PANEL>" + CommonLook(item);
    // A label has no pressed colours, and its icon is written as Bitmap rather than BitmapNormal.
    body += Wrapped("TextColor", item.text) + Rgb(item.background) + "\n";
    if (item.icon != CCcfFormat::NoIcon)
        body += Ref("Bitmap", static_cast<std::int32_t>(item.icon) + 1);
    if (!item.label.empty())
        body += Ref("Label", WriteString(item.label));
    // Label roles other than LabelNavigation write no system object.
    if (item.systemRole == CCcfFormat::LabelNavigation)
        body += "<SystemObject>Navigation</SystemObject>\n";
    return body + "</PANEL>\n";
}

void CCcfXmlWriter::WriteFrame(std::size_t f) {
    // A frame is written as an item of its own, whose FRAME lists references to its member items.
    std::string text = CTextFormat::Printf("<ITEM id=\"%d\">\n<FRAME>", FrameId(f));
    for (std::uint16_t member : m_content.frames[f].members)
        text += Ref("Item", ItemId(member));
    m_sections[Items] += text + "</FRAME></ITEM>\n";
}

std::int32_t CCcfXmlWriter::WriteKey(std::size_t k) {
    const CCcfContent::Key& key = m_content.keys[k];
    const bool firm = CCcfFormat::IsFirmKey(key.keyId);
    // The action list is written before the KEY text so that its id is at hand for KeyActionList.
    const std::int32_t list = WriteActionList(key.actions);
    std::string text = CTextFormat::Printf("<KEY id=\"%d\">\n", KeyId(k));
    // Firm keys are written as FIRMKEY and may carry a label; all others are written as HARDKEY
    // without one.
    text += firm ? "<FIRMKEY>" : "<HARDKEY>";
    if (firm && !key.label.empty())
        text += Ref("Label", WriteString(key.label));
    text += Ref("KeyActionList", list);
    text += firm ? "</FIRMKEY>" : "</HARDKEY>";
    text += CTextFormat::Printf("<KeyID>%d</KeyID>\n</KEY>\n", key.keyId);
    m_sections[Keys] += text;
    return KeyId(k);
}

std::int32_t CCcfXmlWriter::WriteActionList(const CCcfContent::ActionList& actions) {
    std::string refs;
    // Actions are written first so that their ids exist when the list refers to them. Lists and
    // actions draw their ids from separate counters.
    for (const CCcfContent::Action& action : actions)
        refs += Ref("Action", WriteAction(action));
    const std::int32_t id = m_nActionList++;
    m_sections[ActionLists] +=
        CTextFormat::Printf("<ACTIONLIST id=\"%d\">\n", id) + refs + "</ACTIONLIST>\n";
    return id;
}

std::int32_t CCcfXmlWriter::WriteAction(const CCcfContent::Action& action) {
    std::string body;
    switch (action.kind) {
    case CCcfFormat::ActionIrText:
        body = IrTextBody(action);
        break;
    case CCcfFormat::ActionIrDatabase:
        body = IrDatabaseBody(action);
        break;
    case CCcfFormat::ActionBeep:
        // The beep's tenths of a second are written times 100, e.g. 5 tenths gives 500.
        body = CTextFormat::Printf("<DurationFrequencyVolume>%d %d %d</DurationFrequencyVolume>\n",
                                   action.tenths * 100, action.frequency, action.volume);
        break;
    case CCcfFormat::ActionDelay:
        body = CTextFormat::Printf("<Delay>%d</Delay>\n", action.milliseconds);
        break;
    default:
        // Jumps and links become alias elements; AliasBody throws on any kind it does not know.
        body = AliasBody(action);
        break;
    }
    const std::int32_t id = m_nAction++;
    m_sections[Actions] += CTextFormat::Printf("<ACTION id=\"%d\">\n", id) + body + "</ACTION>\n";
    return id;
}

// The editor keeps a typed IR code as the bytes of its SIF form; so does the import.
std::string CCcfXmlWriter::IrTextBody(const CCcfContent::Action& action) {
    std::vector<std::uint8_t> sif;
    // A text that RIS_IR2SIF cannot convert ends the whole conversion with CCcfError.
    if (!RIS_IR2SIF(action.irText, sif))
        throw CCcfError("an IR code text cannot be converted");
    // The byte count is decimal and the bytes are hexadecimal, e.g. the bytes 0A FF 01 give
    // <Code>3 a ff 1.
    std::string code = CTextFormat::Printf("<Code>%zu", sif.size());
    for (std::uint8_t byte : sif)
        code += CTextFormat::Printf(" %x", byte);
    std::string body =
        "<IRCODE>\n<BASICIRCODE>\n<Duration>\n<WhilePressed/></Duration>\n" + code + "</Code>";
    if (!action.label.empty())
        body += Ref("Label", WriteString(action.label));
    return body + "</BASICIRCODE>\n</IRCODE>\n";
}

std::string CCcfXmlWriter::IrDatabaseBody(const CCcfContent::Action& action) {
    // Each database code gets its own extended data record for its channel and extender.
    const std::int32_t data = WriteExtendedData(action.channel, action.extender);
    return "<IRCODE>\n<SPECIFICIRCODE>\n" +
           CTextFormat::Printf("<UDP_FunctionID>%x</UDP_FunctionID>\n", action.function) +
           Ref("ModuleExtData", data) +
           "<Duration>\n<WhilePressed/></Duration>\n</SPECIFICIRCODE>\n</IRCODE>\n";
}

std::string CCcfXmlWriter::AliasBody(const CCcfContent::Action& action) const {
    switch (action.kind) {
    case CCcfFormat::ActionJump:
        // A jump refers to the page and to the module of the device that owns it.
        return "<JUMPALIAS>\n" + Ref("ModuleRef", ModuleId(m_content.pages[action.target].device)) +
               Ref("PageRef", PageId(action.target)) + "</JUMPALIAS>\n";
    case CCcfFormat::ActionButtonLink: {
        // A button link refers to the item and to the module of the device that owns the item's
        // page.
        const std::uint16_t page = m_content.items[action.target].page;
        return "<BUTTONALIAS>\n" + Ref("ModuleRef", ModuleId(m_content.pages[page].device)) +
               Ref("KeyRef", ItemId(action.target)) + "</BUTTONALIAS>\n";
    }
    case CCcfFormat::ActionKeyLink:
        // A key link names the target device's module and the key id in decimal.
        return "<KEYALIAS>\n" + Ref("ModuleRef", ModuleId(action.target)) +
               CTextFormat::Printf("<KeyId>%d</KeyId>\n", action.keyId) + "</KEYALIAS>\n";
    case CCcfFormat::ActionDeviceLink:
        // Item 0 names the device's own action list.
        return "<BUTTONALIAS>\n" + Ref("ModuleRef", ModuleId(action.target)) + Ref("KeyRef", 0) +
               "</BUTTONALIAS>\n";
    default:
        // WriteAction sends only jump and link kinds here, since the other kinds have their own
        // cases.
        throw CCcfError("unknown action kind " + std::to_string(action.kind));
    }
}

std::int32_t CCcfXmlWriter::WriteExtendedData(std::uint8_t channel, std::uint8_t extender) {
    // Every call writes a new record, even when an equal channel and extender pair was written
    // before.
    const std::int32_t id = m_nExtendedData++;
    m_sections[ModuleExtDatas] += CTextFormat::Printf("<MODULEEXTDATA id=\"%d\">\n", id) +
                                  "<ChannelID>" + HexOrNone(channel) + "</ChannelID>\n" +
                                  "<ExtenderID>" + HexOrNone(extender) + "</ExtenderID>\n" +
                                  "</MODULEEXTDATA>\n";
    return id;
}

std::int32_t CCcfXmlWriter::WriteString(const std::string& text) {
    // Every call writes a new STRING, so equal texts appear once per use.
    const std::int32_t id = m_nString++;
    m_sections[Strings] += CTextFormat::Printf("<STRING id=\"%d\">\n", id) + "<Value>" +
                           CStringEscape::Escape(text) + "</Value>\n</STRING>\n";
    return id;
}

std::string CCcfXmlWriter::Roots() const {
    std::int32_t system = 0;
    std::int32_t home = 0;
    std::int32_t device = 0;
    std::int32_t firstTemplate = 0;
    for (std::size_t d = 0; d < m_content.devices.size(); ++d) {
        // Binds root to the slot for this device's role. Roles other than system, home and
        // template count as devices.
        std::int32_t& root = m_content.devices[d].role == CCcfFormat::RoleSystem     ? system
                             : m_content.devices[d].role == CCcfFormat::RoleHome     ? home
                             : m_content.devices[d].role == CCcfFormat::RoleTemplate ? firstTemplate
                                                                                     : device;
        // Only the first device of each role in table order is kept, with 0 meaning none found
        // yet.
        if (root == 0)
            root = ModuleId(d);
    }
    std::string text = "<Roots>\n<ROOT>\n";
    text += "<OEMID>" + CStringEscape::XmlText(m_oemText) + "</OEMID>\n";
    text += "<ProductID>" + CStringEscape::XmlText(m_modelName) + "</ProductID>\n";
    text += "<UserCF>\n<SETTINGS>\n<CFReadOnly>false</CFReadOnly>\n"
            "<CFModified>false</CFModified>\n</SETTINGS>\n";
    // A role with no device leaves its root reference out.
    if (system != 0)
        text += Ref("SystemModule", system);
    if (home != 0)
        text += Ref("Home", home);
    if (device != 0)
        text += Ref("Device", device);
    if (firstTemplate != 0)
        text += Ref("TemplateModule", firstTemplate);
    return text + "</UserCF>\n</ROOT>\n</Roots>\n";
}
