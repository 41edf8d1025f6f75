#pragma once

#include <vector>

class CHardkey;

// The hard keys of a folder, in order. It owns them: RemoveAllHardkeys and the destructor
// destroy them.
class CHardkeySet {
public:
    CHardkeySet() = default;
    ~CHardkeySet();
    CHardkeySet(const CHardkeySet&) = delete;
    CHardkeySet& operator=(const CHardkeySet&) = delete;

    int GetNrOfHardkeys() const { return static_cast<int>(m_keys.size()); }
    // Appends; -1 for null.
    int AddHardkey(CHardkey* key);
    // The entry, or null out of range.
    CHardkey* GetHardkey(int index) const;
    // Replaces the entry without destroying the old key; false for null or out of range.
    bool SetHardkey(int index, CHardkey* key);
    void RemoveAllHardkeys();

private:
    std::vector<CHardkey*> m_keys;
};
