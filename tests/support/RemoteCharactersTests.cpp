#include "RemoteCharacters.h"

#include <gtest/gtest.h>

// Every code the remote draws with a glyph of its own comes back from that glyph, and from
// its bare code, so that a text shown and taken back is the text it was.
TEST(RemoteCharacters, EveryGlyphComesBackAsItsCode) {
    int glyphs = 0;
    for (unsigned code = 0x7F; code <= 0x9F; ++code) {
        SCOPED_TRACE(code);
        const auto byte = static_cast<char>(code);
        EXPECT_EQ(CRemoteCharacters::FromDisplay(char32_t(code)), byte);
        if (const char16_t glyph =
                CRemoteCharacters::UpperControlGlyph(static_cast<unsigned char>(code))) {
            EXPECT_EQ(CRemoteCharacters::FromDisplay(char32_t(glyph)), byte);
            ++glyphs;
        }
    }
    EXPECT_EQ(glyphs, 14);
    EXPECT_EQ(CRemoteCharacters::UpperControlGlyph(0x80), u'\u20AC');
    EXPECT_EQ(CRemoteCharacters::UpperControlGlyph(0x81), 0);
}

TEST(RemoteCharacters, ACharacterTheRemoteCannotShowHasNoByte) {
    EXPECT_EQ(CRemoteCharacters::FromDisplay(U'\u03A9'), std::nullopt);
    EXPECT_EQ(CRemoteCharacters::FromDisplay(U'\u2192'), std::nullopt);
    EXPECT_EQ(CRemoteCharacters::FromDisplay(U'\u00E9'), '\xE9');
}
