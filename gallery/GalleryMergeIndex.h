#pragma once

#include "GalleryRows.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CGalleryBitmapStore;
class CGallerySql;

// What a gallery holds, by content, so that a merge adds only what is new: its pictures by
// the bytes of their files, which pictures each category holds, and its buttons by everything
// the user sees of them (look, the bytes of their pictures, actions) in each category.
// Identifiers differ from one gallery to another; content does not.
class CGalleryMergeIndex {
public:
    // The four pictures of a button by their content, empty where it has none.
    using PictureKeys = std::array<std::string, 4>;

    CGalleryMergeIndex(CGallerySql& gallery, CGalleryBitmapStore& files)
        : m_gallery(gallery), m_files(files) {}

    // Reads the gallery; false with the reason in the runner.
    bool Load();

    // The content of a picture file (empty when it cannot be read).
    static std::string PictureKey(const std::string& path);
    static std::string ButtonKey(const GalleryButtonRow& row, const PictureKeys& pictures,
                                 const std::vector<GalleryActionRow>& actions);

    // The gallery's picture with that content, or -1.
    std::int32_t FindPicture(const std::string& key) const;
    void AddPicture(const std::string& key, std::int32_t id);
    bool IsInCategory(std::int32_t category, std::int32_t bitmap) const;
    void AddToCategory(std::int32_t category, std::int32_t bitmap);
    bool HasButton(std::int32_t category, const std::string& key) const;
    void AddButton(std::int32_t category, const std::string& key);

private:
    CGallerySql& m_gallery;
    CGalleryBitmapStore& m_files;
    std::map<std::string, std::int32_t> m_pictures;
    std::map<std::int32_t, std::string> m_pictureKeys; // by identifier
    std::set<std::pair<std::int32_t, std::int32_t>> m_memberships;
    std::set<std::pair<std::int32_t, std::string>> m_buttons;
};
