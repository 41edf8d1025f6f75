#include "PointerIndex.h"

#include <cstdint>

void CPointerIndex::Reset(std::size_t count) {
    // At most half full, so that probes stay short.
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    m_slots.assign(size, {nullptr, None});
    m_mask = size - 1;
    m_size = 0;
}

void CPointerIndex::Grow() {
    std::vector<std::pair<const void*, std::size_t>> entries;
    entries.reserve(m_size);
    for (const auto& slot : m_slots) {
        if (slot.first)
            entries.push_back(slot);
    }
    Reset(m_slots.size());
    for (const auto& [object, value] : entries)
        Add(object, value);
}

std::size_t CPointerIndex::Slot(const void* object) const {
    // Addresses of objects are aligned, so their low bits say little: the product with an odd
    // constant of the golden ratio spreads every bit into the high ones, which are taken.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & m_mask;
}

void CPointerIndex::Add(const void* object, std::size_t value) {
    if (!object)
        return;
    if (2 * (m_size + 1) > m_slots.size())
        Grow();
    for (std::size_t slot = Slot(object);; slot = (slot + 1) & m_mask) {
        auto& [key, stored] = m_slots[slot];
        if (key == object)
            return;
        if (!key) {
            key = object;
            stored = value;
            ++m_size;
            return;
        }
    }
}

std::size_t CPointerIndex::Find(const void* object) const {
    if (!object || m_slots.empty())
        return None;
    for (std::size_t slot = Slot(object);; slot = (slot + 1) & m_mask) {
        const auto& [key, stored] = m_slots[slot];
        if (key == object)
            return stored;
        if (!key)
            return None;
    }
}
