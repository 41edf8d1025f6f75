#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

// The entries of one kind a read collects, by the ids the document gives them; the first entry
// of an id counts.
//
// The editor numbers each kind from 1, so the ids of a document are small and dense: most
// entries are found through a direct index, which a large document needs (hundreds of
// thousands of entries, where a node per entry in a hash map cost more than the reading
// itself). An id the index would have to grow too far for (negative, or far beyond the
// entries there are, as a damaged or hostile file may give) goes into a hash map instead, so
// the index never holds more than a few slots per entry. Entries stay where they are once
// added, and are visited in the order they were added.
template <typename T> class CZcfIdTable {
public:
    T* Find(std::int32_t id) {
        return const_cast<T*>(static_cast<const CZcfIdTable&>(*this).Find(id));
    }

    const T* Find(std::int32_t id) const {
        const std::uint32_t slot = Slot(id);
        return slot ? &m_entries[slot - 1] : nullptr;
    }

    // Answered from the index alone: every element read is first checked for an earlier one.
    bool Contains(std::int32_t id) const { return Slot(id) != 0; }

    // The new entry, or nullptr when the id already has one.
    template <typename... Args> T* Add(std::int32_t id, Args&&... args) {
        if (Contains(id))
            return nullptr;
        m_entries.emplace_back(std::forward<Args>(args)...);
        const auto slot = static_cast<std::uint32_t>(m_entries.size());
        if (Indexable(id))
            m_index[static_cast<std::size_t>(id)] = slot;
        else
            m_sparse.emplace(id, slot);
        return &m_entries.back();
    }

    std::size_t Size() const { return m_entries.size(); }
    // The direct index's length, which bounds its memory.
    std::size_t IndexSlots() const { return m_index.size(); }

    // Visits the entries in the order they were added.
    template <typename Visit> void ForEach(Visit visit) const {
        for (const T& entry : m_entries)
            visit(entry);
    }

private:
    // The entry's position + 1; 0 for none.
    std::uint32_t Slot(std::int32_t id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < m_index.size()) {
            if (const std::uint32_t slot = m_index[static_cast<std::size_t>(id)])
                return slot;
        }
        if (m_sparse.empty())
            return 0;
        const auto found = m_sparse.find(id);
        return found == m_sparse.end() ? 0 : found->second;
    }

    // Index slots allowed per entry, and the slots any table may have.
    static constexpr std::size_t SlotsPerEntry = 16;
    static constexpr std::size_t FreeSlots = 4096;

    // Whether the index covers the id, growing it if the entries there are allow.
    bool Indexable(std::int32_t id) {
        if (id < 0)
            return false;
        const auto position = static_cast<std::size_t>(id);
        if (position < m_index.size())
            return true;
        const std::size_t limit = FreeSlots + SlotsPerEntry * m_entries.size();
        if (position >= limit)
            return false;
        m_index.resize(std::min(limit, std::max(position + 1, 2 * m_index.size())), 0);
        return true;
    }

    std::deque<T> m_entries;
    std::vector<std::uint32_t> m_index; // entry position + 1 by id; 0 for none
    std::unordered_map<std::int32_t, std::uint32_t> m_sparse;
};
