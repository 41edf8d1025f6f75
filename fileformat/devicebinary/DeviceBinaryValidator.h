#pragma once

#include "DeviceBinaryContent.h"
#include "DeviceBinaryLayout.h"

#include <cstdint>
#include <vector>

// Checks that the records of a device binary fit together, refusing with CDeviceBinaryError
// otherwise: the counts of modules, pages and lists add up to their tables; modules stand in
// role order (System, Home, devices, device templates) with at most one System and one Home
// module, as the roots say; every string, picture and action list a record names exists, and
// each action list has one owner; keys are programmable keys of the remote, each once per
// module; frames group widgets of their own page, each widget once; links and jumps name a
// module, page, button or key that exists; kinds, grey levels and fonts are in range; the
// file is made for this remote. Answers the layout the builder places records by.
class CDeviceBinaryValidator {
public:
    static CDeviceBinaryLayout Validate(const CDeviceBinaryContent& content);

private:
    explicit CDeviceBinaryValidator(const CDeviceBinaryContent& content) : m_content(content) {}

    void Layout();
    void Modules() const;
    void Roots() const;
    void Keys() const;
    void Pages() const;
    void Items() const;
    void Item(const CDeviceBinaryContent::Item& item) const;
    void Frames() const;
    void Actions() const;
    void Action(const CDeviceBinaryContent::Action& action) const;
    void ListOwners();

    void String(std::uint16_t index, const char* owner) const;
    void Bitmap(std::uint16_t index) const;
    void List(std::uint32_t index, std::vector<bool>& owned) const;
    // The module a link names, or a refusal.
    const CDeviceBinaryContent::Module& Module(std::uint16_t index) const;
    std::size_t ModuleIndex(const CDeviceBinaryContent::Module& module) const {
        return static_cast<std::size_t>(&module - m_content.modules.data());
    }

    const CDeviceBinaryContent& m_content;
    CDeviceBinaryLayout m_layout;
};
