#include "BitmapSet.h"

#include "CeBitmap.h"
#include "TraceLog.h"

#include <memory>

CBitmapSet::~CBitmapSet() {
    RemoveAllBitmaps();
}

int CBitmapSet::AddBitmap(unsigned short resourceId) {
    auto bitmap = std::make_unique<CCeBitmap>();
    if (!bitmap->SetBitmap(resourceId))
        return -1;
    return Pool(bitmap.release(), "res_id " + std::to_string(resourceId));
}

int CBitmapSet::AddBitmap(const std::string& path) {
    auto bitmap = std::make_unique<CCeBitmap>();
    if (!bitmap->SetBitmap(path))
        return -1;
    return Pool(bitmap.release(), path);
}

int CBitmapSet::AddBitmapFile(std::string_view bytes, const std::string& source) {
    auto bitmap = std::make_unique<CCeBitmap>();
    if (!bitmap->SetBitmapFileBytes(bytes))
        return -1;
    return Pool(bitmap.release(), source);
}

int CBitmapSet::AddBitmap(const CCeBitmap* bitmap) {
    auto copy = std::make_unique<CCeBitmap>();
    if (!copy->SetBitmap(bitmap))
        return -1;
    return Pool(copy.release(), "CCeBitmap");
}

int CBitmapSet::AddReference(int index, const std::string& source) {
    CCeBitmap* bitmap = GetBitmap(index);
    if (!bitmap)
        return -1;
    bitmap->IncreaseRef();
    if (m_log)
        m_log->Write(CTraceLog::Bitmap, "Bitmap INCREASED: " + source);
    return index;
}

CCeBitmap* CBitmapSet::GetBitmap(int index) const {
    if (index < 0 || index >= GetNrOfBitmaps())
        return nullptr;
    return m_bitmaps[static_cast<std::size_t>(index)];
}

CDimension CBitmapSet::GetDimension(int index) const {
    const CCeBitmap* bitmap = GetBitmap(index);
    return bitmap ? bitmap->GetDimension() : CDimension();
}

bool CBitmapSet::RemoveBitmap(int index) {
    CCeBitmap* bitmap = GetBitmap(index);
    if (!bitmap)
        return false;
    if (bitmap->GetRef() < 2) {
        delete bitmap;
        // The entry stays, empty, so that the indices after it keep their meaning.
        m_bitmaps[static_cast<std::size_t>(index)] = nullptr;
    } else {
        bitmap->DecreaseRef();
    }
    return true;
}

int CBitmapSet::CheckBitmaps(const CCeBitmap* bitmap) const {
    for (int i = 0; i < GetNrOfBitmaps(); ++i) {
        if (Compare(m_bitmaps[static_cast<std::size_t>(i)], bitmap))
            return i;
    }
    return -1;
}

// The checksum covers the pixel bytes only, so a one-pixel line across and the same line
// down have equal checksums; the sizes tell them apart.
bool CBitmapSet::Compare(const CCeBitmap* a, const CCeBitmap* b) const {
    return a && b && a->GetChecksum() == b->GetChecksum() && a->GetDimension() == b->GetDimension();
}

void CBitmapSet::RemoveAllBitmaps() {
    for (CCeBitmap* bitmap : m_bitmaps)
        delete bitmap;
    m_bitmaps.clear();
}

void CBitmapSet::SetBitmap() {
    m_bitmaps.clear();
}

// Takes ownership of a loaded bitmap: either an equal entry gains a user and the new
// bitmap is dropped, or it becomes a new entry at the end. Released entries are not reused.
int CBitmapSet::Pool(CCeBitmap* loaded, const std::string& source) {
    std::unique_ptr<CCeBitmap> owned(loaded);
    const int existing = CheckBitmaps(owned.get());
    if (existing >= 0) {
        m_bitmaps[static_cast<std::size_t>(existing)]->IncreaseRef();
        if (m_log)
            m_log->Write(CTraceLog::Bitmap, "Bitmap INCREASED: " + source);
        return existing;
    }
    owned->IncreaseRef();
    m_bitmaps.push_back(owned.get());
    owned.release();
    if (m_log)
        m_log->Write(CTraceLog::Bitmap, "Bitmap ADDED: " + source);
    return GetNrOfBitmaps() - 1;
}
