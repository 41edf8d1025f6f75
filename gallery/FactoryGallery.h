#pragma once

#include "GalleryImportGuard.h"
#include "GalleryImporter.h"
#include "GalleryRows.h"
#include "ProductRecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCeDatabase;
class CGalleryBitmapStore;
class CGallerySql;
class CModelDocument;
class CPrompt;
class CRegistry;
class CTraceLog;
class CWidgetButton;

// The gallery's operations: categories of bitmaps and of buttons, bitmap files, buttons with
// their actions, the default button, export to a ".gef" file and import from one. Every
// value goes into the database as a bound parameter; every change runs in one transaction
// under the gallery's write lock, so a failure leaves the gallery as it was and two editors
// sharing one database never get the same identifier. The operation that meets a failure
// the user must see shows it through the prompt; the reason is kept (GetLastError) and
// written to the trace log.
//
// The gallery database is the connection given; it is opened with the gallery's connect
// string when found closed. Bitmap files lie in bitmapFolder, an import is unpacked into
// importFolder.
class CFactoryGallery {
public:
    static constexpr const char* ConnectString = CProductRecord::ZT4700GalleryConnect;

    static constexpr const char* DeleteCategoryQuestion = "Are you sure to delete this category";
    static constexpr const char* DeleteBitmapQuestion = "Are you sure to delete this bitmap";
    static constexpr const char* DeleteButtonQuestion = "Are you sure to delete this button";
    static constexpr const char* ExportFileName = "Gallery.gef";
    // The folder the last export or import succeeded in: where the next one starts.
    static constexpr const char* ExchangeFolderSetting = "Gallery Path";
    static constexpr const char* ExportFilter =
        "Gallery Export Files (*.gef)|*.gef|All Files (*.*)|*.*||";
    static constexpr const char* ExportingStatus = "Exporting gallery database...";
    static constexpr const char* ExportedMessage =
        "Your gallery database has been successfully exported!";
    static constexpr const char* ExportFailedMessage =
        "Your gallery database could not be exported!";
    static constexpr const char* WrongVersionMessage =
        "This file cannot be imported with this version of the editor!";
    static constexpr const char* ImportQuestion =
        "You are importing a gallery exported file to the editor.\n\nClick 'Merge' to merge the "
        "new gallery with the existing one.\nClick 'Replace' to replace the existing gallery "
        "with the new gallery.";
    static constexpr const char* ImportingStatus = "Importing gallery database...";
    static constexpr const char* ImportedMessage =
        "Data has been successfully imported into the Gallery!";
    static constexpr const char* ImportFailedMessage = "Gallery import failed!";

    // How an import ended, and why when it did not import.
    enum class ImportOutcome { Imported, Refused, Failed, Cancelled };
    struct ImportResult {
        ImportOutcome outcome = ImportOutcome::Failed;
        std::string reason;
    };
    // The import's work, on a connection of its own: it may run on any thread.
    using ImportWork = std::function<ImportResult(CGalleryImportGuard&)>;
    // Runs the work and answers its result. The default runs it on the calling thread with a
    // guard of the set limits; the editor runs it on a worker thread behind its progress
    // window, whose Cancel the guard asks.
    using ImportRunner = std::function<ImportResult(const ImportWork&)>;

    CFactoryGallery(CCeDatabase& gallery, CPrompt& prompt, CTraceLog* log = nullptr,
                    std::string bitmapFolder = {}, std::string importFolder = {});
    ~CFactoryGallery();
    CFactoryGallery(const CFactoryGallery&) = delete;
    CFactoryGallery& operator=(const CFactoryGallery&) = delete;

    // Identifier allocators: the largest of the table plus one, 0 for an empty table, -1
    // when the database cannot be read.
    std::int32_t GetNewCategoryID();
    std::int32_t GetNewCategoryGroupID();
    std::int32_t GetNewCategoryBitmapID();
    std::int32_t GetNewBitmapID();
    std::int32_t GetNewCategoryButtonID();
    std::int32_t GetNewButtonID();
    std::int32_t GetNewActionId();
    std::int32_t GetNewButtonActionID();
    std::int32_t GetNewCodesID();
    std::int32_t GetNewActionCodeID();

    // Categories. Adding answers the new category's identifier, or -1.
    std::int32_t AddNewCategoryToGalleryDB(GalleryGroup group, const std::string& name);
    std::vector<GalleryCategoryRow> GetCategories(GalleryGroup group);
    // The category of the group with that name, or -1.
    std::int32_t FindCategory(GalleryGroup group, const std::string& name);
    bool RenameCategory(std::int32_t id, const std::string& name);
    // Each asks "Are you sure to delete this category" first; false when the user says no.
    // The category's bitmaps or buttons stay in the gallery.
    bool DeleteBitmapCategoryFromGalleryDB(std::int32_t id);
    bool DeleteButtonCategoryFromGalleryDB(std::int32_t id);

    // Bitmaps. Adding copies the file in as "bmp<id>.bmp" and answers the new identifier;
    // a file that is not a bitmap picture is refused with a message, -1.
    std::int32_t AddNewBitmapToGalleryDB(const std::string& path, std::int32_t category);
    std::vector<GalleryBitmapRow> GetBitmaps(std::int32_t category);
    // Every bitmap of the bitmap categories ("All").
    std::vector<GalleryBitmapRow> GetAllBitmaps();
    // The identifiers of GetBitmaps (or, for -1, of GetAllBitmaps) in the same order.
    std::vector<std::int32_t> GetBitmapIds(std::int32_t category);
    // The file of a bitmap, or empty when there is no such bitmap.
    std::string GetBitmapPath(std::int32_t id);
    // Asks "Are you sure to delete this bitmap"; the row and memberships go, and the file
    // once that is committed. A bitmap a button shows only leaves its categories.
    bool DeleteBitmapFromGalleryDB(std::int32_t id);

    // Buttons. Adding stores the button's look, its bitmaps as new gallery bitmaps and, when
    // withActions, its IR codes, beeps and delays, at the end of the category. The new
    // identifier, or -1.
    std::int32_t AddNewButtonToGalleryDB(const CWidgetButton& button, std::int32_t category,
                                         bool withActions = true);
    std::vector<GalleryButtonRow> GetButtons(std::int32_t category);
    // A new button of the document built from the gallery button: its look, bitmaps pooled
    // in the document and, when withActions, its actions. In a document of the target model
    // (CProductRecord::ZT4700DocType) it is a user button. Null when the button cannot be
    // read. The caller owns it.
    CWidgetButton* ReadButton(std::int32_t id, CModelDocument& document, std::int32_t docType,
                              bool withActions = true);
    // Asks "Are you sure to delete this button"; deletes it with its actions and bitmaps.
    bool DeleteButtonFromGalleryDB(std::int32_t id);

    // The default button: the template of newly inserted buttons; null when none is set.
    CWidgetButton* GetDefaultButton(CModelDocument& document, std::int32_t docType);
    std::int32_t GetDefaultButtonID();
    bool SetDefaultButton(std::int32_t id);

    // Export: asks for the file, then ExportGallery. True when exported.
    bool OnFileGalleryExport();
    bool ExportGallery(const std::string& path);
    // Import: asks for the file, then ImportGallery. True when imported.
    bool OnFileGalleryImport();
    // Checks the file, asks Merge, Replace or Cancel, unpacks it into the import folder,
    // checks its database and bitmaps and copies them into the gallery in one transaction.
    bool ImportGallery(const std::string& path);
    // The import without the question.
    bool ImportGallery(const std::string& path, CGalleryImporter::Mode mode);
    void SetImportRunner(ImportRunner runner) { m_runner = std::move(runner); }
    // The bounds of an import run by the default runner.
    void SetImportLimits(CGalleryImportGuard::Limits limits) { m_limits = limits; }
    // Whether buttons of the open import can come into the gallery.
    bool CanImportButtons(CGallerySql& import);

    const std::string& GetLastError() const;
    // The runner of the gallery's statements (null when the gallery cannot be opened); for
    // tests that inject faults with its statement hook.
    CGallerySql* GetSql();
    const std::string& GetBitmapFolder() const { return m_bitmapFolder; }
    const std::string& GetImportFolder() const { return m_importFolder; }
    // The settings the export and import dialogs keep their folder in; may be null.
    void SetRegistry(const CRegistry* registry) { m_registry = registry; }

private:
    // The runner over the open gallery, or null (reason kept) when it cannot be opened.
    CGallerySql* Sql();
    std::int32_t Allocate(int table);
    bool Ask(const char* question);
    bool DeleteCategory(std::int32_t id);
    bool Failed(const std::string& operation, const std::string& reason);
    void Trace(const char* operation) const;
    // A readable archive whose comment names a version this editor imports; says why not.
    bool CheckArchive(const std::string& path);
    bool RefuseFile(const std::string& path, const std::string& reason);
    bool RunImport(const std::string& path, CGalleryImporter::Mode mode);
    // The import itself, on a second connection to the gallery opened on the calling thread.
    ImportResult ImportOnOwnConnection(const std::string& path, CGalleryImporter::Mode mode,
                                       CGalleryImportGuard& guard,
                                       const std::function<bool(const std::string&)>& hook);
    ImportResult ImportInto(CGallerySql& sql, const std::string& path, CGalleryImporter::Mode mode,
                            CGalleryImportGuard& guard);
    bool PoolBitmaps(const GalleryButtonRow& row, CModelDocument& document, CWidgetButton& button);

    CCeDatabase& m_gallery;
    CPrompt& m_prompt;
    CTraceLog* m_log;
    std::string m_bitmapFolder;
    std::string m_importFolder;
    const CRegistry* m_registry = nullptr;
    std::unique_ptr<CGallerySql> m_sql;
    ImportRunner m_runner;
    CGalleryImportGuard::Limits m_limits;
    std::string m_lastError;
};
