/*
 * Turns the bytes of a device binary back into a CDeviceBinaryContent, or throws
 * CDeviceBinaryError. Decode first checks the frame as a whole (length, magic, major version,
 * CRC), then reads the section directory into a map from tag to byte span. After that it runs one
 * reader per known section, in the order of CDeviceBinaryFormat::Sections, each on its own
 * CByteCursor. The readers are independent: each fills only its own table of the content. Only
 * values whose range the format fixes are checked here; how the indices between records fit
 * together is left to whoever uses the content.
 */
#include "DeviceBinaryDecoder.h"

#include "ByteCursor.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryFormat.h"
#include "GreyLevels.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace {

[[noreturn]] void ThrowDecodeError(const std::string& message) {
    throw CDeviceBinaryError(message);
}

using Content = CDeviceBinaryContent;
using Format = CDeviceBinaryFormat;

// Smallest encoded record of each table, for the count checks.
constexpr std::size_t MinString = 1;
constexpr std::size_t MinBitmap = 8;
constexpr std::size_t MinAction = 1;
constexpr std::size_t MinList = 1;
constexpr std::size_t MinItem = 19;
constexpr std::size_t MinFrame = 2;
constexpr std::size_t KeySize = 15;
constexpr std::size_t PageSize = 5;
constexpr std::size_t ModuleSize = 31;

// Little-endian: the bytes 01 02 00 00 give 0x0201, that is 513.
std::uint32_t ReadU32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// Builds a readable tag for messages from the low byte upwards, with each byte outside printable
// ASCII shown as '?'; a zero byte, for example, becomes '?'.
std::string TagName(std::uint32_t tag) {
    std::string name;
    for (int shift = 0; shift < 32; shift += 8) {
        const char c = static_cast<char>((tag >> shift) & 0xFF);
        name += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return name;
}

[[noreturn]] void Refuse(const std::string& reason) {
    throw CDeviceBinaryError(reason);
}

// Reads one flag byte and refuses it if any bit outside `known` is set: with known 0x01, the byte
// 0x03 fails and 0x01 passes.
std::uint8_t Flags(CByteCursor& in, std::uint8_t known, const char* what) {
    const std::uint8_t flags = in.U8();
    if (flags & ~known)
        in.Fail(std::string("unknown ") + what + " flags " + std::to_string(flags));
    return flags;
}

} // namespace

// Refusals are raised both by Refuse and through the cursor's Fail. Decode never returns partly
// filled content.
Content CDeviceBinaryDecoder::Decode(const std::uint8_t* data, std::size_t size) {
    CheckFrame(data, size);
    const std::map<std::uint32_t, Span> sections = ReadDirectory(data, size);
    using Reader = void (*)(CByteCursor&, Content&);
    // In the order of CDeviceBinaryFormat::Sections.
    static constexpr Reader Readers[] = {&Strings, &Bitmaps, &Actions, &Lists,    &Items, &Frames,
                                         &Keys,    &Pages,   &Modules, &Settings, &Roots};
    // Keeps the reader table and the format's section list the same length, so that Readers[s]
    // always pairs with Sections[s].
    static_assert(std::size(Readers) == Format::Sections.size());
    Content content;
    for (std::size_t s = 0; s < Format::Sections.size(); ++s) {
        const std::uint32_t tag = Format::Sections[s];
        // at() cannot miss here: ReadDirectory has already refused a file that lacks any of these
        // tags.
        const Span& span = sections.at(tag);
        // Each section gets its own cursor, bounded by its span and named after its tag, so a
        // reader can never run into the next section.
        CByteCursor in(span.data, span.size, "section " + TagName(tag), &ThrowDecodeError);
        Readers[s](in, content);
        // After a reader returns, the cursor is asked to check that the section has been read to
        // its end.
        in.ExpectEnd();
    }
    return content;
}

void CDeviceBinaryDecoder::CheckFrame(const std::uint8_t* data, std::size_t size) {
    // This check comes first so that the fixed header bytes and the trailer read below lie inside
    // the buffer.
    if (size < Format::HeaderSize + Format::TrailerSize)
        Refuse("the file is too short to be a device binary (" + std::to_string(size) + " bytes)");
    if (std::memcmp(data, Format::Magic.data(), Format::Magic.size()) != 0)
        Refuse("the file is not a device binary (wrong magic)");
    if (data[4] != Format::VersionMajor)
        Refuse("format version " + std::to_string(data[4]) + "." + std::to_string(data[5]) +
               " is not supported (version " + std::to_string(Format::VersionMajor) + ".x is)");
    // The length stored in the header must equal the buffer size exactly. The extra wording tells
    // a truncated file apart from one with surplus bytes.
    const std::uint32_t length = ReadU32(data + 8);
    if (length != size)
        Refuse("the file holds " + std::to_string(size) + " bytes but its header says " +
               std::to_string(length) + (length > size ? ": it was cut short" : ""));
    const std::size_t body = size - Format::TrailerSize;
    // zlib's CRC-32, seeded with 0, covers everything before the trailer, header and directory
    // included. The stored value is read from the first four bytes of the trailer.
    const auto crc = static_cast<std::uint32_t>(crc32(0L, data, static_cast<uInt>(body)));
    if (crc != ReadU32(data + body))
        Refuse("the CRC-32 does not match: the file is damaged");
}

std::map<std::uint32_t, CDeviceBinaryDecoder::Span>
CDeviceBinaryDecoder::ReadDirectory(const std::uint8_t* data, std::size_t size) {
    // The section count is the little-endian 16-bit value at bytes 6 and 7 of the header.
    const std::size_t count = std::size_t(data[6]) | std::size_t(data[7]) << 8;
    if (count > Format::MaxSections)
        Refuse("the file names " + std::to_string(count) + " sections (at most " +
               std::to_string(Format::MaxSections) + ")");
    const std::size_t end = size - Format::TrailerSize;
    // Each directory entry holds the tag, the offset and the length as 32-bit values, in that
    // order.
    const std::size_t directoryEnd = Format::HeaderSize + count * Format::DirectoryEntrySize;
    if (directoryEnd > end)
        Refuse("the section directory runs past the end of the file");
    // The sections lie end to end, from the directory to the CRC.
    std::size_t expected = directoryEnd;
    std::map<std::uint32_t, Span> sections;
    for (std::size_t s = 0; s < count; ++s) {
        const std::uint8_t* entry = data + Format::HeaderSize + s * Format::DirectoryEntrySize;
        const std::uint32_t tag = ReadU32(entry);
        const std::uint32_t offset = ReadU32(entry + 4);
        const std::uint32_t length = ReadU32(entry + 8);
        // The offset must equal the end of the previous section, so there can be no gaps and no
        // overlaps. The length is compared with end - offset rather than adding offset + length:
        // offset equals expected and never exceeds end, so the subtraction cannot wrap where the
        // sum could.
        if (offset != expected || length > end - offset)
            Refuse("section " + TagName(tag) + " lies at bytes " + std::to_string(offset) + " to " +
                   std::to_string(std::uint64_t(offset) + length) + ", expected from " +
                   std::to_string(expected) + " within " + std::to_string(end));
        // A repeated tag is refused instead of letting the later span replace the earlier one.
        if (!sections.emplace(tag, Span{data + offset, length}).second)
            Refuse("section " + TagName(tag) + " appears twice");
        expected = offset + length;
    }
    // The last section must end exactly where the trailer begins. Together with the contiguity
    // check, this accounts for every byte of the file.
    if (expected != end)
        Refuse("the sections end at byte " + std::to_string(expected) + ", not at " +
               std::to_string(end));
    // Every tag the format requires must be present; tags the format does not list stay in the
    // map.
    for (std::uint32_t tag : Format::Sections) {
        if (!sections.contains(tag))
            Refuse("section " + TagName(tag) + " is missing");
    }
    // Sections of a later minor version are skipped.
    return sections;
}

void CDeviceBinaryDecoder::Strings(CByteCursor& in, Content& content) {
    // MinString is 1 because the smallest string record is just its length byte.
    const std::size_t count = in.Count(in.U32(), MinString, Format::MaxStrings, "strings");
    if (count == 0)
        in.Fail("no strings (string 0, the empty text, is required)");
    // Content starts out holding the empty string 0, so the table is cleared first; otherwise the
    // file's own string 0 would end up at index 1.
    content.strings.clear();
    content.strings.reserve(count);
    for (std::size_t s = 0; s < count; ++s) {
        // The length is a single byte, so no string read here is longer than 255 bytes.
        const std::uint8_t length = in.U8();
        const auto* bytes = reinterpret_cast<const char*>(in.Bytes(length));
        content.strings.emplace_back(bytes, length);
    }
    if (!content.strings.front().empty())
        in.Fail("string 0 is not empty");
}

// Every picture's header is read first and the sizes they declare are added up: a file
// that would unpack to more than the budget is refused before any picture is unpacked.
void CDeviceBinaryDecoder::Bitmaps(CByteCursor& in, Content& content) {
    // MinBitmap 8 is the header alone: width 2, height 2 and stream length 4, with an empty
    // stream.
    const std::size_t count = in.Count(in.U32(), MinBitmap, Format::MaxBitmaps, "pictures");
    std::vector<PictureHeader> headers;
    headers.reserve(count);
    std::size_t total = 0;
    for (std::size_t b = 0; b < count; ++b) {
        // ReadPictureHeader also steps over the compressed stream, so the headers and streams
        // alternate in the file. The stored stream pointers are unpacked in the second loop.
        headers.push_back(ReadPictureHeader(in));
        total += headers.back().pixelBytes;
        // The running total is checked after every picture, so it stops growing as soon as it
        // passes the budget.
        if (total > Format::MaxPixelBytes)
            in.Fail("the pictures hold more than " + std::to_string(Format::MaxPixelBytes) +
                    " bytes of pixels");
    }
    content.bitmaps.reserve(count);
    for (const PictureHeader& header : headers)
        content.bitmaps.push_back(Unpack(in, header));
}

CDeviceBinaryDecoder::PictureHeader CDeviceBinaryDecoder::ReadPictureHeader(CByteCursor& in) {
    PictureHeader header;
    header.width = in.U16();
    header.height = in.U16();
    if (header.width == 0 || header.height == 0 || header.width > Format::MaxBitmapSide ||
        header.height > Format::MaxBitmapSide)
        in.Fail("a picture of " + std::to_string(header.width) + " x " +
                std::to_string(header.height) + " pixels (1 to " +
                std::to_string(Format::MaxBitmapSide) + " each way)");
    // The unpacked size follows the Content::Bitmap layout, for example width 5 gives 3 bytes per
    // row, and with height 4 that makes 12 bytes.
    header.pixelBytes = CGreyLevels::RowBytes(header.width) * header.height;
    header.streamLength = in.U32();
    header.stream = in.Bytes(header.streamLength);
    return header;
}

Content::Bitmap CDeviceBinaryDecoder::Unpack(const CByteCursor& in, const PictureHeader& header) {
    Content::Bitmap bitmap;
    bitmap.width = header.width;
    bitmap.height = header.height;
    const std::size_t expected = header.pixelBytes;
    bitmap.pixels.resize(expected);
    uLongf produced = static_cast<uLongf>(expected);
    uLong consumed = header.streamLength;
    // uncompress2 reports both how much it wrote and how much input it used.
    const int result = uncompress2(bitmap.pixels.data(), &produced, header.stream, &consumed);
    // Three things must hold: the output fills the buffer exactly, and the stream is used up with
    // no bytes left over. A stream that unpacks to too few bytes, or that has trailing data, is
    // refused.
    if (result != Z_OK || produced != expected || consumed != header.streamLength)
        in.Fail("the pixels of a " + std::to_string(bitmap.width) + " x " +
                std::to_string(bitmap.height) + " picture do not unpack to its size");
    // An odd width leaves the last nibble of each row unused: it must be 0, so that a picture
    // has one encoding.
    if (bitmap.width % 2) {
        const std::size_t rowBytes = CGreyLevels::RowBytes(bitmap.width);
        for (std::size_t row = 1; row <= bitmap.height; ++row) {
            // row * rowBytes - 1 is the last byte of each row: for width 5 (3 bytes per row) these
            // are bytes 2, 5, 8 and so on. Its low nibble holds the unused pixel.
            if (bitmap.pixels[row * rowBytes - 1] & 0x0F)
                in.Fail("a picture row has pixels past its width");
        }
    }
    return bitmap;
}

void CDeviceBinaryDecoder::Actions(CByteCursor& in, Content& content) {
    // MinAction 1 is an IRDatabase action, which is only its kind byte.
    const std::size_t count = in.Count(in.U32(), MinAction, 0xFFFFFFFFu, "actions");
    content.actions.reserve(count);
    for (std::size_t a = 0; a < count; ++a)
        content.actions.push_back(Action(in));
}

Content::Action CDeviceBinaryDecoder::Action(CByteCursor& in) {
    using Kind = Content::ActionKind;
    Content::Action action;
    const std::uint8_t kind = in.U8();
    // The kinds are numbered 0 to 8 without gaps, so one comparison with Delay rejects every
    // unknown kind.
    if (kind > static_cast<std::uint8_t>(Kind::Delay))
        in.Fail("unknown action kind " + std::to_string(kind));
    action.kind = static_cast<Kind>(kind);
    // Only the fields the kind uses are read; the rest keep the defaults of Content::Action, which
    // keeps decoded actions comparable with operator==.
    switch (action.kind) {
    case Kind::IRDatabase:
        break;
    case Kind::IRBasic: {
        action.label = in.U16();
        const std::uint16_t length = in.U16();
        const std::uint8_t* code = in.Bytes(length);
        action.code.assign(code, code + length);
        break;
    }
    case Kind::IRSpecific:
        action.function = in.I32();
        action.channel = in.I32();
        action.extender = in.I32();
        break;
    case Kind::Jump:
        action.module = in.U16();
        action.page = in.U16();
        break;
    case Kind::ButtonLink:
        action.module = in.U16();
        action.page = in.U16();
        action.widget = in.U8();
        break;
    case Kind::KeyLink:
        action.module = in.U16();
        action.keyId = in.U8();
        break;
    case Kind::DeviceLink:
        action.module = in.U16();
        break;
    case Kind::Beep:
        action.tenths = in.U16();
        action.frequency = in.U16();
        action.volume = in.U8();
        break;
    case Kind::Delay:
        action.milliseconds = in.U16();
        // Of all the action fields, only the delay has a range enforced here; the beep fields are
        // taken as they stand.
        if (action.milliseconds > Format::MaxDelay)
            in.Fail("a delay of " + std::to_string(action.milliseconds) + " ms (at most " +
                    std::to_string(Format::MaxDelay) + ")");
        break;
    }
    return action;
}

void CDeviceBinaryDecoder::Lists(CByteCursor& in, Content& content) {
    const std::size_t count = in.Count(in.U32(), MinList, 0xFFFFFFFFu, "action lists");
    content.lists.reserve(count);
    for (std::size_t l = 0; l < count; ++l) {
        // Each list is only a byte count. The actions belong to lists in order, so this table must
        // agree with the total in the action table for the content to make sense.
        const std::uint8_t actions = in.U8();
        if (actions > Format::MaxActionsPerList)
            in.Fail("an action list of " + std::to_string(actions) + " actions (at most " +
                    std::to_string(Format::MaxActionsPerList) + ")");
        content.lists.push_back(actions);
    }
}

void CDeviceBinaryDecoder::Items(CByteCursor& in, Content& content) {
    // MinItem 19 is the common part of 18 bytes plus the mask byte of a status field with no
    // pictures.
    const std::size_t count = in.Count(in.U32(), MinItem, 0xFFFFFFFFu, "items");
    content.items.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        content.items.push_back(Item(in));
}

Content::Item CDeviceBinaryDecoder::Item(CByteCursor& in) {
    Content::Item item;
    const std::uint8_t kind = in.U8();
    if (kind > static_cast<std::uint8_t>(Content::ItemKind::StatusField))
        in.Fail("unknown item kind " + std::to_string(kind));
    item.kind = static_cast<Content::ItemKind>(kind);
    item.x = in.I16();
    item.y = in.I16();
    item.width = in.I16();
    item.height = in.I16();
    item.font = in.I16();
    item.transparent = in.U8();
    // gid and type are stored as read, without a range check.
    item.gid = in.I32();
    item.type = in.U8();
    // One byte holds two grey levels: 0xA3 gives text 10 and background 3.
    const std::uint8_t colours = in.U8();
    item.colours[0] = colours >> 4;
    item.colours[1] = colours & 0x0F;
    switch (item.kind) {
    case Content::ItemKind::Button: {
        // Buttons carry a second colour byte for the pressed look, then two pictures, a label, a
        // function and a list, which makes 33 bytes in all.
        const std::uint8_t pressed = in.U8();
        item.colours[2] = pressed >> 4;
        item.colours[3] = pressed & 0x0F;
        item.bitmaps[0] = in.U16();
        item.bitmaps[1] = in.U16();
        item.label = in.U16();
        item.function = in.I32();
        item.list = in.U32();
        break;
    }
    case Content::ItemKind::Panel:
        item.bitmaps[0] = in.U16();
        item.label = in.U16();
        break;
    case Content::ItemKind::StatusField: {
        // Bit s of the mask says whether picture s follows. Mask 0x05 reads pictures 0 and 2, and
        // the other six stay NoBitmap.
        const std::uint8_t mask = in.U8();
        for (int s = 0; s < Content::NrOfStatusStates; ++s) {
            if (mask & (1u << s))
                item.bitmaps[s] = in.U16();
        }
        break;
    }
    }
    return item;
}

void CDeviceBinaryDecoder::Frames(CByteCursor& in, Content& content) {
    const std::size_t count = in.Count(in.U32(), MinFrame, 0xFFFFFFFFu, "frames");
    content.frames.reserve(count);
    for (std::size_t f = 0; f < count; ++f) {
        Content::Frame frame;
        // A frame is a member count followed by that many widget indices of one byte each. The
        // indices are not checked against the page here.
        const std::uint8_t members = in.U8();
        const std::uint8_t* bytes = in.Bytes(members);
        frame.members.assign(bytes, bytes + members);
        content.frames.push_back(std::move(frame));
    }
}

void CDeviceBinaryDecoder::Keys(CByteCursor& in, Content& content) {
    // Key records have a fixed size: id 1 + label 2 + gid 4 + function 4 + list 4 = 15 bytes.
    const std::size_t count = in.Count(in.U32(), KeySize, 0xFFFFFFFFu, "keys");
    content.keys.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        Content::Key key;
        key.keyId = in.U8();
        key.label = in.U16();
        key.gid = in.I32();
        key.function = in.I32();
        key.list = in.U32();
        content.keys.push_back(key);
    }
}

void CDeviceBinaryDecoder::Pages(CByteCursor& in, Content& content) {
    // A page is name 2 + flags 1 + widgets 1 + frames 1 = 5 bytes.
    const std::size_t count = in.Count(in.U32(), PageSize, 0xFFFFFFFFu, "pages");
    content.pages.reserve(count);
    for (std::size_t p = 0; p < count; ++p) {
        Content::Page page;
        page.name = in.U16();
        // Only the hidden bit is allowed in a page's flags.
        page.hidden = Flags(in, Format::FlagHidden, "page") & Format::FlagHidden;
        page.widgets = in.U8();
        page.frames = in.U8();
        content.pages.push_back(page);
    }
}

void CDeviceBinaryDecoder::Modules(CByteCursor& in, Content& content) {
    // A module is a fixed 31 bytes, and unlike most tables the count is capped by MaxModules.
    const std::size_t count = in.Count(in.U32(), ModuleSize, Format::MaxModules, "modules");
    content.modules.reserve(count);
    for (std::size_t m = 0; m < count; ++m) {
        Content::Module module;
        const std::uint8_t role = in.U8();
        // Roles run from 0 (System) to 3 (Template); any higher value is refused.
        if (role > static_cast<std::uint8_t>(Content::Role::Template))
            in.Fail("unknown module role " + std::to_string(role));
        module.role = static_cast<Content::Role>(role);
        module.hidden = Flags(in, Format::FlagHidden, "module") & Format::FlagHidden;
        module.name = in.U16();
        module.x = in.I16();
        module.y = in.I16();
        module.width = in.I16();
        module.height = in.I16();
        module.channel = in.I32();
        module.extender = in.I32();
        module.function = in.I32();
        module.list = in.U32();
        // pages and keys say how many of the following page and key records belong to this module,
        // taken in order.
        module.pages = in.U16();
        module.keys = in.U8();
        content.modules.push_back(module);
    }
}

void CDeviceBinaryDecoder::Settings(CByteCursor& in, Content& content) {
    // Only the three known setting bits may be set; any other bit makes the whole file fail.
    const std::uint8_t flags =
        Flags(in, Format::SettingReadOnly | Format::SettingModified | Format::SettingAdvancedMode,
              "settings");
    content.settings.readOnly = flags & Format::SettingReadOnly;
    content.settings.modified = flags & Format::SettingModified;
    content.settings.advancedMode = flags & Format::SettingAdvancedMode;
    content.settings.comments = in.U16();
}

// The root values are read without checks. A missing root is expected as NoModule, and the other
// values as module indices.
void CDeviceBinaryDecoder::Roots(CByteCursor& in, Content& content) {
    Content::Roots& roots = content.roots;
    roots.oem = in.U16();
    roots.product = in.U16();
    roots.system = in.U16();
    roots.home = in.U16();
    roots.device = in.U16();
    roots.templates = in.U16();
}
