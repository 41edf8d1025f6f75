#pragma once

#include "GalleryRows.h"

#include <QCache>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAppContext;
class CCanvasDragData;
class CFactoryGallery;
class CGalleryScratch;
class CWidgetButton;
class QMimeData;

// The gallery window without its widgets: the categories of each tab (each begins with "All",
// which lists every entry of the tab, also those whose category was deleted), the rows of the
// chosen category, their thumbnails and the remembered state.
//
// Opening a category reads only the identifiers of its rows; a thumbnail (and a picture's
// size) is read when the list first shows its row, so a category of thousands of pictures
// opens at once. Deleting asks through the gallery's questions; the default button is read
// into a hidden configuration and offered to the editor as the model of new buttons.
class CGallerySheetModel {
public:
    enum Tab { BitmapTab = 0, ButtonTab = 1 };

    static constexpr const char* AllText = "All";
    static constexpr const char* SizeFormat = "(%d x %d)";
    static constexpr const char* DuplicateText = "There is already a category with this name.";
    static constexpr const char* LastTabSetting = "Gallery_LastSelectedTab";
    static constexpr const char* LastIndexSetting = "Gallery_LastSelectedIndex";
    static constexpr const char* IncludeActionsSetting = "Gallery_LastIncludeActions";
    // The button category a button goes into when the gallery has none yet.
    static constexpr const char* NewButtonCategory = "My Buttons";
    // The longest side of a thumbnail, in pixels.
    static constexpr int ThumbnailSide = 64;

    CGallerySheetModel(CFactoryGallery& gallery, CAppContext& app);
    ~CGallerySheetModel();
    CGallerySheetModel(const CGallerySheetModel&) = delete;
    CGallerySheetModel& operator=(const CGallerySheetModel&) = delete;

    // Reads the categories of both tabs again and keeps each tab's choice where it can.
    void Reload();

    const std::vector<GalleryCategoryRow>& GetCategories(Tab tab) const;
    int GetCategoryIndex(Tab tab) const { return m_tabs[tab].category; }
    // Chooses a category by its place in GetCategories and reads its rows.
    bool SelectCategory(Tab tab, int index);

    int GetRowCount(Tab tab) const;
    std::int32_t GetRowId(Tab tab, int row) const;
    // The row's name: a button's label, else "Button <n>"; "Bitmap <n>" for a picture (n is
    // its number in the gallery). Empty for no row.
    std::string GetRowName(Tab tab, int row) const;
    // The row's text: its name and its size as "(w x h)".
    std::string GetRowText(Tab tab, int row);
    // What the row is, its size and what dragging it does; the default button says so.
    std::string GetRowToolTip(Tab tab, int row);
    // The row's thumbnail, read on first use; null for a row that cannot be shown.
    const QImage& GetThumbnail(Tab tab, int row);
    // How many thumbnails were read since the categories were last read.
    int GetLoadedThumbnails() const { return m_loaded; }

    // Categories of the tab. "All" can be neither renamed nor deleted; a name must be new in
    // its tab. Deleting asks first. True when the gallery changed.
    bool AddCategory(Tab tab, const std::string& name);
    bool RenameCategory(Tab tab, const std::string& name);
    bool DeleteCategory(Tab tab);
    // Whether the chosen category takes new pictures ("All" does not).
    bool CanAddBitmap() const;
    // Copies a picture file into the chosen category.
    bool AddBitmap(const std::string& path);
    // Deletes a picture or a button after asking.
    bool DeleteRow(Tab tab, int row);

    // The default button: the model of every new button of the editor.
    bool IsDefaultButton(int row) const;
    bool SetDefaultButton(int row);
    // Reads the gallery's default button and offers it to the editor (none when unset).
    void LoadDefaultButton();

    bool GetIncludeActions() const { return m_includeActions; }
    void SetIncludeActions(bool include);
    // The remembered tab, row and action choice; the tab and row are stored by SaveSettings,
    // the choice as soon as it changes.
    void LoadSettings();
    void SaveSettings(Tab tab, int row) const;
    Tab GetLastTab() const { return m_lastTab; }
    int GetLastRow() const { return m_lastRow; }

    // The button a drop of the data brings into the gallery: the one selected button of a
    // configuration that a canvas drags (its document's selection). Null for anything else:
    // several objects, a panel, a gallery button, data of a configuration that closed.
    static const CWidgetButton* ButtonOfDrop(const QMimeData* data);
    // Adds a copy of the button with its actions (links and jumps stay behind) to the chosen
    // button category; under "All" to the first category, or to a new one when there is none,
    // which becomes the chosen one. Answers the new button's row on the Buttons tab, or -1.
    int AddButton(const CWidgetButton& button);
    // A drop onto the Buttons tab: AddButton for the button of the data, else -1.
    int TakeDroppedButton(const QMimeData* data);

    // Drag data of a row: a picture file for a bitmap row, a copy of the button (with its
    // actions when the box is checked) for a button row. Null for a row that cannot be read.
    std::unique_ptr<QMimeData> MakeBitmapDrag(int row);
    std::unique_ptr<CCanvasDragData> MakeButtonDrag(int row);

private:
    struct Entry {
        QImage thumbnail;
        QSize size;
    };
    // What the thumbnails of a tab may hold at most: some thousand rows of full size.
    static constexpr qsizetype MaxCacheKiB = 64 * 1024;
    struct TabState {
        std::vector<GalleryCategoryRow> categories;
        int category = -1;
        std::vector<std::int32_t> ids;
        std::vector<GalleryButtonRow> buttons; // the button tab's rows
    };

    Entry& EntryOf(Tab tab, int row);
    void ReadBitmap(std::int32_t id, Entry& entry) const;
    void ReadButton(std::int32_t id, Entry& entry) const;
    GalleryGroup GroupOf(Tab tab) const;
    std::int32_t ChosenCategoryId(Tab tab) const;
    bool IsNameTaken(Tab tab, const std::string& name) const;
    void ReadRows(Tab tab);
    bool HasRow(Tab tab, int row) const;

    CFactoryGallery& m_gallery;
    CAppContext& m_app;
    std::array<TabState, 2> m_tabs;
    // Thumbnails by identifier, per tab, bounded by their size.
    std::array<QCache<std::int32_t, Entry>, 2> m_entries;
    int m_loaded = 0;
    std::int32_t m_defaultId = -1;
    bool m_includeActions = true;
    Tab m_lastTab = BitmapTab;
    int m_lastRow = 0;
    // Buttons are read into these: one for thumbnails, one for a drag, one for the default.
    std::unique_ptr<CGalleryScratch> m_paint;
    std::unique_ptr<CGalleryScratch> m_drag;
    std::unique_ptr<CGalleryScratch> m_default;
};
