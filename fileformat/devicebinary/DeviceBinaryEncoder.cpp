/*
 * Turns the content of a device binary into the file's bytes. Encode writes the header and a
 * section directory whose offsets, lengths and file length start as zeros. It then runs one writer
 * per section, in the order of the Sections table, and patches each directory entry as soon as
 * that section is done. Last it patches the file length and appends a CRC-32. The section writers
 * share three helpers: CountOf for counts that must fit their fields, Nibbles for packed grey
 * levels and Compress for pictures. Refusals are thrown as CDeviceBinaryError.
 */
#include "DeviceBinaryEncoder.h"

#include "ByteSink.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryFormat.h"

#include <zlib.h>

namespace {

using Content = CDeviceBinaryContent;
using Format = CDeviceBinaryFormat;

// Refuses a size above the limit and otherwise narrows it to 32 bits. Callers that write a u16 or
// u8 pass a limit that fits that field, so their further cast cannot cut the value. For example,
// frame members are limited to 255 before they are written as a u8.
std::uint32_t CountOf(std::size_t size, std::size_t limit, const char* what) {
    if (size > limit)
        throw CDeviceBinaryError(std::to_string(size) + " " + what + " do not fit (at most " +
                                 std::to_string(limit) + ")");
    return static_cast<std::uint32_t>(size);
}

// Packs two grey levels into one byte, the first in the upper nibble: 3 and 12 give 0x3C. A value
// of 16 or more would spill into the other nibble, so it is refused.
std::uint8_t Nibbles(std::uint8_t high, std::uint8_t low) {
    if (high >= Format::NrOfGreyLevels || low >= Format::NrOfGreyLevels)
        throw CDeviceBinaryError("a colour is not one of the 16 grey levels");
    return static_cast<std::uint8_t>(high << 4 | low);
}

// The buffer is sized by compressBound, the largest stream zlib can produce for this input.
// compress2 lowers size to the real length, and the resize drops the unused tail.
std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& pixels) {
    uLongf size = compressBound(static_cast<uLong>(pixels.size()));
    std::vector<std::uint8_t> stream(size);
    if (compress2(stream.data(), &size, pixels.data(), static_cast<uLong>(pixels.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw CDeviceBinaryError("a picture could not be compressed");
    stream.resize(size);
    return stream;
}

} // namespace

std::vector<std::uint8_t> CDeviceBinaryEncoder::Encode(const Content& content) {
    using Writer = void (*)(const Content&, CByteSink&);
    // In the order of CDeviceBinaryFormat::Sections.
    static constexpr Writer Writers[] = {&Strings, &Bitmaps, &Actions, &Lists,    &Items, &Frames,
                                         &Keys,    &Pages,   &Modules, &Settings, &Roots};
    // This only checks that the counts agree; the writers must still be listed in the same order
    // as the tags by hand.
    static_assert(std::size(Writers) == Format::Sections.size());

    CByteSink out;
    out.Bytes(Format::Magic.data(), Format::Magic.size());
    out.U8(Format::VersionMajor);
    out.U8(Format::VersionMinor);
    out.U16(static_cast<std::uint16_t>(Format::Sections.size()));
    // The file length is known only after every section is written, so its position is kept and a
    // zero is patched later.
    const std::size_t lengthAt = out.Size();
    out.U32(0);
    const std::size_t directoryAt = out.Size();
    // Each directory entry is the tag followed by a zero offset and a zero length, reserving room
    // for the values patched below.
    for (std::uint32_t tag : Format::Sections) {
        out.U32(tag);
        out.U32(0);
        out.U32(0);
    }
    for (std::size_t s = 0; s < Format::Sections.size(); ++s) {
        const std::size_t start = out.Size();
        Writers[s](content, out);
        // The header takes 12 bytes, so directoryAt is 12 and entry s begins at 12 + 12·s. The
        // offset sits 4 bytes in, after the tag, and the length 8 bytes in; for s = 2 they are at
        // bytes 40 and 44. Offsets count from the start of the file.
        const std::size_t entry = directoryAt + s * Format::DirectoryEntrySize;
        out.PatchU32(entry + 4, static_cast<std::uint32_t>(start));
        out.PatchU32(entry + 8, static_cast<std::uint32_t>(out.Size() - start));
    }
    // The length counts the 4-byte CRC trailer, which is not written yet.
    const std::size_t length = out.Size() + Format::TrailerSize;
    if (length > 0xFFFFFFFFu)
        throw CDeviceBinaryError("the configuration is larger than 4 GB");
    out.PatchU32(lengthAt, static_cast<std::uint32_t>(length));
    const auto& bytes = out.Data();
    // The length is patched before this line, so the CRC covers the final length field along with
    // every other byte before the trailer.
    out.U32(static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size()))));
    return out.Take();
}

// Each string is a one-byte length followed by its bytes, with no terminator, so the limit of 255
// keeps the length in a u8. The error message quotes at most the first 40 bytes.
void CDeviceBinaryEncoder::Strings(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.strings.size(), Format::MaxStrings, "strings"));
    for (const std::string& text : content.strings) {
        if (text.size() > Format::MaxStringLength)
            throw CDeviceBinaryError("the text \"" + text.substr(0, 40) + "...\" is longer than " +
                                     std::to_string(Format::MaxStringLength) + " bytes");
        out.U8(static_cast<std::uint8_t>(text.size()));
        out.Bytes(text);
    }
}

// Only width, height, stream length and the zlib stream are written. The unpacked pixel count is
// not stored in the file.
void CDeviceBinaryEncoder::Bitmaps(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.bitmaps.size(), Format::MaxBitmaps, "pictures"));
    for (const Content::Bitmap& bitmap : content.bitmaps) {
        out.U16(bitmap.width);
        out.U16(bitmap.height);
        const std::vector<std::uint8_t> stream = Compress(bitmap.pixels);
        out.U32(static_cast<std::uint32_t>(stream.size()));
        out.Bytes(stream);
    }
}

// A limit of 0xFFFFFFFF only keeps the count inside its u32 field.
void CDeviceBinaryEncoder::Actions(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.actions.size(), 0xFFFFFFFFu, "actions"));
    for (const Content::Action& action : content.actions)
        Action(action, out);
}

// One kind byte, then the fields that kind carries; IRDatabase carries none. IRBasic stores its
// code as a u16 byte count followed by the bytes, which is why the code is limited to 0xFFFF
// bytes.
void CDeviceBinaryEncoder::Action(const Content::Action& action, CByteSink& out) {
    using Kind = Content::ActionKind;
    out.U8(static_cast<std::uint8_t>(action.kind));
    switch (action.kind) {
    case Kind::IRDatabase:
        break;
    case Kind::IRBasic:
        out.U16(action.label);
        out.U16(static_cast<std::uint16_t>(
            CountOf(action.code.size(), Format::MaxCodeLength, "IR code bytes")));
        out.Bytes(action.code);
        break;
    case Kind::IRSpecific:
        out.I32(action.function);
        out.I32(action.channel);
        out.I32(action.extender);
        break;
    case Kind::Jump:
        out.U16(action.module);
        out.U16(action.page);
        break;
    case Kind::ButtonLink:
        out.U16(action.module);
        out.U16(action.page);
        out.U8(action.widget);
        break;
    case Kind::KeyLink:
        out.U16(action.module);
        out.U8(action.keyId);
        break;
    case Kind::DeviceLink:
        out.U16(action.module);
        break;
    case Kind::Beep:
        out.U16(action.tenths);
        out.U16(action.frequency);
        out.U8(action.volume);
        break;
    case Kind::Delay:
        out.U16(action.milliseconds);
        break;
    }
}

// A list is stored only as its number of actions. Its actions are the next ones in the action
// table, taken in order.
void CDeviceBinaryEncoder::Lists(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.lists.size(), 0xFFFFFFFFu, "action lists"));
    for (std::uint8_t count : content.lists)
        out.U8(count);
}

void CDeviceBinaryEncoder::Items(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.items.size(), 0xFFFFFFFFu, "items"));
    for (const Content::Item& item : content.items)
        Item(item, out);
}

// Every item starts with the same fields, and its first two colours are packed into one byte. The
// kind then adds its own fields: a button adds a second colour byte, two pictures, a label, a
// function and a list.
void CDeviceBinaryEncoder::Item(const Content::Item& item, CByteSink& out) {
    out.U8(static_cast<std::uint8_t>(item.kind));
    out.I16(item.x);
    out.I16(item.y);
    out.I16(item.width);
    out.I16(item.height);
    out.I16(item.font);
    out.U8(item.transparent);
    out.I32(item.gid);
    out.U8(item.type);
    out.U8(Nibbles(item.colours[0], item.colours[1]));
    switch (item.kind) {
    case Content::ItemKind::Button:
        out.U8(Nibbles(item.colours[2], item.colours[3]));
        out.U16(item.bitmaps[0]);
        out.U16(item.bitmaps[1]);
        out.U16(item.label);
        out.I32(item.function);
        out.U32(item.list);
        break;
    case Content::ItemKind::Panel:
        out.U16(item.bitmaps[0]);
        out.U16(item.label);
        break;
    // Bit s of the mask is set when state s has a picture, and only those pictures follow, in
    // state order. For example, pictures for states 0 and 2 give mask 0x05 followed by two u16
    // values.
    case Content::ItemKind::StatusField: {
        std::uint8_t mask = 0;
        for (int s = 0; s < Content::NrOfStatusStates; ++s) {
            if (item.bitmaps[s] != Content::NoBitmap)
                mask |= static_cast<std::uint8_t>(1u << s);
        }
        out.U8(mask);
        for (int s = 0; s < Content::NrOfStatusStates; ++s) {
            if (item.bitmaps[s] != Content::NoBitmap)
                out.U16(item.bitmaps[s]);
        }
        break;
    }
    }
}

// Each frame is a one-byte member count followed by one byte per member.
void CDeviceBinaryEncoder::Frames(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.frames.size(), 0xFFFFFFFFu, "frames"));
    for (const Content::Frame& frame : content.frames) {
        out.U8(static_cast<std::uint8_t>(
            CountOf(frame.members.size(), Format::MaxWidgetsPerPage, "frame members")));
        out.Bytes(frame.members);
    }
}

// Each key is a fixed 15 bytes: id, label, gid, function and list.
void CDeviceBinaryEncoder::Keys(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.keys.size(), 0xFFFFFFFFu, "keys"));
    for (const Content::Key& key : content.keys) {
        out.U8(key.keyId);
        out.U16(key.label);
        out.I32(key.gid);
        out.I32(key.function);
        out.U32(key.list);
    }
}

// The widget and frame counts of a page are single bytes. They tell how many of the next items and
// frames in their tables belong to this page.
void CDeviceBinaryEncoder::Pages(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.pages.size(), 0xFFFFFFFFu, "pages"));
    for (const Content::Page& page : content.pages) {
        out.U16(page.name);
        out.U8(page.hidden ? Format::FlagHidden : 0);
        out.U8(page.widgets);
        out.U8(page.frames);
    }
}

// The limit stops at 0xFFFE because 0xFFFF means "no module".
void CDeviceBinaryEncoder::Modules(const Content& content, CByteSink& out) {
    out.U32(CountOf(content.modules.size(), Format::MaxModules, "modules"));
    for (const Content::Module& module : content.modules) {
        out.U8(static_cast<std::uint8_t>(module.role));
        out.U8(module.hidden ? Format::FlagHidden : 0);
        out.U16(module.name);
        out.I16(module.x);
        out.I16(module.y);
        out.I16(module.width);
        out.I16(module.height);
        out.I32(module.channel);
        out.I32(module.extender);
        out.I32(module.function);
        out.U32(module.list);
        out.U16(module.pages);
        out.U8(module.keys);
    }
}

// The three switches share one byte: readOnly with advancedMode gives 0x01 | 0x04 = 0x05.
void CDeviceBinaryEncoder::Settings(const Content& content, CByteSink& out) {
    const Content::Settings& settings = content.settings;
    std::uint8_t flags = 0;
    if (settings.readOnly)
        flags |= Format::SettingReadOnly;
    if (settings.modified)
        flags |= Format::SettingModified;
    if (settings.advancedMode)
        flags |= Format::SettingAdvancedMode;
    out.U8(flags);
    out.U16(settings.comments);
}

// Six u16 values with no count, always in this fixed order.
void CDeviceBinaryEncoder::Roots(const Content& content, CByteSink& out) {
    const Content::Roots& roots = content.roots;
    out.U16(roots.oem);
    out.U16(roots.product);
    out.U16(roots.system);
    out.U16(roots.home);
    out.U16(roots.device);
    out.U16(roots.templates);
}
