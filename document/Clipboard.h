#pragma once

#include "ExtendedData.h"
#include "Rect.h"
#include "RemoveMode.h"

#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

class CCeBitmap;
class CDocBase;
class CFolder;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CHardkeySet;
class CModelDocument;
class CWidget;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;
class CWidgetStatusField;

// The internal clipboard: one application-wide object carrying deep copies of devices,
// pages, widgets, groups and hard keys between places of one configuration and between open
// configurations. A copy shares no actions or bitmaps with its source; links and jumps
// survive only when the copy lands in the document it came from.
//
// It holds one copy of each kind (device, page, button, status field, panel, group, hard
// keys, several objects); a copy replaces only the held copy of its own kind, whichever document it
// comes from. Each held copy remembers its own source document.
//
// The held copies live in a private document of the clipboard: their bitmap indices refer to
// its pool, which holds copies of the pictures, so a held copy needs nothing of its source
// document once taken. Only the alias actions of held copies still point at objects of their
// source; they carry no document (so they never count on their targets) and are used only
// when pasting into that same document, after checking that each target is still in it.
//
// The clipboard keeps what it holds and decides when content is dropped; the copies
// themselves are made by the copiers of widgets, pages and devices, hard keys and actions.
class CClipboard {
public:
    enum Type {
        Empty = -1,
        Device = 0,
        Page = 1,
        Button = 2,
        StatusField = 3,
        GalleryButton = 4,
        Unused5 = 5,
        GalleryBitmap = 6,
        Panel = 7,
        Unused8 = 8,
        Group = 9,
        Several = 10
    };

    CClipboard();
    ~CClipboard();
    CClipboard(const CClipboard&) = delete;
    CClipboard& operator=(const CClipboard&) = delete;

    // Refuses values outside the table; the type then stays.
    bool SetClipboardType(int type);
    int GetClipboardType() const { return m_nType; }
    void SetDocBase(CDocBase* document);
    // The document the last copy came from; null once that document is gone.
    CDocBase* GetDocBase() const;
    // A closing document: the held copies taken from it are dropped, and when the last copy
    // came from it the clipboard is emptied (type -1). Only the address is compared, so the
    // document may already be destroyed.
    void ForgetDocument(const CDocBase* document);

    // Copying in: each takes a deep copy of the object, its bitmaps and actions, from the
    // object's own document.
    void SetWidgetButton(const CWidgetButton* button);
    void SetWidgetPanel(const CWidgetPanel* panel);
    void SetWidgetStatusField(const CWidgetStatusField* field);
    void SetWidgetFrame(const CWidgetFrame* frame);
    void SetFolderPage(const CFolderPage* page);
    void SetFolderDevice(const CFolderDevice* device);
    void CopyHardkeys(const CFolder* folder);
    // Several objects of one page (a multiple selection): the widgets given that stand on
    // the page of the first, held in the page's order, with the page's groups whose members
    // are all among them.
    void SetSeveralObjects(const std::vector<const CWidget*>& widgets);

    // Pasting out: each answers a new deep copy made for the target document (and, where
    // IR codes are concerned, the target device); the caller owns it and adds it.
    CWidgetButton* GetWidgetButton(CDocBase* target, const CFolderDevice* targetDevice);
    CWidgetPanel* GetWidgetPanel(CDocBase* target);
    CWidgetStatusField* GetWidgetStatusField(CDocBase* target);
    // A new frame whose members are new widgets; the caller adds the members to the page and
    // the frame to the page's frames.
    CWidgetFrame* GetWidgetFrame(CDocBase* target, const CFolderDevice* targetDevice);
    CFolderPage* GetFolderPage(CDocBase* target, const CFolderDevice* targetDevice);
    CFolderDevice* GetFolderDevice(CDocBase* target);
    // A new page-shaped container (a holder, no page of any tree) with new copies of the held
    // several objects in their order and new frames over the copies of grouped ones; the
    // caller moves widgets and frames onto a page and destroys the emptied container.
    CFolderPage* GetSeveralObjects(CDocBase* target, const CFolderDevice* targetDevice);
    // Whether the held several objects include a group.
    bool SeveralObjectsHoldGroups() const;
    // Copies the held keys' labels, GIDs, function ids and actions onto the folder's keys of
    // the same ids; their earlier actions are replaced.
    void PasteHardkeys(CFolder* folder, CDocBase* target);

    // The rectangle dragged on the canvas: (0, 0, width, height) of the button, status field
    // or panel copied last; empty when none is held.
    CRect GetWidgetRect() const;
    // The held button's released colour (type 2) or the held panel's colour (type 7), else 0.
    unsigned int GetWidgetColor() const;
    // The released picture of the button, status field or panel copied last (for drag
    // feedback), or null.
    const CCeBitmap* GetWidgetBitmap() const;
    // Set when the last copy took an alias action (a link or jump).
    bool IsLinked() const { return m_bContainsLinks; }

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    void SetOriginalID(int id) { m_nOriginalId = id; }
    int GetOriginalID() const { return m_nOriginalId; }

    // For each database IR code (IR code type 0) taken by the last copy, the extended data
    // of the device the code came from.
    const std::vector<CExtendedData>& GetIRIdentityRecords() const { return m_irIdentities; }

private:
    // The kinds of object the clipboard holds one copy of.
    enum Kind {
        KindButton,
        KindPanel,
        KindStatusField,
        KindFrame,
        KindPage,
        KindDevice,
        KindHardkeys,
        KindSeveral,
        NrOfKinds
    };
    // Whether a kind is held, and the document its copy came from: tracked for liveness
    // (aliases are kept only in that document while it lives), and its address kept for
    // ForgetDocument.
    struct Holding {
        bool held = false;
        QPointer<CDocBase> source;
        const CDocBase* sourceAddress = nullptr;
    };

    bool Holds(Kind kind) const { return m_holdings[kind].held; }
    // Replaces the held copy of the kind with an empty object.
    void DropHeld(Kind kind);
    // What the last copy left beside its held copy: the type, the source, the IR identity
    // records, the text and the source object ID.
    void ForgetLastCopy();
    // Starts a copy of a kind from a document: the held copy of that kind is dropped, and the
    // document becomes the source of the copy to come.
    void BeginCopy(CModelDocument* document, Kind kind);
    // The kind is held, copied from the source of the copy under way.
    void Hold(Kind kind);
    // The held hard keys become copies of the folder's keys.
    void TakeHardkeys(const CFolder* folder);
    // True when a paste of the kind into target keeps the alias actions.
    bool KeepsAliases(Kind kind, const CDocBase* target) const;
    const CWidget* HeldWidget() const;

    int m_nType = Empty;
    // Declared before the held copies: they give their bitmaps back to its pool.
    std::unique_ptr<CModelDocument> m_store;
    std::unique_ptr<CFolderDevice> m_device;
    std::unique_ptr<CFolderPage> m_page;
    std::unique_ptr<CWidgetButton> m_button;
    std::unique_ptr<CWidgetStatusField> m_statusField;
    std::unique_ptr<CWidgetPanel> m_panel;
    std::unique_ptr<CWidgetFrame> m_frame;
    std::unique_ptr<CHardkeySet> m_hardkeys;
    // Several objects, held as a page-shaped container of widgets and frames.
    std::unique_ptr<CFolderPage> m_several;
    std::array<Holding, NrOfKinds> m_holdings;
    // The widget kind copied last: the one the canvas drags.
    Kind m_lastWidget = NrOfKinds;
    // The source of the last copy: tracked for liveness, and its address kept for
    // ForgetDocument.
    QPointer<CDocBase> m_source;
    const CDocBase* m_pSourceAddress = nullptr;
    std::vector<CExtendedData> m_irIdentities;
    std::string m_text;
    int m_nOriginalId = -1;
    bool m_bContainsLinks = false;
};
