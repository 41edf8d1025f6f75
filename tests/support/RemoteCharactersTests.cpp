#include "RemoteCharacters.h"

#include <gtest/gtest.h>

// Every byte a label can hold comes back from what the screen shows, so that a label shown in
// a field and taken back is the label it was.
TEST(RemoteCharacters, EveryByteComesBackFromItsShownCharacter) {
    std::string all;
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    const QString shown = CRemoteCharacters::ToDisplay(all);
    ASSERT_EQ(shown.size(), all.size());
    EXPECT_EQ(CRemoteCharacters::FromDisplay(shown), all);
    // The remote's own codes show their glyphs; codes it leaves blank stay as they are.
    EXPECT_EQ(shown[0x80 - 1], QChar(u'\u20AC'));
    EXPECT_EQ(shown[0x99 - 1], QChar(u'\u2122'));
    EXPECT_EQ(shown[0x81 - 1], QChar(u'\u0081'));
    EXPECT_EQ(shown[0xE9 - 1], QChar(u'\u00E9'));
}

TEST(RemoteCharacters, ACharacterTheRemoteCannotShowHasNoByte) {
    EXPECT_EQ(CRemoteCharacters::FromDisplay(U'\u03A9'), std::nullopt);
    EXPECT_EQ(CRemoteCharacters::FromDisplay(QString::fromUtf8("Play \u2192")), std::nullopt);
    EXPECT_EQ(CRemoteCharacters::FromDisplay(QString::fromUtf8("5 \u20AC")), std::string("5 \x80"));
}
