#pragma once

#include <string>

class CPrompt;
struct CProductRecord;

// The checks run on a configuration file before a document is made for it: its type header
// (a read-only file whose header cannot be read loses its read-only attribute and is read
// again), the product type and the format version, with the messages the user sees.
class COpenCheck {
public:
    enum class Result { Open, Refused };

    COpenCheck(CPrompt& prompt, const CProductRecord& product)
        : m_prompt(prompt), m_product(product) {}

    // bDetailedPathText chooses the long text for an unreadable file.
    Result Check(const std::string& path, bool bDetailedPathText = false);

    // Whether the file was saved in advanced mode (CZcfFileMode). A read-only file is made
    // writable for the time of the reading and read-only again afterwards.
    static bool WasSavedInAdvancedMode(const std::string& path);

    // "name: why it cannot be opened." for a file whose type header could not be read (the
    // header as read, maybe empty).
    static std::string NamedReason(const std::string& path, const std::string& header);

private:
    static std::string UnreadableReason(const std::string& path, const std::string& header);

    std::string ReadHeader(const std::string& path) const;

    CPrompt& m_prompt;
    const CProductRecord& m_product;
};
