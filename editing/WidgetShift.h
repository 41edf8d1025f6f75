#pragma once

#include "Point.h"

#include <vector>

class CDocBase;
class CFolderPage;
class CWidget;

// Moves widgets of one page to new model positions as one undo step: a button, a panel or a
// status field on its own (107, 155, 108), one whole group (405) or several objects (407).
class CWidgetShift {
public:
    // One position per widget. Nothing is recorded and false answered when no widget would
    // change its position.
    static bool Apply(CDocBase& document, CFolderPage& page, const std::vector<CWidget*>& widgets,
                      const std::vector<CPoint>& positions);
    // Every widget moved by the same model offset.
    static bool By(CDocBase& document, CFolderPage& page, const std::vector<CWidget*>& widgets,
                   CPoint offset);
    // The undo element type that records moving these widgets of the page.
    static int ElementTypeOf(const CFolderPage& page, const std::vector<CWidget*>& widgets);
    // The smallest model rectangle's top-left holding the widgets' positions.
    static CPoint TopLeftOf(const std::vector<CWidget*>& widgets);
};
