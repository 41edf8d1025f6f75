#pragma once

#include <cstdint>

// The radio channel a device is sent on; -1 means not set.
class CChannelID {
public:
    CChannelID() = default;
    explicit CChannelID(std::int32_t value) : m_value(value) {}

    std::int32_t GetChannelID() const { return m_value; }
    void SetChannelID(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_value = -1;
};
