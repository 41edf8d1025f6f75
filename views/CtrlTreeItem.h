#pragma once

#include <memory>
#include <string>

class CCeSelection;
class CDocBase;
class CFolder;
class CFolderPage;

// The record behind one item of the configuration tree: which model object the item stands
// for, and how it shows (label, image), what it selects and what a double click on it does.
// It points at a folder the document owns and owns nothing itself.
class CCtrlTreeItem {
public:
    // The images of the tree, by their index in its image list.
    enum Image {
        ImageSystem = 0,
        ImageDevice = 1,
        ImagePage = 2,
        ImageProperties = 3,
        ImageHiddenDevice = 5,
        ImageTemplateDevice = 6,
        ImageProtectedSystem = 7,
        ImageHiddenPage = 8,
        ImageSystemPage = 10,
        ImageSystemPageAdvanced = 11,
        ImageHome = 12,
        ImageHomePage = 13,
        ImageDeviceOverview = 14,
        ImageDeviceOverviewAdvanced = 15,
        ImagePageOverview = 16,
        ImagePageOverviewAdvanced = 17,
        NrOfImages = 18
    };

    // What a double click on the item asks for.
    enum class Opens { Nothing, Page, Properties };

    // What the images depend on besides the model object.
    struct Display {
        bool advancedMode = false;
        // The configuration is protected (the System device shows a padlock).
        bool protectedConfiguration = false;
    };

    explicit CCtrlTreeItem(CFolder* folder) : m_folder(folder) {}
    virtual ~CCtrlTreeItem() = default;
    CCtrlTreeItem(const CCtrlTreeItem&) = delete;
    CCtrlTreeItem& operator=(const CCtrlTreeItem&) = delete;

    // The record of a folder's own item: a top-level folder becomes a device, the Home
    // device or the System device by its type, a sub-folder a page. Null for null.
    static std::unique_ptr<CCtrlTreeItem> Make(CFolder* folder);

    // The folder the item stands for (for a " Properties" item: its device).
    CFolder* GetFolder() const { return m_folder; }
    // The device the item belongs to: itself, or the device of a page.
    virtual CFolder* GetDevice() const { return m_folder; }
    // The page of a page item; null for every other item.
    virtual CFolderPage* GetPage() const { return nullptr; }

    // The text of the item, in the model's character set.
    virtual std::string GetLabel() const = 0;
    virtual int GetImage(const Display& display) const = 0;
    // The selection kind the item makes (CCeSelection::TreePage and on): a " Properties"
    // item makes its device's.
    int GetTreeKind() const;
    // True for devices that show a " Properties" item as their first child.
    virtual bool HasPropertiesItem() const { return false; }
    // True for the " Properties" item itself.
    virtual bool IsPropertiesItem() const { return false; }

    // Pages (and, in advanced mode, the System device's pages) open on the canvas; the
    // " Properties" items open the properties sheet.
    Opens GetDoubleClick(const Display& display) const { return OpensOf(GetImage(display)); }
    static Opens OpensOf(int image);

    // Makes the item the application's selection in the document.
    void Select(CCeSelection& selection, CDocBase* document) const;
    // True when the selection is the one this item makes.
    bool IsSelectedBy(const CCeSelection& selection) const;

private:
    CFolder* m_folder; // not owned
};
