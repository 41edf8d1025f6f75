#pragma once

#include "ZcfContext.h"

#include <memory>
#include <pugixml.hpp>

class CAction;
class CActionIRCode;
class CCode;

// Reads the ACTION elements of the Actions section. Each creates its action under its id;
// an action list takes it later. An alias keeps the ids it names in the state until the
// tree is complete. A second ACTION with an id already read is ignored.
class CZcfActionReader {
public:
    explicit CZcfActionReader(const CZcfContext& context) : m_context(context) {}

    void Read(const pugi::xml_node& action);

private:
    std::unique_ptr<CAction> Build(const pugi::xml_node& action) const;
    std::unique_ptr<CAction> BuildIRCode(const pugi::xml_node& ircode) const;
    void ReadIRCodeDetail(CActionIRCode& code, const pugi::xml_node& child) const;
    std::unique_ptr<CAction> BuildAlias(const pugi::xml_node& alias, std::int32_t type) const;
    static std::unique_ptr<CAction> BuildBeep(const pugi::xml_node& beep);
    static std::unique_ptr<CAction> BuildDelay(const pugi::xml_node& delay);
    // "count byte byte ...": at most `count` bytes, and only those the text holds; nothing
    // when the text holds more bytes than a code may.
    static std::optional<CCode> ParseCode(std::string_view text);

    const CZcfContext& m_context;
};
