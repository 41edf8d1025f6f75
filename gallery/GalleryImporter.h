#pragma once

#include "GalleryMergeIndex.h"
#include "GalleryRows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class CGalleryBitmapStore;
class CGalleryImportGuard;
class CGalleryImportStage;
class CGallerySql;

// Copies an unpacked export into the gallery, in one transaction: on a failure at any step,
// a cancel or the guard's time running out, the gallery keeps every row and file it had.
//
// Merge adds the export's bitmaps and buttons to the categories of the same names (made when
// missing), leaving out what the gallery already holds: a picture whose bytes it has is not
// copied again (the picture it has joins the category), a button it has in that category with
// the same look, pictures and actions is not added again. Replace first deletes every
// category, button and picture of the groups it replaces, and every file of the bitmaps folder
// no row names, then adds, and takes the export's default button. Buttons come over only when
// CanImportButtons holds.
class CGalleryImporter {
public:
    enum class Mode { Merge, Replace };

    CGalleryImporter(CGallerySql& gallery, CGalleryBitmapStore& files, CGalleryImportStage& stage);
    ~CGalleryImporter();

    bool Run(Mode mode);
    bool Run(Mode mode, CGalleryImportGuard& guard);

    // The gallery's schema takes buttons (version 1) and the export has some to give
    // (version above 0).
    static bool CanImportButtons(CGallerySql& gallery, CGallerySql& import, bool& can);

private:
    bool DeleteForReplace(bool buttons);
    bool RemoveUnnamedFiles();
    bool ImportBitmaps();
    bool ImportButtons();
    // The gallery's category of that name in the group, made when missing; -1 on failure.
    std::int32_t CategoryOf(int group, const std::string& name);
    // The export's bitmap as a gallery bitmap: copied in, or on a merge the gallery's own of
    // the same bytes; -1 on failure.
    std::int32_t CopyBitmap(std::int32_t importId);
    // The unpacked file of an export's bitmap; empty (the runner says why) when missing.
    std::string ImportPath(std::int32_t importId);

    CGallerySql& m_gallery;
    CGalleryBitmapStore& m_files;
    CGalleryImportStage& m_stage;
    CGalleryImportGuard* m_guard = nullptr;
    Mode m_mode = Mode::Merge;
    // What the gallery holds, on a merge.
    std::unique_ptr<CGalleryMergeIndex> m_index;
    // The categories found or made so far, by group and name.
    std::map<std::pair<int, std::string>, std::int32_t> m_categories;
};
