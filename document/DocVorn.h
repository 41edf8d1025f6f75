#pragma once

#include "DocBase.h"

class CFolder;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CWidget;
class CWidgetButton;

// The document of the ZT4700: its grey colour table, font sizes and GIDs, new
// configurations with their System and Home devices, the system page and its items,
// channel propagation, merging, and the enabling of the system item commands.
class CDocVorn : public CDocBase {
    Q_OBJECT
public:
    // Where the system items live: sub-folder 2 of top-level folder 0.
    static constexpr int SystemDeviceIndex = 0;
    static constexpr int SystemPageIndex = 2;

    explicit CDocVorn(CAppContext& app, QObject* parent = nullptr);
    ~CDocVorn() override;

    void InitializePalette() override;
    void InitializeColors() override;
    void InitializeFonts() override;
    void InitializeGIDs() override;

    bool OnNewDocument() override;
    // The canvas and tree hook on here when they exist; true.
    bool SetViewPointers();

    // The system page (page 2 of the System device), or null.
    CFolderPage* GetSystemPage() const;
    // Copies the template's status field of that type onto the system page.
    bool InsertSystemItems(int statusFieldType, bool bInteractive);
    // Copies the template's system button of that button type onto the system page.
    bool InsertSystemButtons(int buttonType, bool bInteractive);
    // Copies the template's navigation items of that kind type (9: the navigation panel and
    // the cursor navigation icon; 8: the activity panel) onto the system page.
    bool InsertSystemNavigation(int kindType, bool bInteractive);
    // True when a widget of the system page has that kind type: a button's button type, a
    // panel's panel type or a status field's status field type.
    bool IsSystemItemPresent(int kindType) const;
    // Removes the system page's widget of that kind type: the canvas is asked to show the
    // system page, which becomes the selection; the aliases that link to the item are
    // removed (interactively after the link question, whose No keeps the item); an item of
    // the activity icon group leaves the group first. False when there is no such item or
    // the user declined.
    bool RemoveSystemItem(int kindType, bool bInteractive);
    // Groups the activity icons of the system page: the button with GID 0x502, the panel of
    // panel type 8 and the status field with GID 0x107.
    bool GroupActivityIcons();
    // Part of every load (files keep neither): sample labels of the time, date and page
    // number fields, and panel type 8 for the 39 x 29 activity panel. It changes the model
    // only, since a load may run on a worker; the views are built once the load is done.
    void LabelSystemPage();

    // Sets the channel of every top-level folder from index 1 on.
    void PropagateChannelId(int channel);
    // The first channel set on a top-level folder from index 1 on; -1 when none.
    int PropagateChannelId() const;
    // Index of a top-level folder; -1 for null, the folder count when absent.
    int GetFolderIndex(const CFolder* folder) const;

    bool IsProtected() const { return m_bProtected; }
    bool GetProtected() const { return m_bProtected; }
    void SetProtected(bool isProtected) { m_bProtected = isProtected; }

    // The create-jump and create-link dialogs reopen at the user's last choice.
    CFolder* GetLastJumpFolder() const { return m_pLastJumpFolder; }
    void SetLastJumpFolder(CFolder* folder) { m_pLastJumpFolder = folder; }
    struct LinkTarget {
        CFolderDevice* device = nullptr;
        CFolderPage* page = nullptr;
        CWidgetButton* button = nullptr;
        int keyIndex = -1;
    };
    const LinkTarget& GetLastLinkTarget() const { return m_lastLink; }
    void SetLastLinkTarget(const LinkTarget& target) { m_lastLink = target; }

    // Moves the user's devices of another, loaded configuration into this one (its System
    // device is dropped, its Home device becomes an ordinary device) with their bitmaps;
    // the other document is left empty.
    void MergeLoadedDocument(CDocVorn& other);

    // Also forgets the remembered jump and link targets below the leaving object.
    void ForgetReferencesTo(const CModelObject* leaving) override;

    // Whether the system item commands of the Insert menu are enabled.
    bool IsSystemItemCommandEnabled() const;

    // File commands (CDocFileCommands does the work).
    bool OnFileSave();
    bool OnFileSaveas();
    bool SaveFile(bool bSaveAs) override;
    bool CreateRecoveryFile(const std::string& folder);
    bool OnFileMerge();

signals:
    // A save succeeded; the file belongs in the recent-file list.
    void FileSaved(const QString& path);

private:
    bool InsertFromTemplate(int widgetType, int kindType, bool bInteractive);
    CWidget* FindSystemItem(int kindType) const;
    void ReleaseFromGroup(CFolderPage& page, CWidget* widget);
    void SelectInsertedItem(CWidget* widget);
    void AddNewHomeDevice();
    bool CopySystemDeviceFromTemplate();

    bool m_bProtected = false;
    CFolder* m_pLastJumpFolder = nullptr;
    LinkTarget m_lastLink;
};
