/*
 * Turns the payload of each CCF chunk into records of the shared CCcfContent. ReadChunk picks a
 * table reader by tag. Each table reader reads a count and has cursor.Count check it against the
 * fewest bytes one record takes and the table's maximum, and only then reserves room. It then
 * reads the records one by one and appends them. Record readers check each field's range as they
 * read it, and they pass down a where text such as "device 2: action 0" so that every fault names
 * its place. Indexes between records are stored unchecked and left to CCcfValidator.
 */
#include "CcfRecordReader.h"

#include "CcfCursor.h"
#include "CcfFormat.h"

namespace {

// The fewest bytes a record of each kind takes, so that a count can be checked against the
// bytes left before anything is allocated.
constexpr std::size_t MinIconSize = 4;
// A device takes one byte each for role, flags, channel and extender, two for the icon, and one
// length byte each for the name and the action list: 1+1+1+1+2+1+1 = 8.
constexpr std::size_t MinDeviceSize = 8;
// A page takes a two-byte device index, one flag byte and a name length byte: 2+1+1 = 4.
constexpr std::size_t MinPageSize = 4;
constexpr std::size_t MinItemSize = 24;
// A frame takes a two-byte page, a member count byte and at least one two-byte member: 2+1+2 = 5.
constexpr std::size_t MinFrameSize = 5;
// A key takes a two-byte device, a key id byte, a label length byte and an action count byte:
// 2+1+1+1 = 5.
constexpr std::size_t MinKeySize = 5;
// An action takes its kind byte plus the shortest payload, which is the two-byte target of a jump
// or link or the two bytes of a delay: 1+2 = 3.
constexpr std::size_t MinActionSize = 3;

// Builds the place names used in messages, e.g. Numbered("icon", 3) gives "icon 3".
std::string Numbered(const char* what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

// Any bit besides FlagHidden makes the record fail, so only 0 or the hidden bit alone passes;
// callers keep just that bit as a bool.
std::uint8_t ReadFlags(CCcfCursor& cursor, const std::string& where) {
    const std::uint8_t flags = cursor.U8();
    if ((flags & ~CCcfFormat::FlagHidden) != 0)
        cursor.Fail(where + ": unknown flags " + std::to_string(flags));
    return flags;
}

} // namespace

// Each case returns straight after its reader, and a tag with no case here fails as an unknown
// chunk.
void CCcfRecordReader::ReadChunk(std::uint32_t tag, CCcfCursor& cursor) {
    switch (tag) {
    case CCcfFormat::TagInfo:
        return ReadInfo(cursor);
    case CCcfFormat::TagIcons:
        return ReadIcons(cursor);
    case CCcfFormat::TagDevices:
        return ReadDevices(cursor);
    case CCcfFormat::TagPages:
        return ReadPages(cursor);
    case CCcfFormat::TagItems:
        return ReadItems(cursor);
    case CCcfFormat::TagFrames:
        return ReadFrames(cursor);
    case CCcfFormat::TagKeys:
        return ReadKeys(cursor);
    default:
        cursor.Fail("unknown chunk");
    }
}

void CCcfRecordReader::ReadInfo(CCcfCursor& cursor) {
    // The comment counts one byte per element, so its length is checked against the bytes left and
    // capped at MaxCommentLength before it is copied. It may hold line feeds.
    const std::size_t length =
        cursor.Count(cursor.U16(), 1, CCcfFormat::MaxCommentLength, "bytes of comment");
    const auto* bytes = reinterpret_cast<const char*>(cursor.Bytes(length));
    m_content.comment.assign(bytes, length);
    if (const auto fault = CCcfText::Fault(m_content.comment, CCcfText::LineFeeds::Allowed);
        !fault.empty())
        cursor.Fail("the comment " + std::string(fault));
}

void CCcfRecordReader::ReadIcons(CCcfCursor& cursor) {
    // Four bytes per icon at least: width, height and transparent level, plus the one packed row
    // byte of a 1 x 1 icon.
    const std::size_t count =
        cursor.Count(cursor.U16(), MinIconSize, CCcfFormat::MaxIcons, "icons");
    // This reservation cannot exceed what the file's size allows, because Count bounded the count
    // by the bytes left.
    m_content.icons.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_content.icons.push_back(ReadIcon(cursor, Numbered("icon", i)));
}

CCcfContent::Icon CCcfRecordReader::ReadIcon(CCcfCursor& cursor, const std::string& where) {
    CCcfContent::Icon icon;
    icon.width = cursor.U8();
    icon.height = cursor.U8();
    // Each side must be 1 to MaxIconSide. A zero side would give an icon with no rows to read.
    if (icon.width < 1 || icon.width > CCcfFormat::MaxIconSide || icon.height < 1 ||
        icon.height > CCcfFormat::MaxIconSide)
        cursor.Fail(where + ": size " + std::to_string(icon.width) + " x " +
                    std::to_string(icon.height) + " (1 to 64 each)");
    icon.transparent = cursor.U8();
    // NoByte marks an icon without a transparent level. Any other value must be one of the grey
    // levels.
    if (icon.transparent != CCcfFormat::NoByte && icon.transparent >= CCcfFormat::NrOfGreyLevels)
        cursor.Fail(where + ": transparent level " + std::to_string(icon.transparent));
    // Pixels are packed two to a byte, high nibble first, and each row starts on a new byte. A
    // width of 5 takes (5+1)/2 = 3 bytes, and pixel 4 sits in the high nibble of byte 2.
    const std::size_t rowBytes = (static_cast<std::size_t>(icon.width) + 1) / 2;
    icon.levels.reserve(static_cast<std::size_t>(icon.width * icon.height));
    for (int y = 0; y < icon.height; ++y) {
        const std::uint8_t* row = cursor.Bytes(rowBytes);
        for (int x = 0; x < icon.width; ++x) {
            const std::uint8_t pair = row[x / 2];
            icon.levels.push_back(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
        // With an odd width, the last byte's low nibble is padding and must be 0. For width 5 that
        // is the low nibble of row byte 2.
        if (icon.width % 2 != 0 && (row[rowBytes - 1] & 0x0F) != 0)
            cursor.Fail(where + ": row " + std::to_string(y) + " has a pixel beyond its width");
    }
    return icon;
}

void CCcfRecordReader::ReadDevices(CCcfCursor& cursor) {
    const std::size_t count =
        cursor.Count(cursor.U16(), MinDeviceSize, CCcfFormat::MaxDevices, "devices");
    m_content.devices.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_content.devices.push_back(ReadDevice(cursor, Numbered("device", i)));
}

CCcfContent::Device CCcfRecordReader::ReadDevice(CCcfCursor& cursor, const std::string& where) {
    CCcfContent::Device device;
    device.role = cursor.U8();
    if (device.role > CCcfFormat::RoleSystem)
        cursor.Fail(where + ": unknown role " + std::to_string(device.role));
    device.hidden = (ReadFlags(cursor, where) & CCcfFormat::FlagHidden) != 0;
    device.channel = cursor.U8();
    device.extender = cursor.U8();
    // An icon index, or NoIcon. It is checked against the icon table only by CCcfValidator, since
    // icons may be read after devices.
    device.icon = cursor.U16();
    device.name = ReadText(cursor, CCcfText::LineFeeds::Refused, where + ": name");
    device.actions = ReadActions(cursor, where);
    // The system device may carry neither actions nor a channel or extender. The writer relies on
    // this when it leaves out the system device's action list and extended data.
    if (device.role == CCcfFormat::RoleSystem &&
        (!device.actions.empty() || device.channel != CCcfFormat::NoByte ||
         device.extender != CCcfFormat::NoByte))
        cursor.Fail(where + ": the system device has actions, a channel or an extender");
    return device;
}

void CCcfRecordReader::ReadPages(CCcfCursor& cursor) {
    const std::size_t count =
        cursor.Count(cursor.U16(), MinPageSize, CCcfFormat::MaxPages, "pages");
    m_content.pages.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string where = Numbered("page", i);
        CCcfContent::Page page;
        // The device index is kept unchecked here. CCcfValidator refuses one beyond the device
        // table.
        page.device = cursor.U16();
        page.hidden = (ReadFlags(cursor, where) & CCcfFormat::FlagHidden) != 0;
        page.name = ReadText(cursor, CCcfText::LineFeeds::Refused, where + ": name");
        m_content.pages.push_back(std::move(page));
    }
}

void CCcfRecordReader::ReadItems(CCcfCursor& cursor) {
    const std::size_t count =
        cursor.Count(cursor.U16(), MinItemSize, CCcfFormat::MaxItems, "items");
    m_content.items.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_content.items.push_back(ReadItem(cursor, Numbered("item", i)));
}

CCcfContent::Item CCcfRecordReader::ReadItem(CCcfCursor& cursor, const std::string& where) {
    CCcfContent::Item item;
    item.page = cursor.U16();
    item.kind = cursor.U8();
    if (item.kind > CCcfFormat::KindLabel)
        cursor.Fail(where + ": unknown kind " + std::to_string(item.kind));
    item.systemRole = cursor.U8();
    // Buttons may take system roles up to MaxButtonSystemRole and labels only up to
    // LabelNavigation. The writer names a button role from a table indexed by role minus one, so
    // this bound keeps that lookup in range.
    const std::uint8_t maxRole = item.kind == CCcfFormat::KindButton
                                     ? CCcfFormat::MaxButtonSystemRole
                                     : CCcfFormat::LabelNavigation;
    if (item.systemRole > maxRole)
        cursor.Fail(where + ": unknown system role " + std::to_string(item.systemRole));
    // Positions are signed, so a negative place can be read; CCcfValidator then refuses it as
    // lying off the page.
    item.x = cursor.I16();
    item.y = cursor.I16();
    item.width = cursor.U16();
    item.height = cursor.U16();
    ReadItemLook(cursor, item, where);
    item.label = ReadText(cursor, CCcfText::LineFeeds::Allowed, where + ": label");
    item.actions = ReadActions(cursor, where);
    // A label is checked only after its actions are read, because one rule is that it has none.
    if (item.kind == CCcfFormat::KindLabel)
        CheckLabelItem(cursor, item, where);
    return item;
}

void CCcfRecordReader::ReadItemLook(CCcfCursor& cursor, CCcfContent::Item& item,
                                    const std::string& where) {
    item.fontSize = cursor.U8();
    // Size 0 is accepted; the writer emits it as an item without name text.
    if (!CCcfFormat::IsFontSize(item.fontSize))
        cursor.Fail(where + ": font size " + std::to_string(item.fontSize) +
                    " (0, 8, 10, 12, 14 or 16)");
    // The four grey levels come in a fixed order: text, background, pressed text, pressed
    // background. Each is 0 to 15.
    item.text = ReadLevel(cursor, where);
    item.background = ReadLevel(cursor, where);
    item.pressedText = ReadLevel(cursor, where);
    item.pressedBackground = ReadLevel(cursor, where);
    item.icon = cursor.U16();
    item.pressedIcon = cursor.U16();
}

void CCcfRecordReader::CheckLabelItem(const CCcfCursor& cursor, const CCcfContent::Item& item,
                                      const std::string& where) {
    // A label must have pressed colours of 0 and no pressed icon, because the writer writes no
    // pressed look for it.
    if (item.pressedText != 0 || item.pressedBackground != 0 ||
        item.pressedIcon != CCcfFormat::NoIcon)
        cursor.Fail(where + ": a label has no pressed look");
    if (!item.actions.empty())
        cursor.Fail(where + ": a label runs no actions");
}

void CCcfRecordReader::ReadFrames(CCcfCursor& cursor) {
    const std::size_t count =
        cursor.Count(cursor.U16(), MinFrameSize, CCcfFormat::MaxFrames, "frames");
    m_content.frames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CCcfContent::Frame frame;
        frame.page = cursor.U16();
        // Members are two-byte item indexes, hence 2 bytes each. The count comes from one byte,
        // and a frame with no members is refused.
        const std::size_t members =
            cursor.Count(cursor.U8(), 2, 255, "members", Numbered("frame", i));
        if (members == 0)
            cursor.Fail(Numbered("frame", i) + ": no members");
        for (std::size_t m = 0; m < members; ++m)
            frame.members.push_back(cursor.U16());
        m_content.frames.push_back(std::move(frame));
    }
}

void CCcfRecordReader::ReadKeys(CCcfCursor& cursor) {
    const std::size_t count = cursor.Count(cursor.U16(), MinKeySize, CCcfFormat::MaxKeys, "keys");
    m_content.keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string where = Numbered("key", i);
        CCcfContent::Key key;
        key.device = cursor.U16();
        key.keyId = cursor.U8();
        // The same key id rule holds for key link actions in ReadAction.
        if (!CCcfFormat::IsKeyId(key.keyId))
            cursor.Fail(where + ": key id " + std::to_string(key.keyId) + " is not programmable");
        key.label = ReadText(cursor, CCcfText::LineFeeds::Allowed, where + ": label");
        // A key that is not a firm key may still carry an empty label.
        if (!key.label.empty() && !CCcfFormat::IsFirmKey(key.keyId))
            cursor.Fail(where + ": only firm keys have a label");
        key.actions = ReadActions(cursor, where);
        m_content.keys.push_back(std::move(key));
    }
}

CCcfContent::ActionList CCcfRecordReader::ReadActions(CCcfCursor& cursor,
                                                      const std::string& where) {
    // The count is read from one byte and checked against MaxActionsPerList and against three
    // bytes per action.
    const std::size_t count =
        cursor.Count(cursor.U8(), MinActionSize, CCcfFormat::MaxActionsPerList, "actions", where);
    CCcfContent::ActionList actions;
    actions.reserve(count);
    for (std::size_t a = 0; a < count; ++a)
        actions.push_back(ReadAction(cursor, where + ": " + Numbered("action", a)));
    return actions;
}

CCcfContent::Action CCcfRecordReader::ReadAction(CCcfCursor& cursor, const std::string& where) {
    CCcfContent::Action action;
    action.kind = cursor.U8();
    switch (action.kind) {
    case CCcfFormat::ActionIrText:
        ReadIrText(cursor, action, where);
        break;
    case CCcfFormat::ActionIrDatabase:
        // The function, channel and extender of a database code are taken as they stand, with no
        // range check.
        action.function = cursor.U16();
        action.channel = cursor.U8();
        action.extender = cursor.U8();
        break;
    // These three kinds share one payload, a two-byte target. Whether it names a page, an item or
    // a device depends on the kind, and CCcfValidator checks it against that table.
    case CCcfFormat::ActionJump:
    case CCcfFormat::ActionButtonLink:
    case CCcfFormat::ActionDeviceLink:
        action.target = cursor.U16();
        break;
    case CCcfFormat::ActionKeyLink:
        action.target = cursor.U16();
        action.keyId = cursor.U8();
        if (!CCcfFormat::IsKeyId(action.keyId))
            cursor.Fail(where + ": key id " + std::to_string(action.keyId) +
                        " is not programmable");
        break;
    case CCcfFormat::ActionBeep:
        ReadBeep(cursor, action, where);
        break;
    case CCcfFormat::ActionDelay:
        // Delays outside MinDelayMs to MaxDelayMs are refused.
        action.milliseconds = cursor.U16();
        if (action.milliseconds < CCcfFormat::MinDelayMs ||
            action.milliseconds > CCcfFormat::MaxDelayMs)
            cursor.Fail(where + ": delay of " + std::to_string(action.milliseconds) +
                        " ms (100 to 32000)");
        break;
    default:
        cursor.Fail(where + ": unknown action kind " + std::to_string(action.kind));
    }
    return action;
}

void CCcfRecordReader::ReadIrText(CCcfCursor& cursor, CCcfContent::Action& action,
                                  const std::string& where) {
    action.label = ReadText(cursor, CCcfText::LineFeeds::Refused, where + ": label");
    const std::size_t length =
        cursor.Count(cursor.U16(), 1, CCcfFormat::MaxIrTextLength, "bytes of IR code text", where);
    if (length == 0)
        cursor.Fail(where + ": empty IR code text");
    // Checked as an IR code once every record is read (CCcfValidator).
    action.irText.assign(reinterpret_cast<const char*>(cursor.Bytes(length)), length);
}

void CCcfRecordReader::ReadBeep(CCcfCursor& cursor, CCcfContent::Action& action,
                                const std::string& where) {
    // All three fields are read before any is checked, so the cursor has moved past the whole beep
    // when a fault is reported.
    action.tenths = cursor.U16();
    action.frequency = cursor.U16();
    action.volume = cursor.U8();
    if (action.tenths < CCcfFormat::MinBeepTenths || action.tenths > CCcfFormat::MaxBeepTenths)
        cursor.Fail(where + ": beep of " + std::to_string(action.tenths) +
                    " tenths of a second (1 to 320)");
    if (action.frequency < CCcfFormat::MinFrequency || action.frequency > CCcfFormat::MaxFrequency)
        cursor.Fail(where + ": beep at " + std::to_string(action.frequency) + " Hz (200 to 8000)");
    if (action.volume > CCcfFormat::MaxVolume)
        cursor.Fail(where + ": beep volume " + std::to_string(action.volume) + " (0 to 127)");
}

std::string CCcfRecordReader::ReadText(CCcfCursor& cursor, CCcfText::LineFeeds lineFeeds,
                                       const std::string& where) {
    // A text's length is a single byte, so it holds 0 to 255 bytes. Empty texts pass, and the
    // writer leaves out empty labels.
    const std::size_t length = cursor.U8();
    std::string text(reinterpret_cast<const char*>(cursor.Bytes(length)), length);
    if (const auto fault = CCcfText::Fault(text, lineFeeds); !fault.empty())
        cursor.Fail(where + " " + std::string(fault));
    return text;
}

std::uint8_t CCcfRecordReader::ReadLevel(CCcfCursor& cursor, const std::string& where) {
    const std::uint8_t level = cursor.U8();
    // Levels index the 16 greys, so 16 and above are refused.
    if (level >= CCcfFormat::NrOfGreyLevels)
        cursor.Fail(where + ": grey level " + std::to_string(level) + " (0 to 15)");
    return level;
}
