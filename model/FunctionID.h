#pragma once

#include <cstdint>

// A function of the IR code database; -1 means not set.
class CFunctionID {
public:
    CFunctionID() = default;
    explicit CFunctionID(std::int32_t value) : m_value(value) {}

    std::int32_t GetFunctionId() const { return m_value; }
    void SetFunctionId(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_value = -1;
};
