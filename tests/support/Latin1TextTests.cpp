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

TEST(Latin1Text, EveryByteIsOneCharacterBothWays) {
    const std::string bytes = EveryByte();
    const QString text = CLatin1Text::ToString(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(CLatin1Text::FromString(text), bytes);

    const std::string utf8 = CLatin1Text::ToUtf8(bytes);
    EXPECT_EQ(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), text);
    EXPECT_EQ(CLatin1Text::FromUtf8(utf8), bytes);
    EXPECT_EQ(CLatin1Text::ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
}

TEST(Latin1Text, RefusesWhatLatin1CannotHold) {
    struct Case {
        QString text;
        qsizetype at;
        QString described;
    };
    const Case cases[] = {
        {QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), 5,
         QString::fromUtf8("'\xE2\x82\xAC' (U+20AC)")},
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
