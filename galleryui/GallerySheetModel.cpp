/*
 * Keeps the gallery window's state without its widgets and passes every edit to the gallery store,
 * then rereads. Reload rebuilds each tab's category list with a leading "All" of id -1, keeps the
 * chosen category by id, and calls ReadRows, which reads only identifiers (plus the button rows'
 * stored columns). Pictures and rendered buttons are read lazily by EntryOf into a per-tab cache
 * that is keyed by id, bounded by size and cleared by Reload. Three scratch configurations hold
 * buttons: one for painting thumbnails, one for a drag, one for the default button handed to the
 * app context. Row numbers stay valid only until the next Reload.
 */
#include "GallerySheetModel.h"

#include "AppContext.h"
#include "CanvasBitmapDrop.h"
#include "CanvasDragData.h"
#include "DocVorn.h"
#include "FactoryGallery.h"
#include "GalleryScratch.h"
#include "PageRenderer.h"
#include "ProductRecord.h"
#include "Prompt.h"
#include "Registry.h"
#include "Selection.h"
#include "WidgetButton.h"

#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

namespace {

// With the format "(%d x %d)", 120 and 40 give "(120 x 40)"; snprintf cuts the text at the 64-byte
// buffer.
std::string SizeText(int width, int height) {
    char text[64];
    std::snprintf(text, sizeof text, CGallerySheetModel::SizeFormat, width, height);
    return text;
}

QImage Fitted(const QImage& image) {
    // An image already within 64 by 64 is returned unscaled and never enlarged. A larger one
    // shrinks to fit, keeping its proportions: 200 by 100 becomes 64 by 32.
    if (image.width() <= CGallerySheetModel::ThumbnailSide &&
        image.height() <= CGallerySheetModel::ThumbnailSide)
        return image;
    return image.scaled(CGallerySheetModel::ThumbnailSide, CGallerySheetModel::ThumbnailSide,
                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

CGallerySheetModel::CGallerySheetModel(CFactoryGallery& gallery, CAppContext& app)
    : m_gallery(gallery), m_app(app), m_entries{QCache<std::int32_t, Entry>(MaxCacheKiB),
                                                QCache<std::int32_t, Entry>(MaxCacheKiB)},
      m_paint(std::make_unique<CGalleryScratch>(app)),
      m_drag(std::make_unique<CGalleryScratch>(app)),
      m_default(std::make_unique<CGalleryScratch>(app)) {}

CGallerySheetModel::~CGallerySheetModel() {
    // The app context lets go of the default only while it is still this model's button. This
    // happens before m_default and its button are destroyed; a default set elsewhere is left
    // alone.
    if (m_app.IsDefaultButton(m_default->GetButton()))
        m_app.SetDefaultButton(nullptr);
}

GalleryGroup CGallerySheetModel::GroupOf(Tab tab) const {
    return tab == BitmapTab ? GalleryGroup::Bitmaps : GalleryGroup::Buttons;
}

void CGallerySheetModel::Reload() {
    // Cached thumbnails are dropped because an edit may have changed what an identifier shows; the
    // loaded count restarts with them.
    for (auto& entries : m_entries)
        entries.clear();
    m_loaded = 0;
    m_defaultId = m_gallery.GetDefaultButtonID();
    for (Tab tab : {BitmapTab, ButtonTab}) {
        TabState& state = m_tabs[tab];
        // The chosen id is read before the list is replaced, so the same category stays chosen
        // after others are added or removed. It is -2 when nothing was chosen.
        const std::int32_t chosen = ChosenCategoryId(tab);
        state.categories = m_gallery.GetCategories(GroupOf(tab));
        // Giving "All" the id -1 lets ChosenCategoryId answer -1 for it, and every edit method
        // refuses a negative id.
        state.categories.insert(state.categories.begin(), {-1, AllText});
        const auto found = std::find_if(state.categories.begin(), state.categories.end(),
                                        [chosen](const auto& row) { return row.id == chosen; });
        // If the chosen id is gone, for example a deleted category, the choice falls back to index
        // 0, which is "All". The list was just given "All", so it is never empty here.
        state.category = found != state.categories.end() ? int(found - state.categories.begin())
                                                         : (state.categories.empty() ? -1 : 0);
        ReadRows(tab);
    }
}

const std::vector<GalleryCategoryRow>& CGallerySheetModel::GetCategories(Tab tab) const {
    return m_tabs[tab].categories;
}

std::int32_t CGallerySheetModel::ChosenCategoryId(Tab tab) const {
    const TabState& state = m_tabs[tab];
    // -2 means no valid choice, distinct from the -1 of "All"; ReadRows shows no rows for it.
    if (state.category < 0 || state.category >= int(state.categories.size()))
        return -2;
    return state.categories[std::size_t(state.category)].id;
}

bool CGallerySheetModel::SelectCategory(Tab tab, int index) {
    // An index out of range leaves the choice and the rows as they were.
    if (index < 0 || index >= int(m_tabs[tab].categories.size()))
        return false;
    m_tabs[tab].category = index;
    ReadRows(tab);
    return true;
}

// Only identifiers (and a button's few columns) are read here; pictures wait for the list.
void CGallerySheetModel::ReadRows(Tab tab) {
    TabState& state = m_tabs[tab];
    // Both vectors are emptied first, so a tab without a valid choice shows no rows.
    state.ids.clear();
    state.buttons.clear();
    const std::int32_t category = ChosenCategoryId(tab);
    if (category == -2)
        return;
    if (tab == BitmapTab) {
        // The Bitmaps tab keeps only identifiers and its buttons vector stays empty, so any code
        // that indexes buttons must first check that the tab is ButtonTab.
        state.ids = m_gallery.GetBitmapIds(category);
        return;
    }
    // Button rows are kept so that label, size and font size are known without reading the button.
    // ids mirrors them index for index.
    state.buttons = m_gallery.GetButtons(category);
    for (const GalleryButtonRow& row : state.buttons)
        state.ids.push_back(row.id);
}

int CGallerySheetModel::GetRowCount(Tab tab) const {
    return int(m_tabs[tab].ids.size());
}

bool CGallerySheetModel::HasRow(Tab tab, int row) const {
    return row >= 0 && row < GetRowCount(tab);
}

std::int32_t CGallerySheetModel::GetRowId(Tab tab, int row) const {
    // Any row out of range gives -1, which DeleteRow, SetDefaultButton and MakeButtonDrag use to
    // refuse.
    return HasRow(tab, row) ? m_tabs[tab].ids[std::size_t(row)] : -1;
}

std::string CGallerySheetModel::GetRowName(Tab tab, int row) const {
    if (!HasRow(tab, row))
        return {};
    const std::string number = std::to_string(GetRowId(tab, row));
    if (tab == BitmapTab)
        return "Bitmap " + number;
    const std::string& label = m_tabs[tab].buttons[std::size_t(row)].label;
    // A button with an empty label is named by its number, for example "Button 17".
    return label.empty() ? "Button " + number : label;
}

std::string CGallerySheetModel::GetRowText(Tab tab, int row) {
    if (!HasRow(tab, row))
        return {};
    if (tab == ButtonTab) {
        const GalleryButtonRow& button = m_tabs[tab].buttons[std::size_t(row)];
        // A button's size comes from its stored row, so no entry is read for its text.
        return GetRowName(tab, row) + " " + SizeText(button.width, button.height);
    }
    // A picture's size is known only from its file, so asking for its text may read and cache the
    // picture.
    const Entry& entry = EntryOf(tab, row);
    const std::string name = GetRowName(tab, row);
    // When the reader could not tell the size, only the name is shown.
    return entry.size.isValid() ? name + " " + SizeText(entry.size.width(), entry.size.height())
                                : name;
}

std::string CGallerySheetModel::GetRowToolTip(Tab tab, int row) {
    if (!HasRow(tab, row))
        return {};
    const std::string name = GetRowName(tab, row);
    if (tab == BitmapTab) {
        const Entry& entry = EntryOf(tab, row);
        const std::string size = entry.size.isValid()
                                     ? "\n" + std::to_string(entry.size.width()) + " x " +
                                           std::to_string(entry.size.height()) + " pixels"
                                     : std::string();
        return name + size + "\nDrag it onto a button or a panel to give it this picture.";
    }
    const GalleryButtonRow& button = m_tabs[tab].buttons[std::size_t(row)];
    std::string tip = name + "\n" + std::to_string(button.width) + " x " +
                      std::to_string(button.height) + " pixels, font size " +
                      std::to_string(button.fontSize) + "\nDrag it onto a page to insert a copy.";
    if (IsDefaultButton(row))
        tip += "\nDefault button: new buttons are made from it.";
    return tip;
}

const QImage& CGallerySheetModel::GetThumbnail(Tab tab, int row) {
    // A function-local null image gives a reference that stays valid when the row does not exist.
    static const QImage none;
    return HasRow(tab, row) ? EntryOf(tab, row).thumbnail : none;
}

// The thumbnails read last are kept, up to a bound: scrolling through a large category reads
// a picture again rather than holding every one.
CGallerySheetModel::Entry& CGallerySheetModel::EntryOf(Tab tab, int row) {
    // The cache is keyed by the gallery id, not the row, so entries survive a change of category
    // until the next Reload.
    const std::int32_t id = GetRowId(tab, row);
    if (Entry* kept = m_entries[tab].object(id))
        return *kept;
    auto entry = std::make_unique<Entry>();
    // Only reads are counted; a hit in the cache is not.
    ++m_loaded;
    if (tab == BitmapTab)
        ReadBitmap(id, *entry);
    else
        ReadButton(id, *entry);
    // The cost is the thumbnail's size in KiB; a row that shows nothing still counts one.
    const qsizetype cost = entry->thumbnail.sizeInBytes() / 1024 + 1;
    // The pointer is taken before insert because the cache owns the entry afterwards. For example,
    // a 64 by 64 thumbnail at 4 bytes per pixel is 16384 bytes, so it costs 17, and the 65536 KiB
    // bound holds about 3855 of them.
    Entry* kept = entry.get();
    // A thumbnail costs far less than the bound, so the cache always takes it.
    m_entries[tab].insert(id, entry.release(), cost);
    return *kept;
}

void CGallerySheetModel::ReadBitmap(std::int32_t id, Entry& entry) const {
    // The size is asked before reading, so it is the full picture's size and not the thumbnail's.
    QImageReader reader(QString::fromStdString(m_gallery.GetBitmapPath(id)));
    entry.size = reader.size();
    // On a failed read the thumbnail stays null; the row then shows no picture.
    const QImage image = reader.read();
    if (!image.isNull())
        entry.thumbnail = Fitted(image);
}

// A button is drawn as the remote shows it, by the renderer of the canvas.
void CGallerySheetModel::ReadButton(std::int32_t id, Entry& entry) const {
    CDocVorn& document = m_paint->GetDocument();
    CWidgetButton* button =
        m_gallery.ReadButton(id, document, CProductRecord::ZT4700DocType, false);
    if (!button)
        return;
    // The button is put on the scratch page so that the renderer draws it inside a document. The
    // page is emptied again on every path out.
    m_paint->Hold(button);
    const CDimension size = button->GetDimension(true);
    entry.size = QSize(size.GetWidth(), size.GetHeight());
    // A button of zero width or height gets no image, though its size is still recorded.
    if (entry.size.isEmpty()) {
        m_paint->Hold(nullptr);
        return;
    }
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // button leaves the page and the image is scaled.
        QPainter painter(&image);
        // The button is drawn at its full size from the origin; Fitted then shrinks it.
        CPageRenderer(document).PaintWidget(painter, *button, 1.0, QPoint(0, 0));
    }
    m_paint->Hold(nullptr);
    entry.thumbnail = Fitted(image);
}

bool CGallerySheetModel::IsNameTaken(Tab tab, const std::string& name) const {
    const auto& categories = m_tabs[tab].categories;
    // Names compare without case, so "Logos" and "logos" clash. "All" is in the list, so it cannot
    // be taken either.
    return std::any_of(categories.begin(), categories.end(), [&name](const auto& row) {
        return QString::fromStdString(row.name).compare(QString::fromStdString(name),
                                                        Qt::CaseInsensitive) == 0;
    });
}

bool CGallerySheetModel::AddCategory(Tab tab, const std::string& name) {
    if (name.empty())
        return false;
    if (IsNameTaken(tab, name)) {
        m_app.GetPrompt().Tell(DuplicateText, {}, CPrompt::Icon::Warning);
        return false;
    }
    const std::int32_t id = m_gallery.AddNewCategoryToGalleryDB(GroupOf(tab), name);
    // A negative id means the store did not add the category.
    if (id < 0)
        return false;
    // The new category becomes the chosen one.
    m_tabs[tab].categories.push_back({id, name});
    // The new category is appended and chosen before Reload, so Reload's search by chosen id finds
    // it in the reread list.
    m_tabs[tab].category = int(m_tabs[tab].categories.size()) - 1;
    Reload();
    return true;
}

bool CGallerySheetModel::RenameCategory(Tab tab, const std::string& name) {
    const std::int32_t id = ChosenCategoryId(tab);
    // A negative id covers both "All" (-1) and no choice (-2).
    if (id < 0 || name.empty())
        return false;
    if (IsNameTaken(tab, name)) {
        m_app.GetPrompt().Tell(DuplicateText, {}, CPrompt::Icon::Warning);
        return false;
    }
    if (!m_gallery.RenameCategory(id, name))
        return false;
    Reload();
    return true;
}

bool CGallerySheetModel::DeleteCategory(Tab tab) {
    const std::int32_t id = ChosenCategoryId(tab);
    if (id < 0)
        return false;
    const bool deleted = tab == BitmapTab ? m_gallery.DeleteBitmapCategoryFromGalleryDB(id)
                                          : m_gallery.DeleteButtonCategoryFromGalleryDB(id);
    // When the delete fails, nothing is reread.
    if (deleted)
        Reload();
    return deleted;
}

bool CGallerySheetModel::CanAddBitmap() const {
    // Both "All" (-1) and no choice (-2) are refused.
    return ChosenCategoryId(BitmapTab) >= 0;
}

bool CGallerySheetModel::AddBitmap(const std::string& path) {
    if (!CanAddBitmap() || m_gallery.AddNewBitmapToGalleryDB(path, ChosenCategoryId(BitmapTab)) < 0)
        return false;
    Reload();
    return true;
}

bool CGallerySheetModel::DeleteRow(Tab tab, int row) {
    const std::int32_t id = GetRowId(tab, row);
    if (id < 0)
        return false;
    const bool deleted = tab == BitmapTab ? m_gallery.DeleteBitmapFromGalleryDB(id)
                                          : m_gallery.DeleteButtonFromGalleryDB(id);
    if (!deleted)
        return false;
    // Reload runs before LoadDefaultButton so that m_defaultId, which Reload reads from the store,
    // is then settled by what LoadDefaultButton actually reads.
    Reload();
    if (tab == ButtonTab)
        LoadDefaultButton();
    return true;
}

bool CGallerySheetModel::IsDefaultButton(int row) const {
    // The comparison is by id, so the mark follows the default button into whichever category
    // shows it; m_defaultId of -1 marks nothing.
    return HasRow(ButtonTab, row) && GetRowId(ButtonTab, row) == m_defaultId;
}

bool CGallerySheetModel::SetDefaultButton(int row) {
    const std::int32_t id = GetRowId(ButtonTab, row);
    if (id < 0 || !m_gallery.SetDefaultButton(id))
        return false;
    LoadDefaultButton();
    return true;
}

void CGallerySheetModel::LoadDefaultButton() {
    // The app context lets go of the old default before Hold removes that button from the scratch
    // page.
    m_app.SetDefaultButton(nullptr);
    m_default->Hold(
        m_gallery.GetDefaultButton(m_default->GetDocument(), CProductRecord::ZT4700DocType));
    // When no button could be read, the id is set to -1, so no row shows the mark even if the
    // store still names a default.
    m_defaultId = m_default->GetButton() ? m_gallery.GetDefaultButtonID() : -1;
    m_app.SetDefaultButton(m_default->GetButton());
}

// Stored as 1 (with actions) or 2 (without): a missing setting reads 0 and means with.
void CGallerySheetModel::SetIncludeActions(bool include) {
    m_includeActions = include;
    // Without a registry, the choice lasts only while the model lives.
    if (CRegistry* registry = m_app.GetRegistry())
        registry->SaveRegistryValue(IncludeActionsSetting, include ? 1 : 2);
}

void CGallerySheetModel::LoadSettings() {
    const CRegistry* registry = m_app.GetRegistry();
    if (!registry)
        return;
    // Any stored value other than 1, including an unset 0, gives the Bitmaps tab.
    m_lastTab = registry->GetRegistryValue(LastTabSetting) == ButtonTab ? ButtonTab : BitmapTab;
    // A negative stored row becomes 0, as does an unset one.
    m_lastRow = std::max(0, int(registry->GetRegistryValue(LastIndexSetting)));
    // Unset (0) means the actions come along, as they did before the box was first cleared.
    m_includeActions = registry->GetRegistryValue(IncludeActionsSetting) != 2;
}

void CGallerySheetModel::SaveSettings(Tab tab, int row) const {
    if (CRegistry* registry = m_app.GetRegistry()) {
        registry->SaveRegistryValue(LastTabSetting, tab);
        registry->SaveRegistryValue(LastIndexSetting, std::max(0, row));
    }
}

const CWidgetButton* CGallerySheetModel::ButtonOfDrop(const QMimeData* data) {
    const CCanvasDragData* drag = CCanvasDragData::From(data);
    // Drags that come from the gallery are refused, so a gallery button dropped back onto the list
    // is not stored again.
    CDocVorn* document = drag && !drag->IsGallery() ? drag->GetDocument() : nullptr;
    if (!document)
        return nullptr;
    const CCeSelection& selection = document->GetApp().GetSelection();
    // The selection must belong to the dragged document, be one button, and be on the dragged
    // page. Otherwise what is selected no longer matches the drag.
    if (!selection.RefersTo(document) || selection.GetKind() != CCeSelection::Button ||
        selection.GetPage() != drag->GetPage())
        return nullptr;
    // dynamic_cast gives null when the selected widget is not a button.
    return dynamic_cast<const CWidgetButton*>(selection.GetWidget());
}

int CGallerySheetModel::AddButton(const CWidgetButton& button) {
    std::int32_t category = ChosenCategoryId(ButtonTab);
    bool made = false;
    // Under "All" (-1) or no choice (-2), a real category has to be picked.
    if (category < 0) {
        // The first entry is "All".
        const auto& categories = m_tabs[ButtonTab].categories;
        // Fewer than two entries means only "All" is listed, so "My Buttons" is created. Otherwise
        // the first real category, at index 1, takes the button.
        made = categories.size() < 2;
        category =
            made ? m_gallery.AddNewCategoryToGalleryDB(GalleryGroup::Buttons, NewButtonCategory)
                 : categories[1].id;
    }
    // If the category could not be created, the button is not added.
    const std::int32_t id = category < 0 ? -1 : m_gallery.AddNewButtonToGalleryDB(button, category);
    // Only a category made here becomes the chosen one, so that Reload keeps it chosen.
    if (made && category >= 0) {
        m_tabs[ButtonTab].categories.push_back({category, NewButtonCategory});
        m_tabs[ButtonTab].category = int(m_tabs[ButtonTab].categories.size()) - 1;
    }
    // Reload runs even after a failure, so the lists match the store.
    Reload();
    if (id < 0)
        return -1;
    const auto& ids = m_tabs[ButtonTab].ids;
    const auto found = std::find(ids.begin(), ids.end(), id);
    // -1 when the new id is not among the chosen category's rows.
    return found == ids.end() ? -1 : int(found - ids.begin());
}

int CGallerySheetModel::TakeDroppedButton(const QMimeData* data) {
    const CWidgetButton* button = ButtonOfDrop(data);
    return button ? AddButton(*button) : -1;
}

std::unique_ptr<QMimeData> CGallerySheetModel::MakeBitmapDrag(int row) {
    const std::string path = m_gallery.GetBitmapPath(GetRowId(BitmapTab, row));
    // An empty path gives no payload; an out-of-range row asks for id -1.
    return path.empty() ? nullptr : CCanvasBitmapDrop::MakeData(path);
}

// The button waits, selected, in a configuration of its own; the canvas copies it from there.
std::unique_ptr<CCanvasDragData> CGallerySheetModel::MakeButtonDrag(int row) {
    const std::int32_t id = GetRowId(ButtonTab, row);
    // The previous drag's button leaves the page before a new one is read into the same document.
    m_drag->Hold(nullptr);
    CWidgetButton* button =
        id < 0 ? nullptr
               : m_gallery.ReadButton(id, m_drag->GetDocument(), CProductRecord::ZT4700DocType,
                                      m_includeActions);
    if (!button)
        return nullptr;
    // The button is held selected there; the canvas copies it from that selection.
    m_drag->Hold(button);
    const CDimension size = button->GetDimension(true);
    // For a 120 by 40 button, the outline is (0, 0, 120, 40) and the point passed next is (60,
    // 20), its centre.
    const CRect outline{0, 0, size.GetWidth(), size.GetHeight()};
    auto data = std::make_unique<CCanvasDragData>(
        &m_drag->GetDocument(), &m_drag->GetPage(), std::vector<CRect>{outline},
        CPoint{size.GetWidth() / 2, size.GetHeight() / 2}, 1.0f);
    // The gallery flag makes ButtonOfDrop refuse this data if it is dropped back onto the Buttons
    // tab.
    data->SetGallery(true);
    return data;
}
