#pragma once

#include <vector>

class CDocBase;
class CFolderPage;
class CWidget;
class CWidgetFrame;

// What the application's selection holds on the canvas of one document: the page and the
// selected widgets of that page in stacking order (a selected group counts all its members).
// Empty when the selection is no widget selection of this document.
class CSelectedWidgets {
public:
    explicit CSelectedWidgets(const CDocBase& document);

    CFolderPage* GetPage() const { return m_page; }
    const std::vector<CWidget*>& GetWidgets() const { return m_widgets; }
    int GetKind() const { return m_kind; }
    bool IsEmpty() const { return m_widgets.empty(); }
    // The group when the selection is exactly one whole group, else null.
    CWidgetFrame* GetGroup() const;

    // True for the kinds that stand for widgets: one button, panel or status field, one
    // group, several objects.
    static bool IsWidgetKind(int kind);
    // The selected widgets of a page, in stacking order; a group comes whole when any of its
    // members is selected.
    static std::vector<CWidget*> Of(const CFolderPage& page);
    // The selection kind of these widgets of the page: the page's own kind when there are
    // none; a group (10) when they are exactly one group's members; one button, panel or
    // status field (2, 3, 4) for a single free widget; several objects (11) otherwise.
    static int KindOf(const CFolderPage& page, const std::vector<CWidget*>& widgets);
    // The group whose members are exactly these widgets, or null.
    static CWidgetFrame* WholeGroup(const CFolderPage& page, const std::vector<CWidget*>& widgets);
    // The unit a widget moves and stacks with: its group's members, or itself.
    static std::vector<CWidget*> UnitOf(const CFolderPage& page, CWidget* widget);

private:
    CFolderPage* m_page = nullptr;
    std::vector<CWidget*> m_widgets;
    int m_kind = -1;
};
