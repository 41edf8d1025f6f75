#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Finds a number by an object's address: a table of open addressing sized once for the entries
// it will hold, so building it makes no allocation per entry and a look-up touches one or two
// slots. A large configuration indexes tens of thousands of objects this way on every open.
class CPointerIndex {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // Empties the index and makes room for count entries (more may be added: the table grows).
    void Reset(std::size_t count);
    // Adds an entry; the first value given for an address stays. Null is never added.
    void Add(const void* object, std::size_t value);
    // The value of the address, or None.
    std::size_t Find(const void* object) const;

private:
    std::size_t Slot(const void* object) const;
    // Doubles the table and places the entries again.
    void Grow();

    std::vector<std::pair<const void*, std::size_t>> m_slots; // null address: a free slot
    std::size_t m_mask = 0;
    std::size_t m_size = 0;
};
