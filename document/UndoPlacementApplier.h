#pragma once

#include "UndoLinkGuard.h"
#include "UndoOutcome.h"

class CDocBase;
class CUndoRedoElement;
class CWidget;

// Undoes and redoes what stands on a page: single widgets added or removed (101 to 104, 151,
// 152), groups formed, dissolved, added, removed or moved (401 to 405) and several objects
// added, moved or removed together (406 to 408). Removed objects go into the opposite
// element, which holds them until they come back.
class CUndoPlacementApplier {
public:
    using Element = CUndoRedoElement;

    // replay: a redo, whose removals the user agreed to when making them.
    CUndoPlacementApplier(CDocBase& document, bool replay)
        : m_doc(document), m_links(document, replay) {}

    // Single widgets.
    UndoOutcome RemoveWidget(Element& element, Element& opposite, CWidget* widget);
    bool InsertWidget(Element& element, CWidget* widget);

    // Groups.
    bool Regroup(Element& element);
    bool Ungroup(Element& element, Element& opposite);
    UndoOutcome RemoveGroup(Element& element, Element& opposite);
    bool InsertGroup(Element& element);
    bool ApplyGroupPositions(Element& element, Element& opposite);

    // Several objects.
    UndoOutcome RemoveObjects(Element& element, Element& opposite);
    bool ApplyObjectPositions(Element& element, Element& opposite);
    bool InsertObjects(Element& element, Element& opposite);

private:
    CDocBase& m_doc;
    CUndoLinkGuard m_links;
};
