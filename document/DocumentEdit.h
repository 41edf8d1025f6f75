#pragma once

#include "ViewHint.h"

#include <functional>
#include <vector>

class CDocBase;
class CFolder;
class CFolderPage;
class CKeptAliases;
class CUndoRedoElement;
class CWidget;
class CWidgetFrame;

// The one road of every edit of a document, for the canvas, the tree, the property pages
// and the document's own commands alike:
//
//   1. record an undo element holding the state before the change (Record), or none for
//      the edits that keep no history (Apply: action lists, hard keys, system items);
//   2. change the model;
//   3. mark the document modified (zooming only changes the view and does not);
//   4. tell the views what changed (CDocBase::ViewsUpdate with a CViewHint).
//
// Objects that leave the tree go through TakeOut, which keeps link counts and outside
// references right: the aliases that point at the object are removed, the selection and
// the document's remembered targets forget it, and the aliases it carries stop counting
// while an undo element holds it. Within Record the removed aliases go into the recorded
// element, so that undoing the removal gives the other objects their links back; without
// an element to keep them they are destroyed. A command that removes an object others link
// to asks first with ConfirmRemoval, before recording anything.
//
//     CDocumentEdit edit(document);
//     if (!edit.ConfirmRemoval(button))
//         return;
//     edit.Record(103, [&](CUndoRedoElement& e) {
//             e.SetWidgetButton(button);
//             e.SetFolderPage(page);
//             e.SetWidgetIndex(page->GetWidget(button));
//         },
//         [&] { edit.TakeOut(*page, button); });
class CDocumentEdit {
public:
    using Fill = std::function<void(CUndoRedoElement&)>;
    using Change = std::function<void()>;

    explicit CDocumentEdit(CDocBase& document) : m_document(document) {}
    // Take-outs note in into what they remove (an undo applier's opposite element): the
    // aliases that pointed at it and the places of frames.
    CDocumentEdit(CDocBase& document, CUndoRedoElement* into)
        : m_document(document), m_into(into) {}

    // An edit that can be undone. A new element of the type gets its references and the
    // values as they are before the change from fill, and the document; it goes onto the
    // undo list as a new edit (emptying the redo list). Then change runs, the document is
    // marked modified and the views learn what changed, worked out from the element type
    // and its references. Answers the element, which the undo list owns. Zooming changes
    // nothing the file keeps: it leaves the modified state as it is.
    CUndoRedoElement* Record(int type, const Fill& fill, const Change& change);

    // An edit that keeps no undo element: change, mark modified (no undo clears the mark),
    // tell the views the hint.
    void Apply(const Change& change, const CViewHint& hint);

    // Asks the link question when other objects link to what is about to be removed (for
    // a group or several widgets: to any of their buttons). False when the user declines;
    // true when nothing is linked or the user agrees.
    bool ConfirmRemoval(const std::vector<CWidget*>& widgets) const;
    bool ConfirmRemoval(CWidget* widget) const {
        return ConfirmRemoval(std::vector<CWidget*>{widget});
    }
    bool ConfirmRemoval(CFolder* folder) const;

    // Takes an object out of the tree without destroying it (cut, delete, moving away; the
    // undo element holds it, or the caller destroys it): the aliases that point at it are
    // removed, outside references to it are forgotten, and the aliases it carries stop
    // counting until it comes back.
    void TakeOut(CFolderPage& page, CWidget* widget);
    // A group: the frame leaves the page's frame list and its members the page.
    void TakeOutGroup(CFolderPage& page, CWidgetFrame* frame);
    // A group dissolves (ungroup): the frame leaves the page's frame list, its members stay.
    // False when the frame is not the page's.
    bool TakeOutFrame(CFolderPage& page, CWidgetFrame* frame);
    // A sub-folder (a page of its device).
    void TakeOut(CFolder& parent, CFolder* folder);
    // A top-level folder of the document.
    void TakeOutTopLevel(CFolder* folder);

private:
    // The element that notes what a take-out removes: the given one, else the element being
    // recorded; null when there is none (the aliases removed are then destroyed).
    CUndoRedoElement* Holder() const;
    CKeptAliases* Keeper() const;
    // Takes the frame out of the page's frame list, noting its place; dissolving frees its
    // members (group state 1).
    bool LeaveFrameList(CFolderPage& page, CWidgetFrame* frame, bool dissolve);

    CDocBase& m_document;
    CUndoRedoElement* m_into = nullptr;
};
