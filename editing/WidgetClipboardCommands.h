#pragma once

#include <vector>

class CClipboard;
class CDocVorn;
class CFolderPage;
class CWidget;
class CWidgetFrame;
struct CSelectedObjects;

// The Edit menu's Copy, Cut, Delete and Paste on the canvas, acting on the application's
// selection in one document: one button (clipboard type 2, undo 101 and 103), one panel (7,
// 151 and 152), one status field (deleted only, 104), one group (9, 403 and 404) or several
// objects (10, 406 and 408).
//
// Deleting a button others link to asks first; declining changes nothing, the undo history
// included. A delete removes the links to what goes, and what goes stops counting on the
// targets of its own links and jumps until an undo brings it back.
class CWidgetClipboardCommands {
public:
    explicit CWidgetClipboardCommands(CDocVorn& document) : m_document(document) {}

    bool CanCopy() const;
    bool CanCut() const;
    bool CanDelete() const;
    // Whether the clipboard's content may be pasted on the page while the selection is a
    // widget, group, page or caption of this document.
    bool CanPaste(const CFolderPage* page) const;

    void Copy();
    // Copy, then delete; false when the delete did not happen.
    bool Cut();
    // False when nothing was selected or the user declined the link question.
    bool Delete();
    // False when the content cannot go on the page (the user is told when it is full).
    bool Paste(CFolderPage& page);

private:
    CSelectedObjects Selected() const;
    CClipboard* Clipboard() const;

    bool DeleteWidget(const CSelectedObjects& selected);
    bool DeleteGroup(const CSelectedObjects& selected);
    bool DeleteSeveral(const CSelectedObjects& selected);

    bool PasteButton(CFolderPage& page, CClipboard& clipboard);
    bool PastePanel(CFolderPage& page, CClipboard& clipboard);
    bool PasteGroup(CFolderPage& page, CClipboard& clipboard);
    bool PasteSeveral(CFolderPage& page, CClipboard& clipboard);
    // A single pasted widget joins the page (undo 101 or 151) and becomes the selection.
    void AppendPasted(CFolderPage& page, CWidget* widget, int undoType);

    CDocVorn& m_document;
};
