#pragma once

#include "CcfContent.h"
#include "CcfText.h"

#include <cstdint>
#include <string>

class CCcfCursor;

// Reads the records of the CCF chunks into the content, checking every field's range as it
// goes. References between records are left to CCcfValidator: a record may name one that
// stands later in the file.
class CCcfRecordReader {
public:
    explicit CCcfRecordReader(CCcfContent& content) : m_content(content) {}

    // Reads the payload of the chunk with the tag; throws CCcfError when it is damaged.
    void ReadChunk(std::uint32_t tag, CCcfCursor& cursor);

private:
    void ReadInfo(CCcfCursor& cursor);
    void ReadIcons(CCcfCursor& cursor);
    void ReadDevices(CCcfCursor& cursor);
    void ReadPages(CCcfCursor& cursor);
    void ReadItems(CCcfCursor& cursor);
    void ReadFrames(CCcfCursor& cursor);
    void ReadKeys(CCcfCursor& cursor);

    static CCcfContent::Icon ReadIcon(CCcfCursor& cursor, const std::string& where);
    static CCcfContent::Device ReadDevice(CCcfCursor& cursor, const std::string& where);
    static CCcfContent::Item ReadItem(CCcfCursor& cursor, const std::string& where);
    static void ReadItemLook(CCcfCursor& cursor, CCcfContent::Item& item, const std::string& where);
    static void CheckLabelItem(const CCcfCursor& cursor, const CCcfContent::Item& item,
                               const std::string& where);
    static CCcfContent::ActionList ReadActions(CCcfCursor& cursor, const std::string& where);
    static CCcfContent::Action ReadAction(CCcfCursor& cursor, const std::string& where);
    static void ReadIrText(CCcfCursor& cursor, CCcfContent::Action& action,
                           const std::string& where);
    static void ReadBeep(CCcfCursor& cursor, CCcfContent::Action& action, const std::string& where);
    static std::string ReadText(CCcfCursor& cursor, CCcfText::LineFeeds lineFeeds,
                                const std::string& where);
    static std::uint8_t ReadLevel(CCcfCursor& cursor, const std::string& where);

    CCcfContent& m_content;
};
