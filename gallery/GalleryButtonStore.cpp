/*
 * Adds and removes whole gallery buttons, each inside one transaction of the runner, with the
 * lambda answering false at the first failing step. Add takes a fresh identifier, finds the
 * category place when none is given, and then writes the button row, its category membership and
 * its actions. Remove deletes the actions and the row, clears the default button if it was this
 * one, and then lets RemoveOwnBitmaps drop the bitmaps that nothing else uses.
 */
#include "GalleryButtonStore.h"

#include "GalleryBitmapStore.h"
#include "GallerySql.h"
#include "RecSetGalActions.h"
#include "RecSetGalBitmaps.h"
#include "RecSetGalButtons.h"
#include "RecSetGalGeneral.h"

std::int32_t CGalleryButtonStore::Add(GalleryButtonRow row,
                                      const std::vector<GalleryActionRow>& actions,
                                      std::int32_t category, std::int32_t orderNr) {
    // Stays -1 unless every step in the transaction succeeded, so -1 is the answer on any failure.
    std::int32_t result = -1;
    m_sql.Transaction([&] {
        CRecSetGalButtons buttons(m_sql);
        row.id = m_sql.NewId(CGallerySql::Buttons);
        // With orderNr below zero, NextOrderNr fills in the category's next place; the chain stops
        // at the first failing step, so Insert is never tried when NewId gave -1.
        if (row.id == -1 || (orderNr < 0 && !buttons.NextOrderNr(category, orderNr)) ||
            !buttons.Insert(row) || !buttons.AddToCategory(category, row.id, orderNr) ||
            !CRecSetGalActions(m_sql).AddToButton(row.id, actions))
            return false;
        result = row.id;
        return true;
    });
    return result;
}

// Runs after the button row is deleted, so IsUsedByButton sees only other buttons; a bitmap goes
// only when no button uses it and no category holds it.
bool CGalleryButtonStore::RemoveOwnBitmaps(const GalleryButtonRow& row) {
    CRecSetGalBitmaps bitmaps(m_sql);
    for (const std::int32_t bitmap : row.bitmaps) {
        bool used = false;
        bool inCategory = false;
        if (bitmap == -1)
            continue;
        if (!bitmaps.IsUsedByButton(bitmap, used) || !bitmaps.IsInCategory(bitmap, inCategory))
            return false;
        if (!used && !inCategory && !m_bitmaps.Remove(bitmap))
            return false;
    }
    return true;
}

bool CGalleryButtonStore::Remove(std::int32_t id) {
    return m_sql.Transaction([&] {
        CRecSetGalButtons buttons(m_sql);
        CRecSetGalGeneral general(m_sql);
        GalleryButtonRow row;
        bool found = false;
        std::int32_t defaultButton = -1;
        if (!buttons.Get(id, row, found) || !CRecSetGalActions(m_sql).DeleteOfButton(id) ||
            !buttons.Delete(id) || !general.GetDefaultButton(defaultButton))
            return false;
        if (defaultButton == id && !general.SetDefaultButton(-1))
            return false;
        // A button that was not found has no bitmaps to look at, so that case still counts as
        // success.
        return !found || RemoveOwnBitmaps(row);
    });
}
