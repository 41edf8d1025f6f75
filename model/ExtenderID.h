#pragma once

#include <cstdint>

// The radio extender a device is sent through; -1 means not set.
class CExtenderID {
public:
    CExtenderID() = default;
    explicit CExtenderID(std::int32_t value) : m_value(value) {}

    std::int32_t GetExtenderID() const { return m_value; }
    void SetExtenderID(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_value = -1;
};
