#pragma once

#include "GalleryRows.h"

#include <cstdint>
#include <vector>

class CGalleryBitmapStore;
class CGallerySql;

// Whole gallery buttons: the BUTTONS row with its category place, its actions with their
// code bytes, and its own bitmaps. Each call runs in the runner's transaction.
class CGalleryButtonStore {
public:
    CGalleryButtonStore(CGallerySql& sql, CGalleryBitmapStore& bitmaps)
        : m_sql(sql), m_bitmaps(bitmaps) {}

    // Adds the button under a new identifier (row.id is not used; its bitmap references
    // are gallery bitmaps already) into the category at orderNr (the next place when -1).
    // The new identifier, or -1.
    std::int32_t Add(GalleryButtonRow row, const std::vector<GalleryActionRow>& actions,
                     std::int32_t category, std::int32_t orderNr = -1);
    // The button, its memberships, actions and code bytes, and its bitmaps that nothing else
    // shows; the default button becomes none when it was this one.
    bool Remove(std::int32_t id);

private:
    bool RemoveOwnBitmaps(const GalleryButtonRow& row);

    CGallerySql& m_sql;
    CGalleryBitmapStore& m_bitmaps;
};
