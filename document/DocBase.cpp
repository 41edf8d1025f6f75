/*
 * The base of a document. It owns the undo/redo stack, the colour, font and GID tables, the file
 * name and title, and the modified state. It uses the application context for selection, prompts,
 * product records and tracing. The modified state follows whether the undo stack is at its clean
 * point, and the title gains or loses " *" to match. Closing asks to save first, and the
 * destructor clears the selection and drops the undo stack before the folders.
 */
#include "DocBase.h"

#include "AppContext.h"
#include "Prompt.h"
#include "TraceLog.h"
#include "UndoRedo.h"

CDocBase::CDocBase(CAppContext& app, QObject* parent)
    : QObject(parent), m_app(app), m_undoRedo(std::make_unique<CUndoRedo>()) {
    SetTraceLog(app.GetTraceLog());
    // Undo and redo keep the same number of steps.
    m_undoRedo->SetMaxUndo(UndoDepth);
    m_undoRedo->SetMaxRedo(UndoDepth);
}

CDocBase::~CDocBase() {
    Trace("CDocBase::~CDocBase");
    // The selection is cleared only when it refers to this document.
    if (m_app.GetSelection().RefersTo(this))
        m_app.GetSelection().Clear();
    // Elements may hold objects removed from the tree whose aliases point into it: they go
    // while the tree still stands.
    m_bWindowClosing = true;
    m_undoRedo.reset();
    RemoveAllFolders();
}

ColorRef CDocBase::GetColor(int index) const {
    // An index out of range gives 0. GetNomColor below also answers 0 when no colour matches, the
    // same value as a match at index 0.
    if (index < 0 || index >= GetNrOfColors())
        return 0;
    return m_colors[static_cast<std::size_t>(index)];
}

int CDocBase::GetNomColor(ColorRef color) const {
    for (int i = 0; i < GetNrOfColors(); ++i) {
        if (m_colors[static_cast<std::size_t>(i)] == color)
            return i;
    }
    return 0;
}

std::int32_t CDocBase::GetFontSize(int index) const {
    if (index < 0 || index >= GetNrOfFonts())
        return 0;
    return m_fonts[static_cast<std::size_t>(index)];
}

CGID CDocBase::GetGID(int index) const {
    if (index < 0 || index >= GetNrOfGIDs())
        return {};
    return m_gids[static_cast<std::size_t>(index)];
}

std::string CDocBase::GetGIDName(std::int32_t gid) const {
    std::string name;
    // When several entries share the gid, the last one's name wins; the result is empty when there
    // is none.
    for (const CGID& entry : m_gids) {
        if (entry.GetGID() == gid)
            name = entry.GetName();
    }
    return name;
}

bool CDocBase::OnNewDocument() {
    Trace("CDocBase::OnNewDocument");
    // A fresh start: nothing of an earlier configuration stays.
    RemoveAllFolders();
    // Both element lists, 0 and 1, are emptied, so neither undo nor redo reaches the earlier
    // configuration.
    m_undoRedo->RemoveAllElements(0);
    m_undoRedo->RemoveAllElements(1);
    SetModified(false);
    // The number comes from the application context, so each new document gets the next one.
    SetFileName("Untitled" + std::to_string(m_app.NextUntitledNumber()));
    m_bNewDocument = true;
    return true;
}

bool CDocBase::SaveFile(bool bSaveAs) {
    (void)bSaveAs;
    return false;
}

void CDocBase::SetFileName(const std::string& name) {
    // An empty name or one over MaxFileNameLength is ignored; the name and title stay as they
    // were.
    if (name.empty() || name.size() > MaxFileNameLength)
        return;
    m_fileName = name;
    SetDocTitle();
}

void CDocBase::SetDocTitle() {
    const std::size_t slash = m_fileName.find_last_of("\\/");
    const std::string shortName =
        slash == std::string::npos ? m_fileName : m_fileName.substr(slash + 1);
    m_title = m_app.GetDocumentName() + " - [" + shortName + "]";
    emit TitleChanged();
}

void CDocBase::SetDocTitleModified(bool modified) {
    // Any '*' in the title counts as the mark. Removing it drops the last two characters, which
    // are the " *" appended here.
    const bool marked = m_title.find('*') != std::string::npos;
    if (modified && !marked)
        m_title += " *";
    else if (!modified && marked && m_title.size() >= 2)
        m_title.resize(m_title.size() - 2);
    else
        return;
    emit TitleChanged();
}

void CDocBase::SetModified(bool modified) {
    Trace("CDocBase::SetModified");
    // Marking modified forgets the clean point; unmarking makes the current state the clean one.
    // Either way, m_bModified is then read back from the stack.
    if (modified)
        m_undoRedo->ForgetClean();
    else
        m_undoRedo->SetClean();
    UpdateModified();
}

void CDocBase::UpdateModified() {
    m_bModified = !m_undoRedo->IsClean();
    SetDocTitleModified(m_bModified);
}

const CProductRecord& CDocBase::GetProductRecord() const {
    // Used when the table has no record for the document type; it is built once and shared.
    static const CProductRecord zt4700 = CProductRecord::ZT4700();
    const CProductRecord* record = m_app.GetDocTypeTable().FindByType(m_nDocType);
    return record ? *record : zt4700;
}

std::string CDocBase::GetDSN() const {
    return GetProductRecord().irDatabaseConnect;
}

std::int32_t CDocBase::GetDocTypeFromFilter(int position) const {
    const CDocTypeTable& table = m_app.GetDocTypeTable();
    std::string filter;
    // Joins the filters of every filled entry in table order; the table then resolves the position
    // against that joined string.
    for (int i = 0; i < CDocTypeTable::Capacity; ++i) {
        if (const CProductRecord* record = table.GetEntry(i))
            filter += record->fileFilter;
    }
    return table.GetDocTypeFromFilter(filter, position);
}

bool CDocBase::AskToSaveChanges() {
    // An unmodified document closes without a prompt.
    if (!m_bModified)
        return true;
    const CPrompt::Answer answer =
        m_app.GetPrompt().Ask("Do you want to save the changes you made to " + m_fileName + "?", "",
                              CPrompt::Buttons::YesNoCancel, CPrompt::Icon::Warning);
    if (answer == CPrompt::Answer::Cancel)
        return false;
    // Yes saves through SaveBeforeClosing, and a failed save cancels the close.
    if (answer == CPrompt::Answer::Yes && !SaveBeforeClosing())
        return false;
    // After No, or after a successful save, the document counts as clean, so the question is not
    // asked again.
    SetModified(false);
    return true;
}

bool CDocBase::OnFileClose() {
    Trace("CDocBase::OnFileClose");
    if (!AskToSaveChanges())
        return false;
    // The close is signalled only after the user agrees; OnFileCloseFromFrame below only asks and
    // sends no signal.
    emit CloseRequested();
    return true;
}

bool CDocBase::OnFileCloseFromFrame() {
    Trace("CDocBase::OnFileCloseFromFrame");
    return AskToSaveChanges();
}

bool CDocBase::SaveBeforeClosing() {
    return SaveFile(false);
}

bool CDocBase::CanUndo() const {
    return m_undoRedo->CanUndo();
}

bool CDocBase::CanRedo() const {
    return m_undoRedo->CanRedo();
}

void CDocBase::UpdateAllViews(const CViewHint& hint) {
    emit ViewsUpdate(hint);
}

void CDocBase::ForgetReferencesTo(const CModelObject* leaving) {
    m_app.GetSelection().Forget(leaving);
}

void CDocBase::Trace(const char* operation) const {
    if (CTraceLog* log = GetTraceLog())
        log->Write(CTraceLog::Routine, operation);
}
