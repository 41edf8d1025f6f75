#pragma once

#include "StackingOrder.h"

#include <vector>

class CDocVorn;
class CFolderPage;
class CWidget;
class CWidgetSelector;

// The Layout commands of the canvas on the application's selection of one document:
// centring, the stacking order, grouping and ungrouping. Each goes through the document's
// one road (undo element, model change, modified mark, views told) and leaves the selection
// record saying what is selected afterwards. A command that would change nothing records
// nothing and answers false.
class CWidgetArranger {
public:
    explicit CWidgetArranger(CDocVorn& document) : m_document(document) {}

    // Centring on the page in display pixels: the selection's top (left) goes to half the
    // page's zoomed height (width) less half its own, each half rounded towards zero. One
    // widget records 107, 155 or 108; a group or several objects are centred as one
    // rectangle, the union of theirs, and record 405 or 407.
    bool CanCenter() const;
    bool CenterVertically();
    bool CenterHorizontally();

    // Stacking order (undo 500): groups move as one block; several selected objects keep
    // their order among themselves. Bring to Front is possible exactly when Bring Forward
    // is, Send to Back when Send Backward is.
    bool CanBringForward() const;
    bool CanSendBackward() const;
    bool BringToFront();
    bool BringForward();
    bool SendBackward();
    bool SendToBack();

    // Grouping the widgets selected on their own (at least two, not on the overview pages
    // of folder types 11 and 12) into a new group (undo 402), selected afterwards. The
    // members stand together from the anchor's place: the anchor's index less the number of
    // members before it. The anchor is the widget given when it is one of the members, else
    // the last member.
    bool CanGroup() const;
    bool Group(CWidget* anchor);
    // The same with the selector's anchor, which is cleared afterwards.
    bool Group(CWidgetSelector& selector);
    // Dissolving the selected group (undo 401): its members stay in place and order and are
    // selected one by one.
    bool CanUngroup() const;
    bool Ungroup();

    // The overview pages (folder types 11 and 12) hold no groups.
    static bool TakesGroups(const CFolderPage& page);

private:
    bool Center(bool vertically);
    bool Restack(CStackingOrder::Move move);
    bool CanRestack(CStackingOrder::Move move) const;
    // The widgets selected on their own on the page: the future members of a group.
    static std::vector<CWidget*> FreeSelected(const CFolderPage& page);

    CDocVorn& m_document;
};
