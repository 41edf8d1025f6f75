#pragma once

#include <vector>

class CDocBase;
class CFolderPage;
class CWidget;
class CWidgetFrame;

// Makes what a command put on or took off a page the application's selection: the selection
// record and the widgets' selected flags and group states, which the canvas shows.
class CWidgetSelector {
public:
    explicit CWidgetSelector(CDocBase& document) : m_document(document) {}

    // The only selected object: a button, panel or status field (kinds 2, 3, 4).
    void SelectWidget(CFolderPage& page, CWidget* widget);
    // A whole group (kind 10).
    void SelectGroup(CFolderPage& page, CWidgetFrame* frame);
    // Several objects (kind 11); group members keep their group.
    void SelectSeveral(CFolderPage& page, const std::vector<CWidget*>& widgets);
    // The page itself, with the kind of a click on it outside its widgets.
    void SelectPage(CFolderPage& page);

    // The selection kind of a single widget: 2, 3 or 4.
    static int KindOf(const CWidget& widget);

private:
    CDocBase& m_document;
};
