/*
 * Keeps the records of the known remote models in a fixed array of optional entries and answers
 * lookups by document type, model name, index and open-file filter position. The type and name
 * lookups skip empty entries and return the first match, or null when nothing matches; the filter
 * lookup returns -1 instead.
 */
#include "DocTypeTable.h"

#include <vector>

CDocTypeTable::CDocTypeTable() {
    m_entries[0] = CProductRecord::ZT4700();
}

const CProductRecord* CDocTypeTable::FindByType(std::int32_t docType) const {
    for (const auto& entry : m_entries) {
        if (entry && entry->docType == docType)
            return &*entry;
    }
    return nullptr;
}

const CProductRecord* CDocTypeTable::FindByModelName(const std::string& modelName) const {
    for (const auto& entry : m_entries) {
        if (entry && entry->modelName == modelName)
            return &*entry;
    }
    return nullptr;
}

const CProductRecord* CDocTypeTable::GetEntry(int index) const {
    // Indices outside 0 to Capacity-1 and empty entries both give null.
    if (index < 0 || index >= Capacity || !m_entries[static_cast<std::size_t>(index)])
        return nullptr;
    return &*m_entries[static_cast<std::size_t>(index)];
}

std::int32_t CDocTypeTable::GetDocTypeFromFilter(const std::string& filter, int position) const {
    std::vector<std::string> parts;
    std::string part;
    // Text after the last separator is not kept as a part, so a filter ending in "||" gives one
    // empty last part and nothing more.
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // Position 2 of "A|*.a|B|*.b||" takes parts 2 and 3 and rebuilds "B|*.b|", which must equal a
    // record's filter exactly. A position below 1 is refused before the index is used.
    const auto at = static_cast<std::size_t>(position - 1) * 2;
    if (position < 1 || at + 1 >= parts.size())
        return -1;
    const std::string entry = parts[at] + "|" + parts[at + 1] + "|";
    for (const auto& record : m_entries) {
        if (record && record->fileFilter == entry)
            return record->docType;
    }
    return -1;
}
