/*
 * Keeps an owned vector of key pointers. RemoveAllHardkeys swaps the vector out before deleting,
 * so the set is already empty while its keys are destroyed, and the destructor takes the same
 * path.
 */
#include "HardkeySet.h"

#include "Hardkey.h"

CHardkeySet::~CHardkeySet() {
    RemoveAllHardkeys();
}

int CHardkeySet::AddHardkey(CHardkey* key) {
    if (!key)
        return -1;
    m_keys.push_back(key);
    return GetNrOfHardkeys() - 1;
}

CHardkey* CHardkeySet::GetHardkey(int index) const {
    if (index < 0 || index >= GetNrOfHardkeys())
        return nullptr;
    return m_keys[static_cast<std::size_t>(index)];
}

bool CHardkeySet::SetHardkey(int index, CHardkey* key) {
    if (!key || index < 0 || index >= GetNrOfHardkeys())
        return false;
    m_keys[static_cast<std::size_t>(index)] = key;
    return true;
}

void CHardkeySet::RemoveAllHardkeys() {
    std::vector<CHardkey*> keys;
    keys.swap(m_keys);
    for (CHardkey* key : keys)
        delete key;
}
