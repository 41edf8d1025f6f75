#pragma once

#include "ProductRecord.h"

#include <array>
#include <optional>
#include <string>

// The application's table of remote models: room for three, the first one filled.
class CDocTypeTable {
public:
    static constexpr int Capacity = 3;

    // The table with the ZT4700 in its first entry.
    CDocTypeTable();

    const CProductRecord* FindByType(std::int32_t docType) const;
    const CProductRecord* FindByModelName(const std::string& modelName) const;
    const CProductRecord* GetEntry(int index) const;

    // The document type whose open-file filter stands at a position (1 for the first) of
    // the filter string "Name|pattern|Name|pattern|...": the string is split at its
    // separators, two parts per entry. -1 when the position names no known model.
    std::int32_t GetDocTypeFromFilter(const std::string& filter, int position) const;

private:
    std::array<std::optional<CProductRecord>, Capacity> m_entries;
};
