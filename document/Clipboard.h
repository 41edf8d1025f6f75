#pragma once

#include "Rect.h"
#include "RemoveMode.h"

#include <string>
#include <vector>

class CDocBase;
class CExtendedData;
class CFolder;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CHardkeySet;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;
class CWidgetStatusField;

// The internal clipboard: one application-wide object carrying deep copies of devices,
// pages, widgets, groups and hard keys between places of one configuration and between open
// configurations. A copy shares no actions or bitmaps with its source; links and jumps
// survive only when the copy lands in the document it came from.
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
    void SetDocBase(CDocBase* document) { m_pSource = document; }
    CDocBase* GetDocBase() const { return m_pSource; }

    // Copying in: each takes a deep copy of the object, its bitmaps and actions, from the
    // object's own document.
    void SetWidgetButton(const CWidgetButton* button);
    void SetWidgetPanel(const CWidgetPanel* panel);
    void SetWidgetStatusField(const CWidgetStatusField* field);
    void SetWidgetFrame(const CWidgetFrame* frame);
    void SetFolderPage(const CFolderPage* page);
    void SetFolderDevice(const CFolderDevice* device);
    void CopyHardkeys(const CFolder* folder);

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
    // Copies the held keys' labels and actions onto the folder's keys of the same ids.
    void PasteHardkeys(CFolder* folder, CDocBase* target);

    // The rectangle dragged on the canvas: (0, 0, width, height) of the held button, status
    // field or panel; empty when none is held.
    CRect GetWidgetRect() const;
    // The held button's released colour (type 2) or the held panel's colour (type 7), else 0.
    unsigned int GetWidgetColor() const;
    // Set when a copied button carried an alias action.
    bool IsLinked() const { return m_bContainsLinks; }

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    void SetOriginalID(int id) { m_nOriginalId = id; }
    int GetOriginalID() const { return m_nOriginalId; }

private:
    int m_nType = Empty;
    CDocBase* m_pSource = nullptr;
    std::string m_text;
    int m_nOriginalId = -1;
    bool m_bContainsLinks = false;
};
