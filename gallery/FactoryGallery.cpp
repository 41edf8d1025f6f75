/*
 * The gallery's side of the editor: categories, bitmaps and buttons kept in a gallery database and
 * a bitmap folder, and export to or import from a ".gef" archive. Each operation first asks Sql()
 * for a CGallerySql, which opens the gallery connection on demand and wraps it once; every failure
 * goes through Failed(), which keeps the reason for GetLastError() and writes it to the log when
 * there is one. Writes that touch both rows and bitmap files run as one lambda passed to
 * Transaction, whose false result marks the failure. An import is checked by CheckArchive, then
 * RunImport hands ImportOnOwnConnection to a runner or runs it here; that work opens its own
 * connection and clears the import folder around ImportInto, which unpacks, opens the stage and
 * runs the importer, and the outcome picks the message shown.
 */
#include "FactoryGallery.h"

#include "AppPaths.h"
#include "CeBitmap.h"
#include "CeDatabase.h"
#include "Compression.h"
#include "FileDialogStart.h"
#include "GalleryBitmapStore.h"
#include "GalleryButtonMapper.h"
#include "GalleryButtonStore.h"
#include "GalleryExport.h"
#include "GalleryImportStage.h"
#include "GallerySql.h"
#include "ModelDocument.h"
#include "Prompt.h"
#include "QuietPrompt.h"
#include "RecSetGalActions.h"
#include "RecSetGalBitmaps.h"
#include "RecSetGalButtons.h"
#include "RecSetGalCategories.h"
#include "RecSetGalGeneral.h"
#include "TraceLog.h"
#include "WidgetButton.h"

#include <QFileInfo>
#include <memory>

namespace {

// An empty folder means the application folder under relative; any other value is used as given.
std::string OrDefault(std::string folder, const char* relative) {
    return folder.empty() ? CAppPaths::Folder(relative) : folder;
}

} // namespace

// An empty bitmapFolder or importFolder falls back to "Gallery/Bitmaps" or "Import" under the
// application folders, so a caller may point the gallery at folders of its own.
CFactoryGallery::CFactoryGallery(CCeDatabase& gallery, CPrompt& prompt, CTraceLog* log,
                                 std::string bitmapFolder, std::string importFolder)
    : m_gallery(gallery), m_prompt(prompt), m_log(log),
      m_bitmapFolder(OrDefault(std::move(bitmapFolder), "Gallery/Bitmaps")),
      m_importFolder(OrDefault(std::move(importFolder), "Import")) {}

CFactoryGallery::~CFactoryGallery() = default;

// With no log nothing is traced; the entry names the operation as "CFactoryGallery::" plus its
// name.
void CFactoryGallery::Trace(const char* operation) const {
    if (m_log)
        m_log->Write(CTraceLog::Routine, std::string("CFactoryGallery::") + operation);
}

// Always returns false, so callers can end with "ok || Failed(...)", or use the comma operator to
// return -1 or nullptr; the reason is kept for GetLastError even when there is no log.
bool CFactoryGallery::Failed(const std::string& operation, const std::string& reason) {
    m_lastError = reason;
    if (m_log)
        m_log->WriteError("CFactoryGallery::" + operation + ": " + reason);
    return false;
}

const std::string& CFactoryGallery::GetLastError() const {
    return m_lastError;
}

// The connection is opened only when the gallery has none, and the CGallerySql wrapper is made on
// first success and reused afterwards. Returns null after recording the failure, and every caller
// in this file checks for null before using it.
CGallerySql* CFactoryGallery::Sql() {
    if (!m_gallery.GetDatabase() && !m_gallery.OpenDatabase(ConnectString)) {
        Failed("Sql", "the gallery database cannot be opened");
        return nullptr;
    }
    if (!m_sql)
        m_sql = std::make_unique<CGallerySql>(*m_gallery.GetDatabase());
    return m_sql.get();
}

CGallerySql* CFactoryGallery::GetSql() {
    return Sql();
}

// Returns -1 both when the connection cannot be opened (recorded by Sql) and when NewId fails
// (recorded here); the GetNew...ID methods below each pass one table.
std::int32_t CFactoryGallery::Allocate(int table) {
    CGallerySql* sql = Sql();
    if (!sql)
        return -1;
    const std::int32_t id = sql->NewId(CGallerySql::Table(table));
    if (id == -1)
        Failed("GetNewID", sql->GetLastError());
    return id;
}

std::int32_t CFactoryGallery::GetNewCategoryID() {
    return Allocate(CGallerySql::Categories);
}
std::int32_t CFactoryGallery::GetNewCategoryGroupID() {
    return Allocate(CGallerySql::CategoryGroups);
}
std::int32_t CFactoryGallery::GetNewCategoryBitmapID() {
    return Allocate(CGallerySql::CategoryBitmaps);
}
std::int32_t CFactoryGallery::GetNewBitmapID() {
    return Allocate(CGallerySql::Bitmaps);
}
std::int32_t CFactoryGallery::GetNewCategoryButtonID() {
    return Allocate(CGallerySql::CategoryButtons);
}
std::int32_t CFactoryGallery::GetNewButtonID() {
    return Allocate(CGallerySql::Buttons);
}
std::int32_t CFactoryGallery::GetNewActionId() {
    return Allocate(CGallerySql::Actions);
}
std::int32_t CFactoryGallery::GetNewButtonActionID() {
    return Allocate(CGallerySql::ButtonActions);
}
std::int32_t CFactoryGallery::GetNewCodesID() {
    return Allocate(CGallerySql::Codes);
}
std::int32_t CFactoryGallery::GetNewActionCodeID() {
    return Allocate(CGallerySql::ActionCodes);
}

// Only a Yes answer counts; any other answer is taken as No.
bool CFactoryGallery::Ask(const char* question) {
    return m_prompt.Ask(question, {}, CPrompt::Buttons::YesNo, CPrompt::Icon::Question) ==
           CPrompt::Answer::Yes;
}

// ---- categories ----

std::int32_t CFactoryGallery::AddNewCategoryToGalleryDB(GalleryGroup group,
                                                        const std::string& name) {
    // When the connection cannot be opened, -1 is returned and the reason is the one Sql()
    // recorded; id starts at -1 so that case needs no second branch.
    Trace("AddNewCategoryToGalleryDB");
    CGallerySql* sql = Sql();
    std::int32_t id = -1;
    if (sql && !CRecSetGalCategories(*sql).Add(group, name, id))
        return Failed("AddNewCategoryToGalleryDB", sql->GetLastError()), -1;
    return sql ? id : -1;
}

// A failed read is recorded but not signalled by the result, so callers that must tell an empty
// category from an error look at GetLastError.
std::vector<GalleryCategoryRow> CFactoryGallery::GetCategories(GalleryGroup group) {
    std::vector<GalleryCategoryRow> rows;
    CGallerySql* sql = Sql();
    if (sql && !CRecSetGalCategories(*sql).List(group, rows))
        Failed("GetCategories", sql->GetLastError());
    return rows;
}

// id starts at -1, which is also what a missing connection returns.
std::int32_t CFactoryGallery::FindCategory(GalleryGroup group, const std::string& name) {
    CGallerySql* sql = Sql();
    std::int32_t id = -1;
    if (sql && !CRecSetGalCategories(*sql).Find(group, name, id))
        Failed("FindCategory", sql->GetLastError());
    return id;
}

bool CFactoryGallery::RenameCategory(std::int32_t id, const std::string& name) {
    Trace("RenameCategory");
    CGallerySql* sql = Sql();
    return sql && (CRecSetGalCategories(*sql).Rename(id, name) ||
                   Failed("RenameCategory", sql->GetLastError()));
}

// A No answer returns false before the database is touched, leaving m_lastError unchanged.
bool CFactoryGallery::DeleteCategory(std::int32_t id) {
    if (!Ask(DeleteCategoryQuestion))
        return false;
    CGallerySql* sql = Sql();
    return sql &&
           (CRecSetGalCategories(*sql).Delete(id) || Failed("DeleteCategory", sql->GetLastError()));
}

// Bitmap and button categories are deleted the same way; only the trace differs.
bool CFactoryGallery::DeleteBitmapCategoryFromGalleryDB(std::int32_t id) {
    Trace("DeleteBitmapCategoryFromGalleryDB");
    return DeleteCategory(id);
}

bool CFactoryGallery::DeleteButtonCategoryFromGalleryDB(std::int32_t id) {
    Trace("DeleteButtonCategoryFromGalleryDB");
    return DeleteCategory(id);
}

// ---- bitmaps ----

std::int32_t CFactoryGallery::AddNewBitmapToGalleryDB(const std::string& path,
                                                      std::int32_t category) {
    Trace("AddNewBitmapToGalleryDB");
    // The same pictures as the bitmap pages take, refused with the same messages.
    const CBitmapImport::Result picture = CBitmapImport::ReadFile(path);
    // Unlike the other failures here, a refused picture is also shown to the user as a warning.
    if (!picture.IsRead()) {
        Failed("AddNewBitmapToGalleryDB", picture.message);
        m_prompt.Tell(picture.message, {}, CPrompt::Icon::Warning);
        return -1;
    }
    CGallerySql* sql = Sql();
    if (!sql)
        return -1;
    CGalleryBitmapStore store(*sql, m_bitmapFolder, m_log);
    std::int32_t id = -1;
    // The picture file and its category link are added in one transaction; a -1 from AddPicture
    // ends it before the link is tried.
    const bool added = sql->Transaction([&] {
        id = store.AddPicture(path, picture);
        return id != -1 && CRecSetGalBitmaps(*sql).AddToCategory(category, id);
    });
    return added ? id : (Failed("AddNewBitmapToGalleryDB", sql->GetLastError()), -1);
}

std::vector<GalleryBitmapRow> CFactoryGallery::GetBitmaps(std::int32_t category) {
    std::vector<GalleryBitmapRow> rows;
    CGallerySql* sql = Sql();
    if (sql && !CRecSetGalBitmaps(*sql).ListOfCategory(category, rows))
        Failed("GetBitmaps", sql->GetLastError());
    return rows;
}

std::vector<GalleryBitmapRow> CFactoryGallery::GetAllBitmaps() {
    std::vector<GalleryBitmapRow> rows;
    CGallerySql* sql = Sql();
    if (sql && !CRecSetGalBitmaps(*sql).ListAll(rows))
        Failed("GetAllBitmaps", sql->GetLastError());
    return rows;
}

std::vector<std::int32_t> CFactoryGallery::GetBitmapIds(std::int32_t category) {
    std::vector<std::int32_t> ids;
    CGallerySql* sql = Sql();
    if (sql && !CRecSetGalBitmaps(*sql).ListIds(category, ids))
        Failed("GetBitmapIds", sql->GetLastError());
    return ids;
}

// Returns an empty path when the row cannot be read, does not exist, or its file name is not a
// plain name, so only plain names are joined to the bitmap folder; PoolBitmaps treats the empty
// path as unreadable.
std::string CFactoryGallery::GetBitmapPath(std::int32_t id) {
    CGallerySql* sql = Sql();
    GalleryBitmapRow row;
    bool found = false;
    if (!sql || !CRecSetGalBitmaps(*sql).Get(id, row, found) || !found ||
        !CGalleryBitmapStore::IsPlainName(row.fileName))
        return {};
    return CGalleryBitmapStore(*sql, m_bitmapFolder).PathOf(row.fileName);
}

bool CFactoryGallery::DeleteBitmapFromGalleryDB(std::int32_t id) {
    Trace("DeleteBitmapFromGalleryDB");
    if (!Ask(DeleteBitmapQuestion))
        return false;
    CGallerySql* sql = Sql();
    if (!sql)
        return false;
    CGalleryBitmapStore store(*sql, m_bitmapFolder, m_log);
    // A bitmap that a button still uses loses only its category links in CAT_BMP, so the button
    // keeps its picture; an unused one is removed through the store, rows and file together.
    const bool deleted = sql->Transaction([&] {
        CRecSetGalBitmaps bitmaps(*sql);
        bool used = false;
        if (!bitmaps.IsUsedByButton(id, used))
            return false;
        return used ? sql->Exec("DELETE FROM CAT_BMP WHERE CBM_BMP_ID = ?", {id})
                    : store.Remove(id);
    });
    return deleted || Failed("DeleteBitmapFromGalleryDB", sql->GetLastError());
}

// ---- buttons ----

std::int32_t CFactoryGallery::AddNewButtonToGalleryDB(const CWidgetButton& button,
                                                      std::int32_t category, bool withActions) {
    Trace("AddNewButtonToGalleryDB");
    CGallerySql* sql = Sql();
    if (!sql)
        return -1;
    CGalleryBitmapStore bitmaps(*sql, m_bitmapFolder, m_log);
    GalleryButtonRow row = CGalleryButtonMapper::ToRow(button);
    const std::vector<GalleryActionRow> actions =
        withActions ? CGalleryButtonMapper::ToActionRows(button.GetActionSet())
                    : std::vector<GalleryActionRow>{};
    // For each state whose bitmap the button's document holds, the bitmap is encoded, stored, and
    // its new gallery id written into the row; states with no document or no bitmap keep what
    // ToRow gave. A -1 from AddBytes ends the transaction before the button rows are written.
    std::int32_t id = -1;
    const bool added = sql->Transaction([&] {
        const CModelDocument* document = button.GetDocument();
        for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
            const CCeBitmap* bitmap =
                document ? document->GetBitmap(button.GetBitmap(state)) : nullptr;
            if (bitmap && (row.bitmaps[state] = bitmaps.AddBytes(bitmap->EncodeBitmapFile())) == -1)
                return false;
        }
        id = CGalleryButtonStore(*sql, bitmaps).Add(row, actions, category);
        return id != -1;
    });
    return added ? id : (Failed("AddNewButtonToGalleryDB", sql->GetLastError()), -1);
}

std::vector<GalleryButtonRow> CFactoryGallery::GetButtons(std::int32_t category) {
    std::vector<GalleryButtonRow> rows;
    CGallerySql* sql = Sql();
    if (sql && !CRecSetGalButtons(*sql).ListOfCategory(category, rows))
        Failed("GetButtons", sql->GetLastError());
    return rows;
}

// States with -1 have no bitmap and are skipped; each other one is loaded from the gallery folder
// into the document's pool, and the pool index and its dimension set on the button. The first
// unreadable bitmap returns false, with the earlier states already pooled.
bool CFactoryGallery::PoolBitmaps(const GalleryButtonRow& row, CModelDocument& document,
                                  CWidgetButton& button) {
    for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
        if (row.bitmaps[state] == -1)
            continue;
        const std::string path = GetBitmapPath(row.bitmaps[state]);
        const int index = path.empty() ? -1 : document.SetBitmap(path);
        if (index == -1)
            return Failed("ReadButton", "the bitmap " + std::to_string(row.bitmaps[state]) +
                                            " of the button " + std::to_string(row.id) +
                                            " cannot be read");
        button.SetBitmap(state, index, document.GetBitmapDimension(index));
    }
    return true;
}

// The caller owns the returned button; on every failure the unique_ptr deletes it and null is
// returned. The row is applied before the bitmaps are pooled, since pooling sets sizes the stored
// size then replaces.
CWidgetButton* CFactoryGallery::ReadButton(std::int32_t id, CModelDocument& document,
                                           std::int32_t docType, bool withActions) {
    Trace("ReadButton");
    CGallerySql* sql = Sql();
    GalleryButtonRow row;
    std::vector<GalleryActionRow> actions;
    bool found = false;
    if (!sql)
        return nullptr;
    if (!CRecSetGalButtons(*sql).Get(id, row, found) ||
        (withActions && !CRecSetGalActions(*sql).ListOfButton(id, actions)))
        return Failed("ReadButton", sql->GetLastError()), nullptr;
    // A read that succeeds but finds no row is reported with its own reason, since sql holds no
    // error for it.
    if (!found)
        return Failed("ReadButton", "there is no button " + std::to_string(id)), nullptr;
    auto button = std::make_unique<CWidgetButton>();
    button->SetDocument(&document);
    button->SetWidgetType(CWidget::TypeButton);
    // Only the ZT4700 document type turns the button into a user button; other types keep the type
    // ApplyRow or the constructor left.
    if (docType == CProductRecord::ZT4700DocType)
        button->SetButtonType(CWidgetButton::UserButton);
    CGalleryButtonMapper::ApplyRow(row, *button);
    if (!PoolBitmaps(row, document, *button))
        return nullptr;
    // The stored size wins over the size of the released state's picture.
    button->SetDimension(row.width, row.height);
    // Action rows that ToAction cannot turn into an action are dropped without an error.
    for (const GalleryActionRow& action : actions) {
        if (CAction* made = CGalleryButtonMapper::ToAction(action))
            button->AddAction(made);
    }
    return button.release();
}

bool CFactoryGallery::DeleteButtonFromGalleryDB(std::int32_t id) {
    Trace("DeleteButtonFromGalleryDB");
    if (!Ask(DeleteButtonQuestion))
        return false;
    CGallerySql* sql = Sql();
    if (!sql)
        return false;
    CGalleryBitmapStore bitmaps(*sql, m_bitmapFolder, m_log);
    return CGalleryButtonStore(*sql, bitmaps).Remove(id) ||
           Failed("DeleteButtonFromGalleryDB", sql->GetLastError());
}

// -1 from GetDefaultButtonID covers both no default and a failed read; either way no button is
// made.
CWidgetButton* CFactoryGallery::GetDefaultButton(CModelDocument& document, std::int32_t docType) {
    Trace("GetDefaultButton");
    const std::int32_t id = GetDefaultButtonID();
    return id == -1 ? nullptr : ReadButton(id, document, docType, true);
}

std::int32_t CFactoryGallery::GetDefaultButtonID() {
    CGallerySql* sql = Sql();
    std::int32_t id = -1;
    if (sql && !CRecSetGalGeneral(*sql).GetDefaultButton(id))
        return Failed("GetDefaultButtonID", sql->GetLastError()), -1;
    return id;
}

bool CFactoryGallery::SetDefaultButton(std::int32_t id) {
    Trace("SetDefaultButton");
    CGallerySql* sql = Sql();
    return sql && (CRecSetGalGeneral(*sql).SetDefaultButton(id) ||
                   Failed("SetDefaultButton", sql->GetLastError()));
}

// ---- export and import ----

bool CFactoryGallery::OnFileGalleryExport() {
    Trace("OnFileGalleryExport");
    CPrompt::FileDialog dialog;
    dialog.filter = ExportFilter;
    dialog.proposedName = ExportFileName;
    dialog.defaultExtension = ".gef";
    const CFileDialogStart folder(m_registry, ExchangeFolderSetting);
    dialog.startFolder = folder.Folder();
    const std::optional<std::string> path = m_prompt.AskSaveFile(dialog);
    if (!path || !ExportGallery(*path))
        return false;
    folder.Remember(*path);
    return true;
}

// reason starts as the last error so that, when Sql() fails, the message it recorded is the one
// logged again below. The status line is cleared before any message is shown.
bool CFactoryGallery::ExportGallery(const std::string& path) {
    Trace("ExportGallery");
    m_prompt.ShowStatus(ExportingStatus);
    CGallerySql* sql = Sql();
    std::string reason = m_lastError;
    const bool exported = sql && CGalleryExport::Write(*sql, m_bitmapFolder, path, reason);
    m_prompt.ShowStatus({});
    if (!exported) {
        Failed("ExportGallery", reason);
        m_prompt.Tell(ExportFailedMessage, {}, CPrompt::Icon::Warning);
        return false;
    }
    m_prompt.Tell(ExportedMessage, {}, CPrompt::Icon::Information);
    return true;
}

// The exchange folder is remembered only after the import succeeded, so a cancelled or failed
// import leaves the start folder as it was.
bool CFactoryGallery::OnFileGalleryImport() {
    Trace("OnFileGalleryImport");
    CPrompt::FileDialog dialog;
    dialog.filter = ExportFilter;
    dialog.defaultExtension = ".gef";
    const CFileDialogStart folder(m_registry, ExchangeFolderSetting);
    dialog.startFolder = folder.Folder();
    const std::optional<std::string> path = m_prompt.AskOpenFile(dialog);
    if (!path || !ImportGallery(*path))
        return false;
    folder.Remember(*path);
    return true;
}

// The message names only the file, not its folder.
bool CFactoryGallery::RefuseFile(const std::string& path, const std::string& reason) {
    Failed("ImportGallery", reason);
    m_prompt.Tell("The file " + QFileInfo(QString::fromStdString(path)).fileName().toStdString() +
                      " cannot be imported: " + reason + ".",
                  {}, CPrompt::Icon::Warning);
    return false;
}

bool CFactoryGallery::CheckArchive(const std::string& path) {
    // The archive is checked and its comment read before anything is unpacked.
    std::vector<CCompression::File> nothing;
    // The filter accepts no entry, so Read walks and checks the whole archive without unpacking
    // anything.
    if (!CCompression::Read(path, nothing, [](const std::string&) { return false; }))
        return RefuseFile(path, CCompression::GetReadError());
    const std::string comment = CCompression::GetGlobalComment(path);
    // The comment must begin with "V_1" in any case: "v_1.3" passes, "V1" or "V_2" is refused with
    // the wrong-version message.
    if (QString::fromLatin1(comment.c_str()).startsWith("V_1", Qt::CaseInsensitive))
        return true;
    Failed("ImportGallery", "the archive comment is \"" + comment + "\"");
    m_prompt.Tell(WrongVersionMessage, {}, CPrompt::Icon::Warning);
    return false;
}

bool CFactoryGallery::ImportGallery(const std::string& path) {
    Trace("ImportGallery");
    if (!CheckArchive(path))
        return false;
    // Yes means Merge and the other non-cancel answer Replace.
    const CPrompt::Answer answer = m_prompt.Ask(
        ImportQuestion, {}, CPrompt::Buttons::MergeReplaceCancel, CPrompt::Icon::Question);
    if (answer == CPrompt::Answer::Cancel)
        return false;
    return RunImport(path, answer == CPrompt::Answer::Yes ? CGalleryImporter::Mode::Merge
                                                          : CGalleryImporter::Mode::Replace);
}

// Runs the same checks and import without asking, for callers that already chose the mode.
bool CFactoryGallery::ImportGallery(const std::string& path, CGalleryImporter::Mode mode) {
    Trace("ImportGallery");
    return CheckArchive(path) && RunImport(path, mode);
}

bool CFactoryGallery::RunImport(const std::string& path, CGalleryImporter::Mode mode) {
    m_prompt.ShowStatus(ImportingStatus);
    // The gallery's connection belongs to this thread: the work opens one of its own, with the
    // fault hook tests set on this one.
    CGallerySql* sql = Sql();
    if (!sql) {
        m_prompt.ShowStatus({});
        m_prompt.Tell(ImportFailedMessage, {}, CPrompt::Icon::Warning);
        return false;
    }
    // The hook is copied so that the import's own connection runs the same statement hook as this
    // one.
    const std::function<bool(const std::string&)> hook = sql->GetStatementHook();
    const ImportWork work = [this, path, mode, hook](CGalleryImportGuard& guard) {
        return ImportOnOwnConnection(path, mode, guard, hook);
    };
    // A runner, when set, decides where the work runs and with which guard; otherwise it runs here
    // with a guard built from m_limits.
    ImportResult result;
    if (m_runner)
        result = m_runner(work);
    else {
        CGalleryImportGuard guard(m_limits);
        result = work(guard);
    }
    // The status line is cleared before any outcome message on every path that reaches here.
    m_prompt.ShowStatus({});
    switch (result.outcome) {
    case ImportOutcome::Imported:
        m_prompt.Tell(ImportedMessage, {}, CPrompt::Icon::Information);
        return true;
    case ImportOutcome::Refused:
        return RefuseFile(path, result.reason);
    // A cancelled import is only recorded; the user, who cancelled it, gets no message.
    case ImportOutcome::Cancelled:
        Failed("ImportGallery", result.reason);
        return false;
    case ImportOutcome::Failed:
        break;
    }
    Failed("ImportGallery", result.reason);
    m_prompt.Tell(ImportFailedMessage, {}, CPrompt::Icon::Warning);
    return false;
}

CFactoryGallery::ImportResult
CFactoryGallery::ImportOnOwnConnection(const std::string& path, CGalleryImporter::Mode mode,
                                       CGalleryImportGuard& guard,
                                       const std::function<bool(const std::string&)>& hook) {
    // A quiet prompt keeps the work's connection from showing dialogs. The import folder is
    // emptied before, so no earlier files mix with the unpacked ones, and after, so nothing is
    // left behind whatever the result.
    CQuietPrompt quiet;
    CCeDatabase connection(quiet, m_gallery.GetSettings(), m_log);
    if (!connection.OpenDatabase(m_gallery.GetConnectString()))
        return {ImportOutcome::Failed, "the gallery database cannot be opened"};
    CGallerySql sql(*connection.GetDatabase());
    sql.SetStatementHook(hook);
    CAppPaths::CleanUpDir(m_importFolder);
    ImportResult result = ImportInto(sql, path, mode, guard);
    CAppPaths::CleanUpDir(m_importFolder);
    return result;
}

CFactoryGallery::ImportResult CFactoryGallery::ImportInto(CGallerySql& sql, const std::string& path,
                                                          CGalleryImporter::Mode mode,
                                                          CGalleryImportGuard& guard) {
    guard.BeginStep(ImportingStatus, 1, 0, 0);
    if (!CCompression::Extract(path, m_importFolder, nullptr))
        return {ImportOutcome::Refused, CCompression::GetReadError()};
    CGalleryImportStage stage(m_importFolder);
    std::string reason;
    // A refusal while the guard was cancelled is reported as Cancelled, not as a fault of the
    // file.
    if (!stage.Open(reason, guard))
        return {guard.WasCancelled() ? ImportOutcome::Cancelled : ImportOutcome::Refused, reason};
    CGalleryBitmapStore files(sql, m_bitmapFolder);
    if (CGalleryImporter(sql, files, stage).Run(mode, guard))
        return {ImportOutcome::Imported, {}};
    // Even a cancelled run takes its reason from sql.GetLastError, which may be empty.
    return {guard.WasCancelled() ? ImportOutcome::Cancelled : ImportOutcome::Failed,
            sql.GetLastError()};
}

// Returns false both when the check says no and when it, or the connection, fails; the two are
// told apart only by GetLastError.
bool CFactoryGallery::CanImportButtons(CGallerySql& import) {
    CGallerySql* sql = Sql();
    bool can = false;
    if (sql && !CGalleryImporter::CanImportButtons(*sql, import, can))
        Failed("CanImportButtons", sql->GetLastError());
    return can;
}
