#pragma once

class CDocBase;
class CFolder;
class CFolderPage;
class CModelObject;
class CWidget;

// The application's one selection record: what kind of object is selected, in which
// document and on which page. The canvas, the tree and the properties sheet share it.
class CCeSelection {
public:
    // What is selected: the canvas's kinds, then from TreePage on the kinds of the
    // configuration tree's items.
    enum Kind : int {
        None = -1,
        Button = 2,
        Panel = 3,
        StatusField = 4,
        Page = 5,
        SystemPage = 6,
        Caption = 7,
        Group = 10,
        Several = 11,
        DeviceOverviewPage = 13,
        PageOverviewPage = 14,
        TreePage = 101,
        TreeSystemPage = 102,
        TreeDevice = 103,
        TreeSystemDevice = 104,
        TreeDeviceOverview = 105,
        TreePageOverview = 106,
        TreeHome = 107,
        TreeHomePage = 108
    };

    void Set(int kind, CDocBase* document, CFolderPage* page, CWidget* widget = nullptr,
             CFolder* folder = nullptr);
    void Clear();

    int GetKind() const { return m_kind; }
    CDocBase* GetDocument() const { return m_document; }
    CFolderPage* GetPage() const { return m_page; }
    CWidget* GetWidget() const { return m_widget; }
    CFolder* GetFolder() const { return m_folder; }
    bool RefersTo(const CDocBase* document) const { return m_document == document; }

    // The kind of a click on the page outside its widgets: the system page and the two
    // overview pages have kinds of their own.
    static int PageKindOf(const CFolderPage* page);
    // Whether the kind is one of a tree item's (the tree, not the canvas, made the selection).
    static bool IsTreeKind(int kind) { return kind >= TreePage; }

    // The object leaves the tree: a selected widget that goes with it leaves the selection
    // to its page; a page or folder that goes with it clears the selection.
    void Forget(const CModelObject* leaving);

private:
    int m_kind = None;
    CDocBase* m_document = nullptr;
    CFolderPage* m_page = nullptr;
    CWidget* m_widget = nullptr;
    CFolder* m_folder = nullptr;
};
