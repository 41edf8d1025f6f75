#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the reader finds the files of a configuration: its document and the bitmap files the
// document names. Names are found by the rule of CZcfName, and a name that could lead out of
// the configuration's files is refused.
class CZcfSource {
public:
    virtual ~CZcfSource() = default;

    // How messages name the document.
    virtual std::string DocumentName() const = 0;
    // The document's text, read again on every call (the reader parses it in place and quotes
    // a line of the original with an error); false when there is none.
    virtual bool ReadDocument(std::string& text) = 0;
    // The bytes of the bitmap file a BITMAP element names; nothing when the name is refused or
    // names no file. The bytes stay valid until the next call.
    virtual std::optional<std::string_view> ReadBitmap(const std::string& fileName) = 0;
};
