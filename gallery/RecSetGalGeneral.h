#pragma once

#include <cstdint>

class CGallerySql;

// The one GENERAL row: the default button and the schema version.
class CRecSetGalGeneral {
public:
    // The schema version into which buttons can be imported.
    static constexpr std::int32_t ButtonsVersion = 1;

    explicit CRecSetGalGeneral(CGallerySql& sql) : m_sql(sql) {}

    // -1 when no default button is set.
    bool GetDefaultButton(std::int32_t& id);
    bool SetDefaultButton(std::int32_t id);
    bool GetVersion(std::int32_t& version);

private:
    bool ReadColumn(const char* sql, std::int32_t& value);

    CGallerySql& m_sql;
};
