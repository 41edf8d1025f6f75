#pragma once

#include "CcfContent.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Checks what the records of a CCF file say about each other: every index names an element
// of the right kind, the per-device and per-page limits, the roles, the items' place on the
// page and the IR code texts. Throws CCcfError at the first fault.
class CCcfValidator {
public:
    explicit CCcfValidator(const CCcfContent& content) : m_content(content) {}

    void Check() const;

private:
    void CheckDevices() const;
    void CheckPages() const;
    void CheckItems() const;
    void CheckItemGeometry(const CCcfContent::Item& item, const std::string& where) const;
    void CheckFrames() const;
    void CheckFrameMembers(const CCcfContent::Frame& frame, std::vector<bool>& framed,
                           const std::string& where) const;
    void CheckKeys() const;
    void CheckActionLists() const;
    void CheckActions(const CCcfContent::ActionList& actions, const std::string& where) const;
    void CheckAction(const CCcfContent::Action& action, const std::string& where) const;
    void CheckIcon(std::uint16_t icon, const std::string& where) const;
    static void CheckIndex(std::size_t index, std::size_t count, const char* what,
                           const std::string& where);

    const CCcfContent& m_content;
};
