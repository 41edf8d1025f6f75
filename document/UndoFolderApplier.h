#pragma once

#include "UndoLinkGuard.h"
#include "UndoOutcome.h"

class CDocBase;
class CUndoRedoElement;

// Undoes and redoes the edits of pages and devices: adding and removing them (201, 202, 301,
// 302), their names, hidden flags, template flag and RF settings (203, 204, 303, 306, 307,
// 309), the remote-wide version string and timeouts (304, 305) and moving a page or device
// to another place (551 to 554).
class CUndoFolderApplier {
public:
    using Element = CUndoRedoElement;

    // replay: a redo, whose removals the user agreed to when making them.
    CUndoFolderApplier(CDocBase& document, bool replay)
        : m_doc(document), m_links(document, replay) {}

    UndoOutcome RemovePage(Element& element, Element& opposite);
    bool InsertPage(Element& element);
    bool ApplyPageValue(int type, Element& element, Element& opposite);
    UndoOutcome RemoveDevice(Element& element, Element& opposite);
    bool InsertDevice(Element& element);
    bool ApplyDeviceValue(int type, Element& element, Element& opposite);
    bool ApplySystemValue(int type, Element& element, Element& opposite);
    bool MovePage(Element& element, Element& opposite);
    bool MoveDevice(Element& element, Element& opposite);

private:
    // The channels a new RF channel overwrote on the other devices (309).
    static void RestoreOtherChannels(Element& element, Element& opposite);

    CDocBase& m_doc;
    CUndoLinkGuard m_links;
};
