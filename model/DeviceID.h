#pragma once

#include <cstdint>

// The device type of the IR code database; 2 is the database's fixed first device type.
class CDeviceID {
public:
    CDeviceID() = default;
    explicit CDeviceID(std::int32_t value) : m_value(value) {}

    std::int32_t GetDeviceId() const { return m_value; }
    void SetDeviceId(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_value = 2;
};
