#pragma once

#include "Point.h"
#include "Rect.h"

#include <vector>

class CDocVorn;
class CFolderPage;
class CWidget;
class CWidgetFrame;

// Moving the selected widgets of one document (the source): by arrow keys and drops within
// their page (one undo step each), resizing from the tracker's handles, and drops onto
// another page of this or another document, moving or copying. The selection record names
// what was moved or copied afterwards.
class CWidgetMover {
public:
    explicit CWidgetMover(CDocVorn& source) : m_source(source) {}

    // Moves the selection (one widget, a group or several objects) by model pixels as one
    // undo step (107, 155, 108, 405 or 407). Refused when a moved widget would lie wholly
    // outside its page.
    bool MoveBy(int dx, int dy);
    // The same, to put the top-left of the selection's bounding box at a model position.
    bool MoveTo(CPoint modelTopLeft);

    // A tracker resize of one button or panel: the new model rectangle. Position and size
    // change in one undo step (the size element, 109 or 156, also keeps the old position).
    // Refused for a widget whose picture gives it its size.
    bool Resize(CWidget* widget, const CRect& modelRect);
    // True for a button or panel with a picture: the picture's size is the widget's.
    static bool HasFixedSize(const CWidget& widget);

    // A drop of the selection onto a page of this or another document: the top-left of the
    // selection's bounding box goes to a model position of the target page. A move within
    // the selection's own page is MoveTo. A move elsewhere removes the originals (103, 152,
    // 404, 408 in this document) and inserts copies (101, 151, 403, 406 in the target's); a
    // copy only inserts. Copies that land in another document lose their links and jumps,
    // after the user agrees (unless Alt is held). Refused, changing nothing, when:
    // - the documents' zoom factors differ;
    // - a system object leaves the system page for another page (IsSystemObjectDragged);
    // - a status field would leave its page or be copied;
    // - a group would land on an overview page (folder types 11, 12);
    // - the target page has no room for the new widgets (message 61507 is shown);
    // - the user declines the link question, or, for a move, the question whether the
    //   links to the moved buttons may be removed.
    // The moved or copied objects become the selection on the target page.
    bool DropOnPage(CDocVorn& targetDocument, CFolderPage& target, CPoint modelTopLeft, bool copy,
                    bool altHeld);

    // True when a dragged widget is a system object: a status field, a system button (any
    // button type but the user's 21) or a system panel (the set-up and navigation panels).
    static bool IsSystemObjectDragged(const std::vector<CWidget*>& widgets);
    // The drop rule for system objects: refused when they leave the system page for another
    // kind of page, or go to the system page of another document.
    static bool IsSystemObjectDropRefused(const CFolderPage& source, const CFolderPage& target,
                                          const std::vector<CWidget*>& widgets);

private:
    bool IsPositionAllowed(const CFolderPage& page, const std::vector<CWidget*>& widgets,
                           CPoint offset) const;
    bool IsDropAllowed(const CFolderPage& source, const std::vector<CWidget*>& widgets,
                       const CDocVorn& targetDocument, const CFolderPage& target, bool copy) const;
    void RecordRemoval(CFolderPage& page, const std::vector<CWidget*>& widgets);
    static void RecordInsertion(CDocVorn& document, CFolderPage& page,
                                const std::vector<CWidget*>& widgets,
                                const std::vector<CWidgetFrame*>& frames);

    CDocVorn& m_source;
};
