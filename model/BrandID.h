#pragma once

#include <cstdint>

// The brand of the IR code database; 3 is the database's fixed first brand.
class CBrandID {
public:
    CBrandID() = default;
    explicit CBrandID(std::int32_t value) : m_value(value) {}

    std::int32_t GetBrandId() const { return m_value; }
    void SetBrandId(std::int32_t value) { m_value = value; }
    bool operator==(const CBrandID& other) const { return m_value == other.m_value; }

private:
    std::int32_t m_value = 3;
};
