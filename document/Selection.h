#pragma once

class CDocBase;
class CFolder;
class CFolderPage;
class CWidget;

// The application's one selection record: what kind of object is selected, in which
// document and on which page. The canvas, the tree and the properties sheet share it.
class CCeSelection {
public:
    // Selection kinds the document itself uses; the views define the rest.
    enum Kind : int {
        None = -1,
        Button = 2,
        Panel = 3,
        StatusField = 4,
        SystemPage = 6,
        Caption = 7,
        Group = 10,
        Several = 11,
        TreeSystemPage = 102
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

private:
    int m_kind = None;
    CDocBase* m_document = nullptr;
    CFolderPage* m_page = nullptr;
    CWidget* m_widget = nullptr;
    CFolder* m_folder = nullptr;
};
