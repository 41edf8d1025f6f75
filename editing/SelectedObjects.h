#pragma once

#include <vector>

class CCeSelection;
class CDocBase;
class CFolderPage;
class CWidget;
class CWidgetFrame;

// The widgets a selection of the canvas stands for, worked out from the selection record and
// the widgets' selected flags: one widget (kinds 2 to 4), one group (10) or several objects
// (11: every selected widget of the page, a group always whole). Empty unless the selection
// is of that kind, in the document, and its objects stand on its page.
struct CSelectedObjects {
    int kind = -1;
    CFolderPage* page = nullptr;
    // Kinds 2 to 4.
    CWidget* widget = nullptr;
    // Kind 10.
    CWidgetFrame* frame = nullptr;
    // Every widget concerned (kind 10: the members in their order; 11: all of them in page
    // order).
    std::vector<CWidget*> widgets;
    // Kind 11: the groups among them.
    std::vector<CWidgetFrame*> frames;

    static CSelectedObjects Of(const CCeSelection& selection, const CDocBase& document);

    bool IsEmpty() const { return widgets.empty(); }
    // The widgets outside any group (kind 11).
    std::vector<CWidget*> FreeWidgets() const;
};
