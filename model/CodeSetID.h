#pragma once

#include <cstdint>

// The code set of the IR code database; 14 is the database's fixed first code set.
class CCodeSetID {
public:
    CCodeSetID() = default;
    explicit CCodeSetID(std::int32_t value) : m_value(value) {}

    std::int32_t GetCodeSetId() const { return m_value; }
    void SetCodeSetId(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_value = 14;
};
