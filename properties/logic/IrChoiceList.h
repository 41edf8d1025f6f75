#pragma once

#include "IrCodeDatabase.h"

#include <cstdint>
#include <string>

// One list of the IR code database dialogs (device types, brands, code sets or functions):
// its entries and the chosen one.
class CIrChoiceList {
public:
    // Replaces the entries and chooses the one whose key is key, else the first (none when
    // the list is empty).
    void Load(CIrCodeDatabase::List entries, std::int32_t key);
    void Clear() { Load({}, -1); }

    const CIrCodeDatabase::List& GetEntries() const { return m_entries; }
    int GetNrOfEntries() const { return int(m_entries.size()); }
    // The index of the chosen entry, -1 for none.
    int GetSelection() const { return m_selection; }
    // False (nothing changed) for an index out of range.
    bool Select(int index);
    // The chosen entry's key; 0 when none is chosen, which is what the queries of the lists
    // below take then.
    std::int32_t GetKey() const;

    // Type-ahead: whether an entry's text holds the typed text, in any case (Latin-1).
    static bool Matches(const std::string& text, const std::string& typed);

private:
    CIrCodeDatabase::List m_entries;
    int m_selection = -1;
};
