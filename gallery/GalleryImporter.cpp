/*
 * Moves the rows and pictures of an opened import stage into the gallery within one transaction of
 * the gallery's runner. Run first decides whether buttons come along, then either loads a merge
 * index (Merge) or empties the gallery (Replace). It imports the pictures by category and, when
 * allowed, the buttons with their actions. In Replace mode it queues stray bitmap files for
 * removal, and the guard's Commit comes last. CategoryOf caches category ids by group and name,
 * and CopyBitmap uses the merge index to reuse a picture the gallery already has.
 */
#include "GalleryImporter.h"

#include "GalleryBitmapStore.h"
#include "GalleryButtonStore.h"
#include "GalleryImportGuard.h"
#include "GalleryImportStage.h"
#include "GallerySql.h"
#include "RecSetGalActions.h"
#include "RecSetGalBitmaps.h"
#include "RecSetGalButtons.h"
#include "RecSetGalCategories.h"
#include "RecSetGalGeneral.h"

#include <QDir>
#include <set>

CGalleryImporter::CGalleryImporter(CGallerySql& gallery, CGalleryBitmapStore& files,
                                   CGalleryImportStage& stage)
    : m_gallery(gallery), m_files(files), m_stage(stage) {}

CGalleryImporter::~CGalleryImporter() = default;

// Buttons come along only when the gallery's version is ButtonsVersion and the export's version is
// above zero. An error reading the export's version is moved into the gallery's runner.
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
    CGalleryImportGuard guard;
    return Run(mode, guard);
}

bool CGalleryImporter::Run(Mode mode, CGalleryImportGuard& guard) {
    // The cache, guard, mode and index are reset at the start, so one importer can run more than
    // once.
    m_categories.clear();
    m_guard = &guard;
    m_mode = mode;
    m_index.reset();
    return m_gallery.Transaction([&] {
        bool buttons = false;
        if (!CanImportButtons(m_gallery, m_stage.Sql(), buttons))
            return false;
        if (mode == Mode::Merge) {
            m_index = std::make_unique<CGalleryMergeIndex>(m_gallery, m_files);
            // The index is loaded from the gallery before any import step, so it knows what the
            // gallery already holds.
            if (!m_index->Load())
                return false;
        } else if (!DeleteForReplace(buttons))
            return false;
        if (!ImportBitmaps() || (buttons && !ImportButtons()))
            return false;
        // Only Replace removes leftover files. The guard's Commit is the last step, so a cancel up
        // to that point still rolls the whole import back.
        return (mode == Mode::Merge || RemoveUnnamedFiles()) && guard.Commit(m_gallery);
    });
}

// The buttons first (with the pictures only they show), then every picture no button kept
// shows; a picture a kept button shows only leaves its categories.
bool CGalleryImporter::DeleteForReplace(bool buttons) {
    CRecSetGalCategories categories(m_gallery);
    std::vector<GalleryCategoryRow> rows;
    if (buttons) {
        std::vector<GalleryButtonRow> all;
        // Each listed button goes through CGalleryButtonStore::Remove, so its actions, memberships
        // and own bitmaps go with it.
        if (!CRecSetGalButtons(m_gallery).ListOfCategory(-1, all) ||
            !categories.List(GalleryGroup::Buttons, rows))
            return false;
        CGalleryButtonStore store(m_gallery, m_files);
        for (const GalleryButtonRow& button : all) {
            if (!m_guard->Continue(m_gallery) || !store.Remove(button.id))
                return false;
        }
        for (const GalleryCategoryRow& category : rows) {
            if (!categories.Delete(category.id))
                return false;
        }
    }
    std::vector<GalleryBitmapRow> bitmaps;
    CRecSetGalBitmaps bitmapSet(m_gallery);
    if (!bitmapSet.ListRows(bitmaps) || !categories.List(GalleryGroup::Bitmaps, rows))
        return false;
    for (const GalleryBitmapRow& bitmap : bitmaps) {
        bool used = false;
        // A picture that a remaining button still shows only loses its category memberships; any
        // other picture is removed through the bitmap store.
        if (!m_guard->Continue(m_gallery) || !bitmapSet.IsUsedByButton(bitmap.id, used) ||
            !(used ? m_gallery.Exec("DELETE FROM CAT_BMP WHERE CBM_BMP_ID = ?", {bitmap.id})
                   : m_files.Remove(bitmap.id)))
            return false;
    }
    for (const GalleryCategoryRow& category : rows) {
        if (!categories.Delete(category.id))
            return false;
    }
    return true;
}

// A file of the gallery's own naming that no row names is left over (from a failed removal,
// or a gallery replaced before): it goes with the commit. No other editor is between copying
// a file and adding its row meanwhile: the transaction holds the gallery's write lock.
bool CGalleryImporter::RemoveUnnamedFiles() {
    std::vector<GalleryBitmapRow> rows;
    if (!CRecSetGalBitmaps(m_gallery).ListRows(rows))
        return false;
    // Names are lower-cased, so a file that differs from a row's name only in case still counts as
    // named.
    std::set<QString> named;
    for (const GalleryBitmapRow& row : rows)
        named.insert(QString::fromLatin1(row.fileName.c_str()).toLower());
    const QDir folder(QString::fromStdString(m_files.GetFolder()));
    for (const QString& file :
         folder.entryList({QStringLiteral("bmp*.bmp")}, QDir::Files | QDir::Hidden)) {
        if (!named.count(file.toLower()))
            m_gallery.RemoveAfterCommit(folder.filePath(file).toStdString());
    }
    return true;
}

std::int32_t CGalleryImporter::CategoryOf(int group, const std::string& name) {
    // The cache means each group and name is looked up once per run; for example, fifty pictures
    // in one category find or add it once.
    if (const auto known = m_categories.find({group, name}); known != m_categories.end())
        return known->second;
    CRecSetGalCategories categories(m_gallery);
    std::int32_t id = -1;
    if (!categories.Find(GalleryGroup(group), name, id))
        return -1;
    // A name the gallery lacks is added. Every caller treats -1 as a failure.
    if (id == -1 && !categories.Add(GalleryGroup(group), name, id))
        return -1;
    m_categories[{group, name}] = id;
    return id;
}

// Resolves an export bitmap id to its unpacked file. An empty result means the reason is already
// in the gallery's runner.
std::string CGalleryImporter::ImportPath(std::int32_t importId) {
    GalleryBitmapRow row;
    bool found = false;
    if (!CRecSetGalBitmaps(m_stage.Sql()).Get(importId, row, found)) {
        m_gallery.Fail(m_stage.Sql().GetLastError());
        return {};
    }
    if (!found) {
        m_gallery.Fail("the export names the bitmap " + std::to_string(importId) +
                       ", which it does not hold");
        return {};
    }
    const std::string path = m_stage.BitmapPath(row.fileName);
    if (path.empty())
        m_gallery.Fail("the bitmap file " + row.fileName + " is missing");
    return path;
}

std::int32_t CGalleryImporter::CopyBitmap(std::int32_t importId) {
    const std::string path = ImportPath(importId);
    if (path.empty())
        return -1;
    // Without a merge index (Replace), every picture is copied as a new gallery bitmap.
    if (!m_index)
        return m_files.AddFile(path);
    // The key is made from the file at path. A picture with the same key, already in the gallery
    // or copied earlier in this run, is reused by its id.
    const std::string key = CGalleryMergeIndex::PictureKey(path);
    if (const std::int32_t known = m_index->FindPicture(key); known != -1)
        return known;
    const std::int32_t id = m_files.AddFile(path);
    if (id != -1)
        m_index->AddPicture(key, id);
    return id;
}

bool CGalleryImporter::ImportBitmaps() {
    std::vector<CRecSetGalBitmaps::InCategory> rows;
    if (!CRecSetGalBitmaps(m_stage.Sql()).ListByCategoryName(rows))
        return m_gallery.Fail(m_stage.Sql().GetLastError());
    CRecSetGalBitmaps bitmaps(m_gallery);
    m_guard->BeginStep("Importing pictures...", std::int64_t(rows.size()), 20, 50);
    for (const auto& [category, bitmap] : rows) {
        if (!m_guard->Continue(m_gallery))
            return false;
        m_guard->Step();
        const std::int32_t categoryId = CategoryOf(int(GalleryGroup::Bitmaps), category);
        const std::int32_t id = categoryId == -1 ? -1 : CopyBitmap(bitmap.id);
        if (id == -1)
            return false;
        // In Merge, a picture already in that category is skipped, so importing the same export
        // twice adds no second membership.
        if (m_index && m_index->IsInCategory(categoryId, id))
            continue;
        if (!bitmaps.AddToCategory(categoryId, id))
            return false;
        if (m_index)
            m_index->AddToCategory(categoryId, id);
    }
    return true;
}

bool CGalleryImporter::ImportButtons() {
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
    // In Merge, the next order number to hand out in each gallery category.
    std::map<std::int32_t, std::int32_t> nextPlace; // by gallery category
    std::int32_t newDefault = -1;
    m_guard->BeginStep("Importing buttons...", std::int64_t(rows.size()), 50, 95);
    for (auto& [category, orderNr, button] : rows) {
        if (!m_guard->Continue(m_gallery))
            return false;
        m_guard->Step();
        const std::int32_t categoryId = CategoryOf(int(GalleryGroup::Buttons), category);
        if (categoryId == -1)
            return false;
        std::string key;
        if (m_index) {
            CGalleryMergeIndex::PictureKeys pictures;
            // The button key is built from the button, the keys of its pictures (empty for a state
            // without one) and its actions. A button whose key the category already has is
            // skipped.
            for (std::size_t state = 0; state < pictures.size(); ++state) {
                const std::int32_t bitmap = button.bitmaps[state];
                const std::string path = bitmap == -1 ? std::string() : ImportPath(bitmap);
                if (bitmap != -1 && path.empty())
                    return false;
                pictures[state] = path.empty() ? path : CGalleryMergeIndex::PictureKey(path);
            }
            key = CGalleryMergeIndex::ButtonKey(button, pictures, actions[button.id]);
            if (m_index->HasButton(categoryId, key))
                continue;
        }
        // A merged button goes after those the category holds; a replaced category keeps
        // the export's order.
        auto place = nextPlace.find(categoryId);
        if (place == nextPlace.end()) {
            std::int32_t next = 0;
            // In Merge, the first number is read from the category once and then counted up
            // locally; for example, if NextOrderNr gives 5, three new buttons take 5, 6 and 7.
            if (m_mode == Mode::Merge && !buttons.NextOrderNr(categoryId, next))
                return false;
            place = nextPlace.emplace(categoryId, next).first;
        }
        // Replace keeps the export's order number as it stands.
        const std::int32_t at = m_mode == Mode::Replace ? orderNr : place->second++;
        GalleryButtonRow copy = button;
        // Each state's export bitmap id is replaced by a gallery id, copying or reusing the
        // picture. -1 stays for a state without one.
        for (std::int32_t& bitmap : copy.bitmaps) {
            if (bitmap != -1 && (bitmap = CopyBitmap(bitmap)) == -1)
                return false;
        }
        // actions[button.id] yields an empty list for a button without actions.
        const std::int32_t id = store.Add(copy, actions[button.id], categoryId, at);
        if (id == -1)
            return false;
        if (m_index)
            m_index->AddButton(categoryId, key);
        // The export's default button maps to the first gallery button made from it.
        if (button.id == importDefault && newDefault == -1)
            newDefault = id;
    }
    // Merge leaves the gallery's default button alone. Replace sets it to the imported copy, or to
    // -1 when no imported button was the export's default.
    return m_mode == Mode::Merge || CRecSetGalGeneral(m_gallery).SetDefaultButton(newDefault);
}
