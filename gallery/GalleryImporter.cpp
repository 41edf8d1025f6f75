#include "GalleryImporter.h"

#include "GalleryBitmapStore.h"
#include "GalleryButtonStore.h"
#include "GalleryImportStage.h"
#include "GallerySql.h"
#include "RecSetGalActions.h"
#include "RecSetGalBitmaps.h"
#include "RecSetGalButtons.h"
#include "RecSetGalCategories.h"
#include "RecSetGalGeneral.h"

bool CGalleryImporter::CanImportButtons(CGallerySql& gallery, CGallerySql& import, bool& can) {
    std::int32_t galleryVersion = 0;
    std::int32_t importVersion = 0;
    if (!CRecSetGalGeneral(gallery).GetVersion(galleryVersion))
        return false;
    if (!CRecSetGalGeneral(import).GetVersion(importVersion))
        return gallery.Fail(import.GetLastError());
    can = galleryVersion == CRecSetGalGeneral::ButtonsVersion && importVersion > 0;
    return true;
}

bool CGalleryImporter::Run(Mode mode) {
    m_categories.clear();
    return m_gallery.Transaction([&] {
        bool buttons = false;
        if (!CanImportButtons(m_gallery, m_stage.Sql(), buttons))
            return false;
        if (mode == Mode::Replace && !DeleteBitmapGroup())
            return false;
        if (!ImportBitmaps())
            return false;
        if (!buttons)
            return true;
        return (mode == Mode::Merge || DeleteButtonGroup()) && ImportButtons(mode);
    });
}

bool CGalleryImporter::DeleteBitmapGroup() {
    std::vector<GalleryBitmapRow> bitmaps;
    std::vector<GalleryCategoryRow> categories;
    CRecSetGalCategories categorySet(m_gallery);
    if (!CRecSetGalBitmaps(m_gallery).ListAll(bitmaps) ||
        !categorySet.List(GalleryGroup::Bitmaps, categories))
        return false;
    for (const GalleryBitmapRow& bitmap : bitmaps) {
        if (!m_files.Remove(bitmap.id))
            return false;
    }
    for (const GalleryCategoryRow& category : categories) {
        if (!categorySet.Delete(category.id))
            return false;
    }
    return true;
}

bool CGalleryImporter::DeleteButtonGroup() {
    std::vector<std::int32_t> buttons;
    std::vector<GalleryCategoryRow> categories;
    CRecSetGalCategories categorySet(m_gallery);
    if (!CRecSetGalButtons(m_gallery).ListIdsInGroup(buttons) ||
        !categorySet.List(GalleryGroup::Buttons, categories))
        return false;
    CGalleryButtonStore store(m_gallery, m_files);
    for (const std::int32_t button : buttons) {
        if (!store.Remove(button))
            return false;
    }
    for (const GalleryCategoryRow& category : categories) {
        if (!categorySet.Delete(category.id))
            return false;
    }
    return true;
}

std::int32_t CGalleryImporter::CategoryOf(int group, const std::string& name) {
    if (const auto known = m_categories.find({group, name}); known != m_categories.end())
        return known->second;
    CRecSetGalCategories categories(m_gallery);
    std::int32_t id = -1;
    if (!categories.Find(GalleryGroup(group), name, id))
        return -1;
    if (id == -1 && !categories.Add(GalleryGroup(group), name, id))
        return -1;
    m_categories[{group, name}] = id;
    return id;
}

std::int32_t CGalleryImporter::CopyBitmap(std::int32_t importId) {
    GalleryBitmapRow row;
    bool found = false;
    if (!CRecSetGalBitmaps(m_stage.Sql()).Get(importId, row, found)) {
        m_gallery.Fail(m_stage.Sql().GetLastError());
        return -1;
    }
    if (!found) {
        m_gallery.Fail("the export names the bitmap " + std::to_string(importId) +
                       ", which it does not hold");
        return -1;
    }
    const std::string path = m_stage.BitmapPath(row.fileName);
    if (path.empty()) {
        m_gallery.Fail("the bitmap file " + row.fileName + " is missing");
        return -1;
    }
    return m_files.AddFile(path);
}

bool CGalleryImporter::ImportBitmaps() {
    std::vector<CRecSetGalBitmaps::InCategory> rows;
    if (!CRecSetGalBitmaps(m_stage.Sql()).ListByCategoryName(rows))
        return m_gallery.Fail(m_stage.Sql().GetLastError());
    CRecSetGalBitmaps bitmaps(m_gallery);
    for (const auto& [category, bitmap] : rows) {
        const std::int32_t categoryId = CategoryOf(int(GalleryGroup::Bitmaps), category);
        const std::int32_t id = categoryId == -1 ? -1 : CopyBitmap(bitmap.id);
        if (id == -1 || !bitmaps.AddToCategory(categoryId, id))
            return false;
    }
    return true;
}

bool CGalleryImporter::ImportButtons(Mode mode) {
    std::vector<CRecSetGalButtons::InCategory> rows;
    std::int32_t importDefault = -1;
    if (!CRecSetGalButtons(m_stage.Sql()).ListByCategoryName(rows) ||
        !CRecSetGalGeneral(m_stage.Sql()).GetDefaultButton(importDefault))
        return m_gallery.Fail(m_stage.Sql().GetLastError());
    std::map<std::int32_t, std::vector<GalleryActionRow>> actions;
    if (!CRecSetGalActions(m_stage.Sql()).ListAll(actions))
        return m_gallery.Fail(m_stage.Sql().GetLastError());
    CGalleryButtonStore store(m_gallery, m_files);
    CRecSetGalButtons buttons(m_gallery);
    std::map<std::int32_t, std::int32_t> nextPlace; // by gallery category
    std::int32_t newDefault = -1;
    for (auto& [category, orderNr, button] : rows) {
        const std::int32_t categoryId = CategoryOf(int(GalleryGroup::Buttons), category);
        if (categoryId == -1)
            return false;
        // A merged button goes after those the category holds; a replaced category keeps
        // the export's order.
        auto place = nextPlace.find(categoryId);
        if (place == nextPlace.end()) {
            std::int32_t next = 0;
            if (mode == Mode::Merge && !buttons.NextOrderNr(categoryId, next))
                return false;
            place = nextPlace.emplace(categoryId, next).first;
        }
        const std::int32_t at = mode == Mode::Replace ? orderNr : place->second++;
        GalleryButtonRow copy = button;
        for (std::int32_t& bitmap : copy.bitmaps) {
            if (bitmap != -1 && (bitmap = CopyBitmap(bitmap)) == -1)
                return false;
        }
        const std::int32_t id = store.Add(copy, actions[button.id], categoryId, at);
        if (id == -1)
            return false;
        if (button.id == importDefault && newDefault == -1)
            newDefault = id;
    }
    return mode == Mode::Merge || CRecSetGalGeneral(m_gallery).SetDefaultButton(newDefault);
}
