/*
 * Feeds the device binary reader deliberately broken files and checks that each one is refused
 * with the expected reason. The fixture builds one small generated configuration, encodes it into
 * good bytes, and decodes those bytes into a content model. Each case copies either the bytes or
 * the model and breaks the copy. Byte-level cases patch the file and usually reseal its length and
 * CRC, so that the damage behind them is what the reader must find. Record-level cases edit the
 * model and re-encode it, which gives a well-framed file whose records disagree. Refusal runs the
 * reader and also checks that a refused file leaves no folders behind.
 */
#include "AppContext.h"
#include "ConfigurationGenerator.h"
#include "DeviceBinaryContent.h"
#include "DeviceBinaryDecoder.h"
#include "DeviceBinaryEncoder.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using Content = CDeviceBinaryContent;
using Bytes = std::vector<std::uint8_t>;

// Reads four bytes at the offset as a little-endian value, lowest byte first, the byte order these
// tests give every field of the format; at + 3 must lie inside the vector.
std::uint32_t U32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Overwrites four existing bytes, lowest first. It never grows the vector, so callers size it
// beforehand.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Makes a damaged file look intact from outside: its length field and CRC-32 fit again, so
// the damage inside is what gets found.
void Reseal(Bytes& bytes) {
    // The length field at offset 8 counts the whole file, CRC included.
    PutU32(bytes, 8, static_cast<std::uint32_t>(bytes.size()));
    // The CRC covers every byte before the last four and is stored in them. The vector must hold
    // at least 12 bytes, or the length write above runs past its end.
    PutU32(
        bytes, bytes.size() - 4,
        static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size() - 4))));
}

// The offset of a section's bytes, found through the directory.
std::size_t SectionAt(const Bytes& bytes, const char* tag) {
    // The directory starts at offset 12 with eleven 12-byte entries: a 4-byte tag, then the
    // section's offset and its length. Only the first entry with a matching tag counts.
    for (std::size_t s = 0; s < 11; ++s) {
        if (std::equal(tag, tag + 4, bytes.begin() + 12 + 12 * static_cast<std::ptrdiff_t>(s)))
            return U32(bytes, 16 + 12 * s);
    }
    // Answering 0 after recording the failure lets the case run on, with its damage landing on the
    // header's magic instead of out of range.
    ADD_FAILURE() << "no section " << tag;
    return 0;
}

// A small configuration with every kind of record: its binary, and that binary's content.
class DeviceBinaryDamage : public testing::Test {
protected:
    // Three devices of two pages, each page with two buttons, make the sample. Its bytes and
    // decoded content stay fixed for the whole test and are only ever copied.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CDocVorn document(app);
        CConfigurationGenerator::Options options;
        options.bitmapFolder = dir.path().toStdString();
        options.devices = 3;
        options.pagesPerDevice = 2;
        options.buttonsPerPage = 2;
        CConfigurationGenerator::Fill(document, options);
        CDeviceBinaryWriter writer;
        // ASSERT stops here, since every case would otherwise work on empty bytes.
        ASSERT_TRUE(writer.Encode(document, false, good));
        // Decoded by the lower-level decoder rather than the reader, so cases get a raw record
        // model that they can break freely.
        content = CDeviceBinaryDecoder::Decode(good.data(), good.size());
    }

    // Reads the bytes; answers the refusal, or "accepted". A refused file leaves the document
    // without folders.
    std::string Refusal(const Bytes& bytes) {
        CDocVorn document(app);
        CDeviceBinaryReader reader;
        if (reader.Decode(bytes.data(), bytes.size(), document))
            return "accepted";
        // A refusal must not leave a half-built document: whatever was read before the damage was
        // found has to be gone.
        EXPECT_EQ(document.GetNrOfFolders(), 0);
        return reader.GetError();
    }

    // The index of the first item of a kind, or of the first button of a page with a panel.
    std::size_t FirstItem(Content::ItemKind kind) const {
        for (std::size_t i = 0; i < content.items.size(); ++i) {
            if (content.items[i].kind == kind)
                return i;
        }
        // As in SectionAt, index 0 is answered after the failure, so callers do not index past a
        // table.
        ADD_FAILURE() << "no item of that kind";
        return 0;
    }
    std::size_t FirstAction(Content::ActionKind kind) const {
        for (std::size_t a = 0; a < content.actions.size(); ++a) {
            if (content.actions[a].kind == kind)
                return a;
        }
        ADD_FAILURE() << "no action of that kind";
        return 0;
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    // prompt and io are declared before app, so they are built before app refers to them; moving
    // app above them would hand it unconstructed objects.
    CAppContext app{prompt, nullptr, io};
    Bytes good;
    Content content;
};

} // namespace

// Guards the other tests: if the sample lacked a kind of record, the cases that look one up would
// fail for that reason rather than for their damage.
TEST_F(DeviceBinaryDamage, TheSampleIsAcceptedAndHasEveryKindOfRecord) {
    EXPECT_EQ(Refusal(good), "accepted");
    EXPECT_FALSE(content.bitmaps.empty());
    EXPECT_FALSE(content.frames.empty());
    EXPECT_FALSE(content.keys.empty());
    for (auto kind :
         {Content::ItemKind::Button, Content::ItemKind::Panel, Content::ItemKind::StatusField})
        FirstItem(kind);
    // Tries every action kind value from 0 through Delay; FirstAction reports any that the sample
    // does not use.
    for (int kind = 0; kind <= static_cast<int>(Content::ActionKind::Delay); ++kind)
        FirstAction(static_cast<Content::ActionKind>(kind));
    // Encoding what was decoded gives the same bytes.
    EXPECT_EQ(CDeviceBinaryEncoder::Encode(content), good);
}

// These bytes are not resealed, so the expected reasons also fix the order of the checks. A
// changed magic or version byte breaks the CRC as well, yet the reason must name the magic or the
// version. An appended byte must be caught by the length field before the CRC is looked at.
TEST_F(DeviceBinaryDamage, DamagedFramesAreRefused) {
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    } cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }, "too short"},
        {"flipped CRC", [](Bytes& b) { b.back() ^= 0x01; }, "CRC-32"},
        {"flipped byte inside", [](Bytes& b) { b[b.size() / 2] ^= 0x80; }, "CRC-32"},
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }, "not a device binary"},
        {"major version 2", [](Bytes& b) { b[4] = 2; }, "version 2.0 is not supported"},
        {"a byte appended", [](Bytes& b) { b.push_back(0); }, "header says"},
    };
    for (const auto& test : cases) {
        Bytes bytes = good;
        test.damage(bytes);
        const std::string refusal = Refusal(bytes);
        EXPECT_NE(refusal.find(test.reason), std::string::npos) << test.name << ": " << refusal;
    }
}

// Cut at the header, the directory and every section boundary: refused as cut short, and
// with length and CRC made to fit, refused for the sections that no longer fit.
TEST_F(DeviceBinaryDamage, TruncatedFilesAreRefused) {
    // Cut points: inside the magic, just after the 12-byte header, after five of the eleven
    // directory entries, at each section's start, just before the CRC, and one byte into the CRC's
    // last byte.
    std::vector<std::size_t> cuts = {4, 12, 12 + 5 * 12};
    for (std::size_t s = 0; s < 11; ++s)
        cuts.push_back(U32(good, 16 + 12 * s));
    cuts.push_back(good.size() - 4);
    cuts.push_back(good.size() - 1);
    for (std::size_t cut : cuts) {
        Bytes bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        // Left as cut, every file must be refused; which reason is given is not checked here.
        EXPECT_NE(Refusal(bytes), "accepted") << "cut at " << cut;
        // Cut before the CRC, the file is whole again once resealed.
        if (cut < 16 || cut == good.size() - 4)
            continue;
        // Four zero bytes are added after the kept bytes, and Reseal writes the length and CRC
        // into them. Only the directory and sections can then be at fault. For the cut inside the
        // CRC, the old CRC's first three bytes stay behind as bytes after the last section. Cuts
        // below 16 were skipped: a cut at 4 grows only to 8 bytes, too few to hold the length
        // field.
        bytes.resize(cut + 4);
        Reseal(bytes);
        const std::string refusal = Refusal(bytes);
        // Whatever no longer fits, the reason must name a section.
        EXPECT_NE(refusal.find("section"), std::string::npos)
            << "cut at " << cut << ": " << refusal;
    }
}

// Damage behind an intact length and CRC: the layout itself must hold.
TEST_F(DeviceBinaryDamage, DamagedLayoutIsRefused) {
    // Directory entry s lies at 12 + 12 s, with its offset at 16 + 12 s and its length at 20 + 12
    // s. Each section patched here begins with a 4-byte record count, and the first record follows
    // at + 4.
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    } cases[] = {
        {"section offset moved", [](Bytes& b) { PutU32(b, 16 + 12 * 3, U32(b, 16 + 12 * 3) + 1); },
         "section LIST lies at"},
        {"section length grown", [](Bytes& b) { PutU32(b, 20, U32(b, 20) + 1); },
         "section BMPS lies at"},
        {"section length past the end", [](Bytes& b) { PutU32(b, 20 + 12 * 10, 0xFFFFFFF0u); },
         "section ROOT lies at"},
        {"offset far outside", [](Bytes& b) { PutU32(b, 16, 0x7FFFFFFFu); }, "lies at"},
        {"section missing", [](Bytes& b) { b[12 + 12 * 2] = 'X'; }, "section ACTS is missing"},
        {"section twice", [](Bytes& b) { std::copy_n(b.begin() + 12, 4, b.begin() + 24); },
         "section STRS appears twice"},
        {"65535 sections", [](Bytes& b) { b[6] = b[7] = 0xFF; }, "65535 sections"},
        {"absurd string count", [](Bytes& b) { PutU32(b, SectionAt(b, "STRS"), 0xFFFFFFFFu); },
         "4294967295 strings"},
        {"absurd picture count", [](Bytes& b) { PutU32(b, SectionAt(b, "BMPS"), 60000); },
         "cannot fit"},
        {"absurd action count", [](Bytes& b) { PutU32(b, SectionAt(b, "ACTS"), 0x10000000u); },
         "cannot fit"},
        {"absurd item count", [](Bytes& b) { PutU32(b, SectionAt(b, "ITEM"), 0x10000000u); },
         "cannot fit"},
        {"absurd module count", [](Bytes& b) { PutU32(b, SectionAt(b, "MODS"), 70000); },
         "at most 65534"},
        {"one record fewer",
         [](Bytes& b) { PutU32(b, SectionAt(b, "KEYS"), U32(b, SectionAt(b, "KEYS")) - 1); },
         "unexpected bytes"},
        {"one record more",
         [](Bytes& b) { PutU32(b, SectionAt(b, "PAGE"), U32(b, SectionAt(b, "PAGE")) + 1); },
         "section PAGE"},
        {"unknown action kind", [](Bytes& b) { b[SectionAt(b, "ACTS") + 4] = 9; },
         "unknown action kind 9"},
        {"unknown item kind", [](Bytes& b) { b[SectionAt(b, "ITEM") + 4] = 3; },
         "unknown item kind 3"},
        {"unknown settings flag", [](Bytes& b) { b[SectionAt(b, "SETS")] |= 0x80; },
         "unknown settings flags"},
        {"unknown module role", [](Bytes& b) { b[SectionAt(b, "MODS") + 4] = 4; },
         "unknown module role"},
        {"picture stream damaged", [](Bytes& b) { b[SectionAt(b, "BMPS") + 4 + 8 + 2] ^= 0xFF; },
         "do not unpack"},
        {"picture of width 0",
         [](Bytes& b) { b[SectionAt(b, "BMPS") + 4] = b[SectionAt(b, "BMPS") + 5] = 0; }, "0 x"},
    };
    // Sections follow one another without gaps, so damage often surfaces at the next section.
    // Growing the first entry's length by one makes BMPS no longer lie where STRS now ends.
    // Setting bytes 6 and 7 to 0xFF makes the section count 65535. One KEYS record fewer leaves
    // bytes unread, and one PAGE record more runs past that section's end.
    for (const auto& test : cases) {
        Bytes bytes = good;
        test.damage(bytes);
        // Resealing after the damage means length and CRC agree again, so neither can be the
        // reason given.
        Reseal(bytes);
        const std::string refusal = Refusal(bytes);
        EXPECT_NE(refusal.find(test.reason), std::string::npos) << test.name << ": " << refusal;
    }
}

// Records that do not fit together, written as a well-formed file.
TEST_F(DeviceBinaryDamage, RecordsThatDoNotFitTogetherAreRefused) {
    using Kind = Content::ActionKind;
    // Looked up when a case's damage runs. Each answers an index into the copy's tables, which
    // keep the sample's order.
    const auto button = [this] { return FirstItem(Content::ItemKind::Button); };
    const auto panel = [this] { return FirstItem(Content::ItemKind::Panel); };
    const auto action = [this](Kind kind) { return FirstAction(kind); };
    const struct {
        const char* name;
        std::function<void(Content&)> damage;
        const char* reason;
    } cases[] = {
        {"string 0 not empty", [](Content& c) { c.strings[0] = "x"; }, "string 0 is not empty"},
        {"name past the strings",
         [](Content& c) { c.pages[0].name = static_cast<std::uint16_t>(c.strings.size()); },
         "names string"},
        {"picture past the table",
         [&](Content& c) {
             // One past the last picture, since the table's indexes run from 0 to size - 1.
             c.items[button()].bitmaps[0] = static_cast<std::uint16_t>(c.bitmaps.size());
         },
         "names picture"},
        {"action list with two owners",
         [&](Content& c) { c.items[button()].list = c.modules[2].list; }, "has two owners"},
        {"action list past the table",
         [&](Content& c) { c.items[button()].list = static_cast<std::uint32_t>(c.lists.size()); },
         "does not exist"},
        {"lists and actions disagree", [](Content& c) { c.lists.back() -= 1; },
         "the action lists hold"},
        {"251 actions in a list",
         [](Content& c) {
             // The last list is declared to hold 251 actions, and 250 empty actions are appended
             // so the action table grows along with it.
             c.lists.back() = 251;
             c.actions.resize(c.actions.size() + 250, Content::Action{});
         },
         "at most 250"},
        {"modules and pages disagree", [](Content& c) { c.modules.back().pages += 1; },
         "the modules hold"},
        {"pages and items disagree", [](Content& c) { c.pages.back().widgets -= 1; },
         "the pages hold"},
        {"home before System", [](Content& c) { std::swap(c.modules[0], c.modules[1]); },
         "out of role order"},
        {"two Home modules", [](Content& c) { c.modules[2].role = Content::Role::Home; },
         "more than one System or Home"},
        {"roots disagree", [](Content& c) { c.roots.device = 3; }, "the roots do not name"},
        {"another product", [](Content& c) { c.strings[c.roots.product] = "QM140"; },
         "made for \"QM140\""},
        {"key the remote does not let program", [](Content& c) { c.keys[0].keyId = 1; },
         "does not let program"},
        {"key programmed twice", [](Content& c) { c.keys[1].keyId = c.keys[0].keyId; }, "twice"},
        {"frame without members", [](Content& c) { c.frames[0].members.clear(); },
         "has no members"},
        {"frame member off the page", [](Content& c) { c.frames[0].members[0] = 200; },
         "which the page does not have"},
        {"widget in a frame twice",
         [](Content& c) { c.frames[0].members.push_back(c.frames[0].members[0]); },
         "in another frame"},
        {"jump past the module's pages",
         [&](Content& c) { c.actions[action(Kind::Jump)].page = 100; }, "names page 100"},
        {"link to a panel",
         [&](Content& c) {
             // Items are stored page after page, each page owning the next `widgets` items, so
             // walking those counts finds the panel's page and its index there. With pages of 3
             // and 4 widgets and the panel at item 5, the walk stops on page 1 with first = 3,
             // giving widget 2.
             const std::size_t target = panel();
             std::size_t page = 0, first = 0;
             while (first + c.pages[page].widgets <= target)
                 first += c.pages[page++].widgets;
             // Modules own consecutive pages in the same way; the link names its page relative to
             // its module's first page.
             std::size_t module = 0, firstPage = 0;
             while (firstPage + c.modules[module].pages <= page)
                 firstPage += c.modules[module++].pages;
             // The first ButtonLink is aimed at a real widget, so only the widget's kind is wrong.
             Content::Action& link = c.actions[action(Kind::ButtonLink)];
             link.module = static_cast<std::uint16_t>(module);
             link.page = static_cast<std::uint16_t>(page - firstPage);
             link.widget = static_cast<std::uint8_t>(target - first);
         },
         "is not a button"},
        {"link to a module that does not exist",
         [&](Content& c) { c.actions[action(Kind::DeviceLink)].module = 900; }, "names module 900"},
        {"link to a key the remote does not have",
         [&](Content& c) { c.actions[action(Kind::KeyLink)].keyId = 99; }, "key 99"},
        {"delay beyond 32 seconds",
         [&](Content& c) { c.actions[action(Kind::Delay)].milliseconds = 32001; },
         "a delay of 32001 ms"},
        {"transparent colour 16", [&](Content& c) { c.items[button()].transparent = 16; },
         "transparent colour 16"},
        {"font size -2", [&](Content& c) { c.items[button()].font = -2; }, "font size -2"},
        {"button type 99", [&](Content& c) { c.items[button()].type = 99; }, "button type 99"},
        {"panel type 3", [&](Content& c) { c.items[panel()].type = 3; }, "panel type 3"},
        {"status field kind 8",
         [&](Content& c) { c.items[FirstItem(Content::ItemKind::StatusField)].type = 8; },
         "status field kind 8"},
        {"pixels past a picture's width",
         [](Content& c) {
             // Pixels take half a byte each, as the 4096-wide pictures below with 2048 bytes a row
             // show. Width 3 needs two bytes a row, half of the second lying past the width. Every
             // byte being 0x01, the expected reason is the set bits in that unused half.
             c.bitmaps[0].width = 3;
             c.bitmaps[0].pixels.assign(2 * c.bitmaps[0].height, 0x01);
         },
         "past its width"},
        {"pictures beyond 64 MiB",
         [](Content& c) {
             // At half a byte per pixel, each 4096 x 4096 picture is 8 MiB, and nine of them make
             // 72 MiB, over the 64 MiB limit.
             Content::Bitmap big;
             big.width = big.height = 4096;
             big.pixels.assign(2048 * 4096, 0);
             c.bitmaps.assign(9, big);
         },
         "more than"},
    };
    // The damaged copy is encoded as it stands, so the file is well framed and the refusal has to
    // come from the reader's checks across records.
    for (const auto& test : cases) {
        Content damaged = content;
        test.damage(damaged);
        const std::string refusal = Refusal(CDeviceBinaryEncoder::Encode(damaged));
        EXPECT_NE(refusal.find(test.reason), std::string::npos) << test.name << ": " << refusal;
    }
}

// The pixel budget is judged from the sizes the pictures declare, before any of them is
// unpacked: a small file naming eight 4096 x 4096 pictures is refused at once. Their streams
// here unpack to one byte each, so a decoder that unpacked a picture before adding up the
// sizes would refuse with another reason.
TEST_F(DeviceBinaryDamage, ThePixelBudgetIsCheckedBeforeAnyPictureIsUnpacked) {
    // Eight such pictures declare 8 x 8388608 = 67108864 bytes. Inserted ahead of the sample's own
    // pictures, they push the total past that figure.
    Content::Bitmap big;
    big.width = big.height = 4096;
    big.pixels.assign(1, 0);
    Content huge = content;
    huge.bitmaps.insert(huge.bitmaps.begin(), 8, big);
    const Bytes bytes = CDeviceBinaryEncoder::Encode(huge);
    // Keeps the file small, so the refusal cannot rest on the file's own size.
    EXPECT_LT(bytes.size(), 66u * 1024);
    const std::string refusal = Refusal(bytes);
    EXPECT_NE(refusal.find("the pictures hold more than 67108864 bytes of pixels"),
              std::string::npos)
        << refusal;
}

// A later minor version may add sections: they are skipped.
TEST_F(DeviceBinaryDamage, SectionsOfALaterMinorVersionAreSkipped) {
    // The CRC is dropped so bytes can be inserted and appended; Reseal restores it at the end.
    Bytes bytes(good.begin(), good.end() - 4);
    // One more directory entry, for four bytes at the end.
    const std::uint8_t entry[12] = {'N', 'E', 'X', 'T'};
    // The new entry goes after the eleven existing ones, at offset 144. This pushes every section
    // 12 bytes later, so each old offset is raised by 12.
    bytes.insert(bytes.begin() + 12 + 11 * 12, entry, entry + 12);
    for (std::size_t s = 0; s < 11; ++s)
        PutU32(bytes, 16 + 12 * s, U32(bytes, 16 + 12 * s) + 12);
    // Taken before the payload is appended, the current size is exactly where the four new bytes
    // will start.
    PutU32(bytes, 16 + 12 * 11, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 20 + 12 * 11, 4);
    // Four payload bytes, then four bytes for the CRC that Reseal fills in.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 0, 0, 0, 0});
    // Minor version 1 and 12 sections; the count's high byte at offset 7 is already 0.
    bytes[5] = 1;
    bytes[6] = 12;
    Reseal(bytes);
    EXPECT_EQ(Refusal(bytes), "accepted");
}
