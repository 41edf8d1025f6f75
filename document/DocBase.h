#pragma once

#include "Color.h"
#include "GID.h"
#include "ModelDocument.h"
#include "ViewHint.h"

#include <QObject>
#include <QRgb>
#include <memory>
#include <string>
#include <vector>

class CAppContext;
struct CProductRecord;
class CFolderPage;
class CModelObject;
class CUndoRedo;

// One open configuration: the model (folders, bitmap pool, system properties), the tables
// of colours, font sizes and GIDs the remote model defines, the undo history, the file name,
// title and modified state. The target model's document derives from it and fills the
// tables. Edits go through CDocumentEdit, which records the undo element, changes the model,
// marks the document modified and tells the views with a CViewHint.
class CDocBase : public QObject, public CModelDocument {
    Q_OBJECT
public:
    static constexpr int MaxFileNameLength = 260;
    static constexpr int UndoDepth = 50;

    // The properties tab an undo step asks to be shown.
    enum PropertiesTab {
        TabNone = 0,
        TabLabel,
        TabDimension,
        TabColour,
        TabBitmap,
        TabGeneral,
        TabDeviceSettings,
        TabRF,
        TabActions,
        TabHardkeys
    };

    explicit CDocBase(CAppContext& app, QObject* parent = nullptr);
    ~CDocBase() override;

    CAppContext& GetApp() const { return m_app; }
    CUndoRedo& GetUndoRedo() { return *m_undoRedo; }

    // Colours (red in the lowest byte).
    void AddColor(ColorRef color) { m_colors.push_back(color); }
    // 0 out of range.
    ColorRef GetColor(int index) const;
    int GetNrOfColors() const { return static_cast<int>(m_colors.size()); }
    void RemoveAllColors() { m_colors.clear(); }
    // The index of the first entry equal to the colour; 0 when there is none.
    int GetNomColor(ColorRef color) const;
    const std::vector<QRgb>& GetPalette() const { return m_palette; }

    // Font sizes.
    void AddFont(std::int32_t size) { m_fonts.push_back(size); }
    // 0 out of range.
    std::int32_t GetFontSize(int index) const;
    int GetNrOfFonts() const { return static_cast<int>(m_fonts.size()); }
    void RemoveAllFonts() { m_fonts.clear(); }

    // GIDs.
    void AddGID(const CGID& gid) { m_gids.push_back(gid); }
    // A copy; a default CGID out of range.
    CGID GetGID(int index) const;
    int GetNrOfGIDs() const { return static_cast<int>(m_gids.size()); }
    void RemoveAllGIDs() { m_gids.clear(); }
    // The name of the entry with that value (the last one if several); empty when none.
    std::string GetGIDName(std::int32_t gid) const;

    // Table set-up, filled by the target model's document.
    virtual void InitializePalette() {}
    virtual void InitializeColors() {}
    virtual void InitializeFonts() {}
    virtual void InitializeGIDs() {}

    // Names the new configuration "Untitled<n>" with the application-wide counter.
    virtual bool OnNewDocument();
    // Saves the configuration (asking for a name first with bSaveAs); the target model's
    // document does the work.
    virtual bool SaveFile(bool bSaveAs);
    virtual bool SaveModified() { return true; }
    virtual int GetProgressValue() const { return 0; }

    const std::string& GetFileName() const { return m_fileName; }
    // Accepts 1 to 260 characters and then sets the title; otherwise ignored.
    void SetFileName(const std::string& name);
    // "<document name> - [<file name after its last separator>]".
    void SetDocTitle();
    void SetDocTitleModified(bool modified);
    const std::string& GetTitle() const { return m_title; }

    // The modified mark: set exactly while the configuration differs from its file. It
    // follows the undo history (CUndoRedo's clean state), so undoing back to the saved state
    // clears it and redoing past it sets it again.
    bool GetModified() const { return m_bModified; }
    // false: the configuration is saved (or needs no saving), the state it stands in is the
    // saved one. true: it differs from its file in a way no undo step takes back (an edit
    // without history, a merge, an import).
    void SetModified(bool modified);
    // Shows the mark as the undo history has it, after a step was recorded, undone or redone.
    void UpdateModified();
    bool IsNewDocument() const { return m_bNewDocument; }
    void SetNewDocument(bool isNew) { m_bNewDocument = isNew; }
    bool IsRecovered() const { return m_bRecovered; }
    void SetRecovered(bool recovered) { m_bRecovered = recovered; }
    bool IsReadOnlyOrigin() const { return m_bReadOnlyOrigin; }
    void SetReadOnlyOrigin(bool readOnly) { m_bReadOnlyOrigin = readOnly; }

    const std::string& GetProgressText() const { return m_progressText; }
    void SetProgressText(const std::string& text) { m_progressText = text; }
    std::int32_t GetDocType() const { return m_nDocType; }
    void SetDocType(std::int32_t docType) { m_nDocType = docType; }

    // The product record of this document's type; the ZT4700's while the type is not set.
    const CProductRecord& GetProductRecord() const;
    // The connect string of this model's IR code database.
    std::string GetDSN() const;
    // The document type of the open-file filter at a position (1 for the first).
    std::int32_t GetDocTypeFromFilter(int position) const;

    // Closing: a modified configuration asks whether to save it first. False when the
    // configuration stays open (cancel, or a failed save).
    bool OnFileClose();
    bool OnFileCloseFromFrame();

    // Set while the document's window closes: undo elements destroyed then also destroy
    // the objects they hold.
    bool IsWindowClosing() const { return m_bWindowClosing; }
    void SetWindowClosing(bool closing) { m_bWindowClosing = closing; }

    // Undo and redo of the newest recorded edit.
    void OnEditUndo();
    void OnEditRedo();
    bool CanUndo() const;
    bool CanRedo() const;

    // Tells the views what changed.
    void UpdateAllViews(const CViewHint& hint);

    // Clears every reference held outside the tree (the selection record; the target
    // document adds its own) to the object or to anything below it. Runs whenever an object
    // leaves the tree, while it still stands there or is at least still alive.
    virtual void ForgetReferencesTo(const CModelObject* leaving);

    // Writes the name of an operation to the trace log at the routine level.
    void Trace(const char* operation) const;

signals:
    void ViewsUpdate(const CViewHint& hint);
    // The canvas is to show the page (opening it when it is closed).
    void ShowPageRequested(CFolderPage* page);
    void PropertiesTabRequested(int tab);
    void CloseRequested();
    void CommandStatesChanged();
    // The title changed (a new file name, the modified mark).
    void TitleChanged();

protected:
    // Saves through the configuration's own save path; false when the save failed.
    bool SaveBeforeClosing();

private:
    bool AskToSaveChanges();

    CAppContext& m_app;
    std::unique_ptr<CUndoRedo> m_undoRedo;
    std::string m_fileName;
    std::string m_title;
    std::string m_progressText;
    std::int32_t m_nDocType = -1;
    std::vector<QRgb> m_palette;
    std::vector<ColorRef> m_colors;
    std::vector<std::int32_t> m_fonts;
    std::vector<CGID> m_gids;
    bool m_bModified = false;
    bool m_bNewDocument = false;
    bool m_bRecovered = false;
    bool m_bReadOnlyOrigin = false;
    bool m_bWindowClosing = false;

protected:
    std::vector<QRgb>& Palette() { return m_palette; }
};
