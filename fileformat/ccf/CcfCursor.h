#pragma once

#include "ByteCursor.h"

// The byte cursor of the CCF reader: reading past a span's end throws CCcfError naming the
// span ("chunk ITEM: cut short at byte 40").
class CCcfCursor : public CByteCursor {
public:
    CCcfCursor(const std::uint8_t* data, std::size_t size, std::string name)
        : CByteCursor(data, size, std::move(name), &Throw) {}

private:
    [[noreturn]] static void Throw(const std::string& message);
};
