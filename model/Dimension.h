#pragma once

#include <cstdint>

// The size of a folder or widget in pixels; -1 means unset. Height comes first in every
// constructor.
class CDimension {
public:
    CDimension() = default;
    CDimension(std::int32_t height, std::int32_t width) : m_height(height), m_width(width) {}

    std::int32_t GetHeight() const { return m_height; }
    void SetHeight(std::int32_t height) { m_height = height; }
    std::int32_t GetWidth() const { return m_width; }
    void SetWidth(std::int32_t width) { m_width = width; }

    bool operator==(const CDimension&) const = default;

private:
    std::int32_t m_height = -1;
    std::int32_t m_width = -1;
};
