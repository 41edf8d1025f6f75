#pragma once

#include "Dimension.h"

#include <string>
#include <string_view>
#include <vector>

class CCeBitmap;
class CTraceLog;

// The bitmap pool of a document: each distinct image once, identified by its checksum and
// counted by its users. An entry's index is the bitmap index widgets store; entries never
// move and a released entry stays null, so indices held elsewhere stay valid.
class CBitmapSet {
public:
    CBitmapSet() = default;
    ~CBitmapSet();
    CBitmapSet(const CBitmapSet&) = delete;
    CBitmapSet& operator=(const CBitmapSet&) = delete;

    // Where the pool writes its "Bitmap ADDED/INCREASED" lines (level 5); may be null.
    void SetTraceLog(CTraceLog* log) { m_log = log; }

    // Each answers the bitmap index, or -1 when the image fails to load.
    int AddBitmap(unsigned short resourceId);
    int AddBitmap(const std::string& path);
    int AddBitmap(const CCeBitmap* bitmap);
    // The bytes of a Windows bitmap file; source names them in the trace log.
    int AddBitmapFile(std::string_view bytes, const std::string& source);
    // Pools the same picture as a live entry again, as adding it would: one more reference
    // and the "INCREASED" line for the source. For a reader that knows a file holds the same
    // bytes as one it added before. Answers the index, or -1 for a released or missing entry.
    int AddReference(int index, const std::string& source);

    // The entry, or null out of range or for a released entry.
    CCeBitmap* GetBitmap(int index) const;
    // Number of entries, released ones included.
    int GetNrOfBitmaps() const { return static_cast<int>(m_bitmaps.size()); }
    // The entry's image size; -1, -1 for a released entry or an index out of range.
    CDimension GetDimension(int index) const;
    // Lowers the count, destroying the bitmap when it was the last user; false out of range
    // or for a released entry.
    bool RemoveBitmap(int index);
    // Index of the first live entry with the bitmap's checksum, or -1.
    int CheckBitmaps(const CCeBitmap* bitmap) const;
    // True when both exist and hold the same picture: equal checksums and equal sizes (the
    // checksum alone cannot tell a 1 x 4 line from a 4 x 1 line of one colour).
    bool Compare(const CCeBitmap* a, const CCeBitmap* b) const;
    // Destroys every bitmap and empties the list.
    void RemoveAllBitmaps();
    // Empties the list without destroying the bitmaps: another owner has taken them over.
    void SetBitmap();

private:
    int Pool(CCeBitmap* loaded, const std::string& source);

    std::vector<CCeBitmap*> m_bitmaps;
    CTraceLog* m_log = nullptr;
};
