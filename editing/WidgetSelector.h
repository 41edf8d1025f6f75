#pragma once

#include <vector>

class CDocBase;
class CFolderPage;
class CWidget;
class CWidgetFrame;

// Selecting on the page canvas: what a click on a widget or on a page's free area selects,
// kept in the widgets' selected flags and group states and published in the application's
// selection record (its kind, the document, the page and, for one widget or one group, the
// widget: a group is named by its frame).
//
// A click on a grouped widget selects its whole group. A selection lives on one page: a
// click on another page, or a plain click, starts afresh, and the page left behind keeps no
// selection marks.
//
// The selector also remembers the anchor: the widget clicked last on the current page, which
// grouping keeps in place.
class CWidgetSelector {
public:
    // How a click treats what is already selected: None starts afresh (a plain click),
    // Toggle takes the widget (or its group) in or out (Ctrl), Add adds it (Shift).
    enum class Extend { None, Toggle, Add };

    explicit CWidgetSelector(CDocBase& document) : m_document(document) {}

    // A click on the page on the widget, or on no widget (null): the page's own kind. An
    // extending click on no widget keeps the selection; an extending click on another page
    // than the selection's counts as a plain click.
    void Click(CFolderPage& page, CWidget* widget, Extend extend);
    // Makes exactly these widgets of the page (with their groups) the selection; none
    // selects the page. Clears the anchor.
    void SelectOnly(CFolderPage& page, const std::vector<CWidget*>& widgets);
    // Every widget of the page.
    void SelectAll(CFolderPage& page);
    // What a command put on a page becomes the selection: one widget (kind 2, 3 or 4), one
    // whole group (10), several objects (11, or what they amount to), or the page itself.
    void SelectWidget(CFolderPage& page, CWidget* widget) { SelectOnly(page, {widget}); }
    void SelectGroup(CFolderPage& page, CWidgetFrame* frame);
    void SelectSeveral(CFolderPage& page, const std::vector<CWidget*>& widgets) {
        SelectOnly(page, widgets);
    }
    void SelectPage(CFolderPage& page) { SelectOnly(page, {}); }

    // The selected widgets of the page, in stacking order.
    std::vector<CWidget*> SelectedWidgets(const CFolderPage& page) const;

    // The widget clicked last, while it stands on the page the selection is on; else null.
    CWidget* GetAnchor() const;
    void ClearAnchor();

private:
    bool ExtendsSelectionOn(const CFolderPage& page) const;
    // A fresh selection on the page: the page left behind and the page itself lose their
    // marks.
    void StartAfresh(CFolderPage& page);
    // Marks the widget, or its whole group, selected or not.
    static void Mark(CFolderPage& page, CWidget* widget, bool selected);
    // Writes the kind of what is marked on the page into the selection record.
    void Publish(CFolderPage& page);

    CDocBase& m_document;
    CWidget* m_anchor = nullptr;
    CFolderPage* m_anchorPage = nullptr;
};
