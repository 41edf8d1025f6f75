#pragma once

#include <cstdint>
#include <vector>

// The raw bytes of an IR code.
class CCode {
public:
    int GetNrOfCodeElements() const { return static_cast<int>(m_elements.size()); }
    void AddCodeElement(std::uint8_t element) { m_elements.push_back(element); }
    // The byte at index, or 0 outside the list.
    std::uint8_t GetCodeElement(int index) const;
    void RemoveAllCodeElements();

    const std::vector<std::uint8_t>& GetElements() const { return m_elements; }
    bool operator==(const CCode&) const = default;

private:
    std::vector<std::uint8_t> m_elements;
};
