#pragma once

#include "BitmapSet.h"
#include "FolderSet.h"
#include "RemoveMode.h"
#include "SysPropsQM140.h"

#include <string>

class CCeBitmap;
class CFolder;
class CTraceLog;

// The model side of one open configuration: it owns the top-level folders (0 the System
// device, then the Home device, then the user's devices), the bitmap pool and the system
// properties, and holds the zoom factor by which display geometry is derived. Every model
// object refers back to it (not owned).
class CModelDocument {
public:
    CModelDocument() = default;
    // Destroys the folders first (marking the document as closing, so that aliases being
    // destroyed leave their targets alone), then the pool.
    virtual ~CModelDocument();
    CModelDocument(const CModelDocument&) = delete;
    CModelDocument& operator=(const CModelDocument&) = delete;

    // Top-level folders.
    int GetNrOfFolders() const { return m_folders.GetNrOfFolders(); }
    CFolder* GetFolder(int index) const { return m_folders.GetFolder(index); }
    // Gives the folder this document and appends (devices get the standard hard keys unless
    // bWithoutKeys); -1 for null.
    int AddFolder(CFolder* folder, bool bWithoutKeys = false);
    // The same, inserting before index; false for null.
    bool InserFolderAt(int index, CFolder* folder, bool bWithoutKeys = false);
    // Destroys (or only takes out) the folder; false out of range.
    bool RemoveFolder(int index, RemoveMode mode = RemoveMode::Destroy);
    // Clears the entry without destroying the folder; false out of range.
    bool SetFolderToNULL(int index) { return m_folders.SetFolder(index, nullptr); }
    void RemoveAllFolders();
    CFolderSet& GetFolderSet() { return m_folders; }

    // Bitmap pool: each SetBitmap form pools the image and answers its index, -1 on failure.
    int SetBitmap(const std::string& path) { return m_bitmaps.AddBitmap(path); }
    int SetBitmap(unsigned short resourceId) { return m_bitmaps.AddBitmap(resourceId); }
    int SetBitmap(const CCeBitmap* bitmap) { return m_bitmaps.AddBitmap(bitmap); }
    CCeBitmap* GetBitmap(int index) const { return m_bitmaps.GetBitmap(index); }
    CDimension GetBitmapDimension(int index) const { return m_bitmaps.GetDimension(index); }
    bool RemoveBitmap(int index) { return m_bitmaps.RemoveBitmap(index); }
    int GetNrOfBitmaps() const { return m_bitmaps.GetNrOfBitmaps(); }
    // Empties the pool without destroying its bitmaps (another document took them over).
    void SetBitmapsToNULL() { m_bitmaps.SetBitmap(); }
    CBitmapSet& GetBitmapSet() { return m_bitmaps; }

    // The zoom factor: one of 0.5 to 4.0; other values are refused.
    float GetZoomFactor() const { return m_fZoomFactor; }
    bool SetZoomFactor(float factor);

    CSysPropsQM140& GetSystemProperties() { return m_systemProperties; }
    const CSysPropsQM140& GetSystemProperties() const { return m_systemProperties; }

    // The trace log every model object of this document writes to; may be null.
    CTraceLog* GetTraceLog() const { return m_pTraceLog; }
    void SetTraceLog(CTraceLog* log);

    // True while the document destroys its whole tree.
    bool IsClosing() const { return m_bClosing; }

private:
    CBitmapSet m_bitmaps; // declared first: destroyed after the folders that use it
    CFolderSet m_folders;
    CSysPropsQM140 m_systemProperties;
    float m_fZoomFactor = 1.0f;
    CTraceLog* m_pTraceLog = nullptr; // not owned
    bool m_bClosing = false;
};
