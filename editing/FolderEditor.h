#pragma once

#include <functional>

class CDocVorn;
class CFolder;
class CFolderDevice;
class CFolderPage;

// The configuration tree's commands on devices and pages, without widgets: inserting,
// deleting, the clipboard, moving, hiding, the template and protection flags, and the rules
// of dragging folders within a document and into another. Each acts on the folder it is
// given (the tree passes its selected item's folder) and goes through the document's one
// road for edits, so it can be undone; the tree follows through the document's hints and the
// application's selection, which names the new or moved folder afterwards.
//
// What may be done with which folder is CFolderRules'.
class CFolderEditor {
public:
    explicit CFolderEditor(CDocVorn& document) : m_document(document) {}

    // A new "New Device" at the end of the top-level folders.
    CFolderDevice* InsertDevice();
    // Whether a page can be added where the folder is: a device (or a page of it) that takes
    // pages.
    static bool CanInsertPage(const CFolder* folder);
    // A new page at the end of the device: "Home Page" under the Home device, else "New Page".
    CFolderPage* InsertPage(CFolderDevice& device);

    // A user device or a page of a device that takes pages.
    static bool CanDelete(const CFolder* folder);
    // Asks the link question first when buttons link to the folder, unless the delete is
    // part of a cut (which asked already). False when refused or declined.
    bool Delete(CFolder* folder, bool partOfCut = false);
    bool Cut(CFolder* folder);
    static bool CanCopy(const CFolder* folder) { return CanDelete(folder); }
    void Copy(CFolder* folder);
    // Whether the clipboard's device or page can be pasted with the folder selected (null
    // when nothing is).
    bool CanPaste(const CFolder* selected) const;
    // A device goes in after the selected device (or at the end); a page after the selected
    // page, or at the end of the selected device. Answers the new folder, or null.
    CFolder* Paste(CFolder* selected);

    static bool CanMoveUp(const CFolder* folder);
    static bool CanMoveDown(const CFolder* folder);
    bool MoveUp(CFolder* folder);
    bool MoveDown(CFolder* folder);

    static bool CanToggleHidden(const CFolder* folder) { return CanDelete(folder); }
    bool ToggleHidden(CFolder* folder);
    // Only in advanced mode, for a user device.
    bool CanToggleTemplate(const CFolder* folder) const;
    bool ToggleTemplate(CFolderDevice* device);
    void ToggleProtected();

    // Dragging a folder onto a target (null: the empty part of the tree), within the same
    // document or into another.
    static bool CanDrop(const CFolder* dragged, const CFolder* target, bool sameDocument);
    // Within this document: the dragged folder takes the target's place (a device dropped on
    // a device or on one of its pages; a page dropped on a page), or goes to the end (of the
    // target device for a page; of the document for a device without a target).
    bool MoveTo(CFolder* dragged, CFolder* target);
    // Into another document: a copy of the dragged folder is pasted there by the target's
    // rules. The clipboard holds nothing of the drag afterwards.
    static CFolder* CopyTo(CFolder* dragged, CDocVorn& targetDocument, CFolder* target);

private:
    bool DeleteDevice(CFolderDevice* device);
    bool DeletePage(CFolderPage* page);
    CFolder* PasteDevice(const CFolder* selected);
    CFolder* PastePage(CFolder* selected);
    bool SwapWithNeighbour(CFolder* folder, int step);
    bool Relocate(int type, CFolder* folder, CFolderDevice* target, int index);
    // Records an edit whose element names a page (or null), a device and a folder index:
    // where the folder is before the change.
    void RecordPlace(int type, CFolderPage* page, CFolderDevice* device, int index,
                     const std::function<void()>& change);
    // The application's selection names the folder's tree item.
    void Select(CFolder* folder) const;

    CDocVorn& m_document;
};
