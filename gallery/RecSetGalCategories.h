#pragma once

#include "GalleryRows.h"

#include <cstdint>
#include <string>
#include <vector>

class CGallerySql;

// The CATEGORIES table with GRP_CAT, which puts each category into the bitmap or the
// button group. Every call answers false with the reason in the runner.
class CRecSetGalCategories {
public:
    explicit CRecSetGalCategories(CGallerySql& sql) : m_sql(sql) {}

    // A new category of the group; id is its identifier.
    bool Add(GalleryGroup group, const std::string& name, std::int32_t& id);
    // The category of the group with exactly that name (the lowest identifier when several
    // have it); id is -1 when there is none.
    bool Find(GalleryGroup group, const std::string& name, std::int32_t& id);
    // The categories of the group, sorted by name.
    bool List(GalleryGroup group, std::vector<GalleryCategoryRow>& rows);
    bool Rename(std::int32_t id, const std::string& name);
    // The category, its group row and its memberships (bitmaps or buttons stay).
    bool Delete(std::int32_t id);

private:
    CGallerySql& m_sql;
};
