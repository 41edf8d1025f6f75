#include "TextBuffer.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// Appends of every kind across many growths keep the text whole and in order; an element
// taken back leaves what stood before it.
TEST(TextBuffer, GrowsWithoutLosingText) {
    CTextBuffer buffer;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        const std::string number = std::to_string(i);
        buffer += "<Item id=\"";
        buffer += number;
        buffer += '"';
        buffer += "";
        buffer += "/>\n";
        expected += "<Item id=\"" + number + "\"/>\n";
    }
    EXPECT_EQ(buffer.View(), expected);
    const std::size_t mark = buffer.Size();
    buffer += "<ACTION id=\"1\">\n";
    buffer.Truncate(mark);
    EXPECT_EQ(buffer.View(), expected);
}

// A buffer handed on is empty afterwards and takes text again; clearing keeps it usable.
TEST(TextBuffer, AMovedFromBufferIsEmptyAndUsable) {
    CTextBuffer first;
    first += "section";
    CTextBuffer second(std::move(first));
    EXPECT_EQ(second.View(), "section");
    EXPECT_EQ(first.Size(), 0u);
    first += "again";
    EXPECT_EQ(first.View(), "again");
    first = std::move(second);
    EXPECT_EQ(first.View(), "section");
    second += "third";
    EXPECT_EQ(second.View(), "third");
    first.Clear();
    first += "x";
    EXPECT_EQ(first.View(), "x");
}

} // namespace
