#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class CGalleryBitmapStore;
class CGalleryImportStage;
class CGallerySql;

// Copies an unpacked export into the gallery, in one transaction: on a failure at any step
// the gallery keeps every row and file it had.
//
// Merge adds the export's bitmaps and buttons to the categories of the same names (made when
// missing). Replace first deletes every bitmap category with its bitmaps and every button
// category with its buttons, then adds, and takes the export's default button. Buttons come
// over only when CanImportButtons holds.
class CGalleryImporter {
public:
    enum class Mode { Merge, Replace };

    CGalleryImporter(CGallerySql& gallery, CGalleryBitmapStore& files, CGalleryImportStage& stage)
        : m_gallery(gallery), m_files(files), m_stage(stage) {}

    bool Run(Mode mode);

    // The gallery's schema takes buttons (version 1) and the export has some to give
    // (version above 0).
    static bool CanImportButtons(CGallerySql& gallery, CGallerySql& import, bool& can);

private:
    bool DeleteBitmapGroup();
    bool DeleteButtonGroup();
    bool ImportBitmaps();
    bool ImportButtons(Mode mode);
    // The gallery's category of that name in the group, made when missing; -1 on failure.
    std::int32_t CategoryOf(int group, const std::string& name);
    // The export's bitmap copied in as a new gallery bitmap; -1 on failure.
    std::int32_t CopyBitmap(std::int32_t importId);

    CGallerySql& m_gallery;
    CGalleryBitmapStore& m_files;
    CGalleryImportStage& m_stage;
    // The categories found or made so far, by group and name.
    std::map<std::pair<int, std::string>, std::int32_t> m_categories;
};
