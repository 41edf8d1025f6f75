#pragma once

#include "Dimension.h"
#include "FolderSet.h"
#include "HardkeySet.h"
#include "ModelObject.h"
#include "Point.h"

#include <cstdint>
#include <string>

class CModelDocument;

// A node of the configuration tree: a device, a home folder or a page. It owns its
// sub-folders and hard keys.
class CFolder : public CModelObject {
    DECLARE_MODEL_CLASS(CFolder)
public:
    enum FolderType : std::int32_t {
        TypeSystemDevice = 0,
        TypeDevice = 2,
        TypePage = 5,
        TypeSystemPage = 6,
        TypeHomePage = 7,
        TypeHomeDevice = 10,
        TypeSystemPage2 = 11,
        TypeSystemPage3 = 12,
        TypeHomePage2 = 13
    };

    CFolder() = default;
    ~CFolder() override;
    CFolder(const CFolder&) = delete;
    CFolder& operator=(const CFolder&) = delete;

    int GetNrOfFolders() const { return m_folders.GetNrOfFolders(); }
    // Gives the sub-folder this folder's document and makes this folder its parent, then
    // appends (standard hard keys as CFolderSet::AddFolder says); -1 for null.
    int AddFolder(CFolder* folder, bool bWithoutKeys = false);
    // The same, inserting before index; false for null.
    bool InserFolderAt(int index, CFolder* folder, bool bWithoutKeys = false);
    CFolder* GetFolder(int index) const { return m_folders.GetFolder(index); }
    // Takes the sub-folder out without destroying it; false out of range.
    bool RemoveFolder(int index) { return m_folders.RemoveFolder(index, RemoveMode::Detach); }
    // Destroys every sub-folder.
    void RemoveAllFolders() { m_folders.RemoveAllFolders(); }
    CFolderSet& GetFolderSet() { return m_folders; }

    std::int32_t GetFolderType() const { return m_nFolderType; }
    // Accepts 0 to 7 and 9 to 13.
    bool SetFolderType(std::int32_t type);
    const std::string& GetFolderName() const { return m_name; }
    void SetFolderName(const std::string& name) { m_name = name; }
    // The name as the tree shows a hidden folder: "[" + name + "]".
    std::string SetHiddenFolderName() const;
    // The name without its first and last character, whatever they are: a hidden folder's
    // name carries the marker there.
    std::string RemoveHiddenFolderName() const;
    // Whether a name carries the hidden marker: square brackets around it.
    static bool HasHiddenMarker(const std::string& name);
    // The name with its hidden marker taken off; a name without one comes back whole, so a
    // plain name never loses characters.
    static std::string WithoutHiddenMarker(const std::string& name);
    // Devices and pages can be hidden; other folders never are.
    virtual bool IsHidden() const { return false; }
    // The name a user reads: a hidden folder's without its marker, any other as it stands
    // (brackets a user typed around a shown folder's name are part of that name).
    std::string GetShownFolderName() const;

    void IncreaseLink() { ++m_nLinkCount; }
    void DecreaseLink() { --m_nLinkCount; }
    std::int32_t IsLinked() const { return m_nLinkCount; }

    CPoint GetPosition() const { return m_position; }
    void SetPosition(const CPoint& position) { m_position = position; }
    CDimension GetDimension(bool bDisplay = false) const;
    void SetDimension(const CDimension& dimension, bool bDisplay = false);
    void SetDimension(std::int32_t width, std::int32_t height, bool bDisplay = false);

    int GetNrOfHardkeys() const { return m_hardkeys.GetNrOfHardkeys(); }
    // Gives the key this folder's document, then appends; -1 for null.
    int AddHardkey(CHardkey* key);
    CHardkey* GetHardkey(int index) const { return m_hardkeys.GetHardkey(index); }
    bool SetHardkey(int index, CHardkey* key) { return m_hardkeys.SetHardkey(index, key); }
    void RemoveAllHardkeys() { m_hardkeys.RemoveAllHardkeys(); }

    CModelDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CModelDocument* document) { m_pDocument = document; }
    CFolder* GetParentFolder() const { return m_pParentFolder; }
    void SetParentFolder(CFolder* parent) { m_pParentFolder = parent; }

    // Ids kept by the file reader while it links the tree together.
    std::int32_t GetFirstPageId() const { return m_nFirstPageId; }
    void SetFirstPageId(std::int32_t id) { m_nFirstPageId = id; }
    std::int32_t GetNextId() const { return m_nNextId; }
    void SetNextId(std::int32_t id) { m_nNextId = id; }

    // Destroys every action list below this folder. Run before the structure is destroyed,
    // so that aliases linking objects of the same subtree never outlive their targets.
    virtual void ReleaseActions();

private:
    CFolderSet m_folders;
    CHardkeySet m_hardkeys;
    std::int32_t m_nFolderType = -1;
    std::string m_name;
    std::int32_t m_nLinkCount = 0;
    CPoint m_position;
    CDimension m_dimension;
    CDimension m_displayDimension;
    CModelDocument* m_pDocument = nullptr; // not owned
    CFolder* m_pParentFolder = nullptr;    // not owned
    std::int32_t m_nFirstPageId = 0;
    std::int32_t m_nNextId = 0;
};
