/*
 * Builds content keys for one gallery's pictures and buttons so that a merge can tell what is
 * already there. Load reads bitmaps, category memberships, buttons by category and actions through
 * the record sets, then hashes each plainly named bitmap file. It then keys each button from its
 * look, the keys of its four pictures and its actions. Load must run before the Find, Is and Has
 * queries. The Add calls let a merge record what it has just copied, so later rows of the same
 * import match it too.
 */
#include "GalleryMergeIndex.h"

#include "GalleryBitmapStore.h"
#include "GallerySql.h"
#include "RecSetGalActions.h"
#include "RecSetGalBitmaps.h"
#include "RecSetGalButtons.h"

#include <QCryptographicHash>
#include <QFile>

// The key is the SHA-256 of the file's bytes as 64 hex characters; a file that cannot be opened or
// read gives an empty key, which FindPicture never matches and AddPicture never stores.
std::string CGalleryMergeIndex::PictureKey(const std::string& path) {
    QFile file(QString::fromStdString(path));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex().toStdString();
}

// Every field the user sees, each followed by a separator no number holds; the label last of
// the look, as it may hold any character.
std::string CGalleryMergeIndex::ButtonKey(const GalleryButtonRow& row, const PictureKeys& pictures,
                                          const std::vector<GalleryActionRow>& actions) {
    std::string key;
    // Decimal text never holds ';', so one number cannot run into the next.
    auto add = [&key](const auto& value) { key += std::to_string(value) + ";"; };
    for (const std::int32_t value : {row.width, row.height, row.fontSize, row.gid, row.functionId})
        add(value);
    for (const auto* group : {&row.textColors, &row.backColors}) {
        for (const std::int32_t value : *group)
            add(value);
    }
    // Picture keys are hex or empty, so a state without a picture adds just ";".
    for (const std::string& picture : pictures)
        key += picture + ";";
    for (const GalleryActionRow& action : actions) {
        for (const std::int32_t value : {action.type, action.orderNr, action.irCodeType,
                                         action.durationType, action.frequency})
            add(value);
        add(action.duration);
        add(action.volume);
        // The raw code bytes may hold ';', so their count comes first: a one-byte code adds "1;",
        // the byte, then ";".
        add(action.code.size());
        key.append(action.code.begin(), action.code.end());
        key += ";";
    }
    // The label goes last with its length in front, e.g. "OK" ends the key with "2:OK".
    return key + std::to_string(row.label.size()) + ":" + row.label;
}

bool CGalleryMergeIndex::Load() {
    std::vector<GalleryBitmapRow> bitmaps;
    std::vector<std::pair<std::int32_t, std::int32_t>> memberships;
    std::vector<std::pair<std::int32_t, GalleryButtonRow>> buttons;
    std::map<std::int32_t, std::vector<GalleryActionRow>> actions;
    // If any read fails, Load returns false and keeps no keys at all.
    if (!CRecSetGalBitmaps(m_gallery).ListRows(bitmaps) ||
        !CRecSetGalBitmaps(m_gallery).ListMemberships(memberships) ||
        !CRecSetGalButtons(m_gallery).ListMemberships(buttons) ||
        !CRecSetGalActions(m_gallery).ListAll(actions))
        return false;
    for (const GalleryBitmapRow& bitmap : bitmaps) {
        // A file name that is not plain gets an empty key: it is never matched by content, but
        // buttons still find it in m_pictureKeys.
        const std::string key = CGalleryBitmapStore::IsPlainName(bitmap.fileName)
                                    ? PictureKey(m_files.PathOf(bitmap.fileName))
                                    : std::string();
        m_pictureKeys[bitmap.id] = key;
        if (!key.empty())
            m_pictures.emplace(key, bitmap.id);
    }
    m_memberships.insert(memberships.begin(), memberships.end());
    for (const auto& [category, button] : buttons) {
        PictureKeys pictures;
        for (std::size_t state = 0; state < pictures.size(); ++state) {
            const auto found = m_pictureKeys.find(button.bitmaps[state]);
            // A reference of -1, or one no bitmap row has, gives an empty key for that state.
            pictures[state] = found == m_pictureKeys.end() ? std::string() : found->second;
        }
        // operator[] gives a button without actions an empty list, so its key has no action part.
        m_buttons.emplace(category, ButtonKey(button, pictures, actions[button.id]));
    }
    return true;
}

std::int32_t CGalleryMergeIndex::FindPicture(const std::string& key) const {
    const auto found = key.empty() ? m_pictures.end() : m_pictures.find(key);
    return found == m_pictures.end() ? -1 : found->second;
}

void CGalleryMergeIndex::AddPicture(const std::string& key, std::int32_t id) {
    if (!key.empty())
        m_pictures.emplace(key, id);
}

bool CGalleryMergeIndex::IsInCategory(std::int32_t category, std::int32_t bitmap) const {
    return m_memberships.count({category, bitmap}) > 0;
}

void CGalleryMergeIndex::AddToCategory(std::int32_t category, std::int32_t bitmap) {
    m_memberships.emplace(category, bitmap);
}

bool CGalleryMergeIndex::HasButton(std::int32_t category, const std::string& key) const {
    return m_buttons.count({category, key}) > 0;
}

void CGalleryMergeIndex::AddButton(std::int32_t category, const std::string& key) {
    m_buttons.emplace(category, key);
}
