#include "Latin1Text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string EveryByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// Every byte is one character and comes back from it; the codes 0x80 to 0x9F that the
// remote draws as glyphs of its own are shown as those glyphs, everywhere a text is shown.
TEST(Latin1Text, EveryByteIsOneCharacterBothWays) {
    const std::string bytes = EveryByte();
    const QString text = CLatin1Text::ToString(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(text[0x80], QChar(u'\u20AC'));
    EXPECT_EQ(text[0x99], QChar(u'\u2122'));
    EXPECT_EQ(text[0x81], QChar(0x81)); // a code the remote leaves blank stays itself
    EXPECT_EQ(CLatin1Text::FromString(text), bytes);
    // The bare control character of a glyph code is that code too.
    EXPECT_EQ(CLatin1Text::FromString(QString(QChar(0x80))), "\x80");
    EXPECT_EQ(CLatin1Text::FromString(QString::fromUtf8("5 \u20AC")), "5 \x80");

    // Files keep the bytes as they are.
    const std::string utf8 = CLatin1Text::ToUtf8(bytes);
    EXPECT_EQ(CLatin1Text::FromUtf8(utf8), bytes);
    EXPECT_EQ(CLatin1Text::ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
}

// What typing gives: the characters the remote can hold, the others left out, and the first
// one left out named for the user.
TEST(Latin1Text, KeepsWhatTheRemoteCanHold) {
    const struct {
        QString typed;
        std::string kept;
        QString refused;
    } cases[] = {
        {QString::fromUtf8("\u00FCmlaut"), "\xFCmlaut", ""},
        {QString::fromUtf8("a\u263Ab\u263Ac"), "abc", QString::fromUtf8("'\u263A' (U+263A)")},
        {QString::fromUtf8("\xF0\x9F\x98\x80 \u20AC"), " \x80",
         QString::fromUtf8("'\xF0\x9F\x98\x80' (U+1F600)")},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString refused = "unset";
        EXPECT_EQ(CLatin1Text::Keep(c.typed, &refused), c.kept);
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(Latin1Text, RefusesWhatLatin1CannotHold) {
    struct Case {
        QString text;
        qsizetype at;
        QString described;
    };
    const Case cases[] = {
        {QString::fromUtf8("Caf\xC3\xA9 \xE2\x98\xBA"), 5,
         QString::fromUtf8("'\xE2\x98\xBA' (U+263A)")},
        {QString::fromUtf8("\xC5\x81\xC3\xB3"), 0, QString::fromUtf8("'\xC5\x81' (U+0141)")},
        // A character beyond the 16-bit plane is described whole, not by its halves.
        {QString::fromUtf8("ok \xF0\x9F\x98\x80"), 3,
         QString::fromUtf8("'\xF0\x9F\x98\x80' (U+1F600)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        qsizetype at = -2;
        EXPECT_FALSE(CLatin1Text::FromString(c.text, &at));
        EXPECT_EQ(at, c.at);
        EXPECT_EQ(CLatin1Text::Describe(c.text, at), c.described);
    }
    qsizetype at = -2;
    EXPECT_EQ(CLatin1Text::FromString("plain", &at), "plain");
    EXPECT_EQ(at, -1);

    // Bytes that are not UTF-8, or UTF-8 of a character above U+00FF.
    for (const char* utf8 : {"Caf\xE9", "\xC3", "\xC3(", "\xE2\x82\xAC", "\xC4\x80", "\xC0\xA9"})
        EXPECT_FALSE(CLatin1Text::FromUtf8(utf8)) << utf8;
}

} // namespace
