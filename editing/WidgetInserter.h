#pragma once

#include <vector>

class CDocVorn;
class CFolderPage;
struct CRect;
class CWidget;
class CWidgetButton;
class CWidgetPanel;

// The Insert menu's Button and Panel commands of the canvas: a new widget at the front of a
// page, selected, with its undo element (101 for a button, 151 for a panel).
//
// A new button is made from the application's default button when there is one, else from
// the built-in look; it goes to the first free place of the page, searched from the place of
// the page's last insert onwards. A new panel goes to the page's top-left corner.
class CWidgetInserter {
public:
    // The size new widgets' labels get without a stored choice.
    static constexpr int DefaultFontSize = 8;

    explicit CWidgetInserter(CDocVorn& document) : m_document(document) {}

    // Whether the selection allows inserting: a widget, group, page, caption or tree page of
    // this document is selected and names its page (the current page).
    bool CanInsert() const;

    // Each answers the new widget, or null when the page is full (the user is told) or not
    // one of this document's.
    CWidgetButton* InsertButton(CFolderPage& page);
    CWidgetPanel* InsertPanel(CFolderPage& page);

    // The display rectangles of the page's widgets, for the free place search.
    static std::vector<CRect> WidgetRects(const CFolderPage& page);

private:
    CWidgetButton* NewButton(const CFolderPage& page) const;
    CWidgetButton* ButtonFromDefault(const CWidgetButton& model, const CFolderPage& page) const;
    CWidgetButton* BuiltInButton() const;
    CWidgetPanel* NewPanel() const;
    // Pools a built-in picture in the document; -1 when there is none.
    int PoolBuiltIn(int id) const;
    int LabelFontSize() const;
    // Puts the button at the page's first free place and notes it as the last insert.
    void Place(CFolderPage& page, CWidgetButton& button) const;
    void Append(CFolderPage& page, CWidget* widget, int undoType);

    CDocVorn& m_document;
};
