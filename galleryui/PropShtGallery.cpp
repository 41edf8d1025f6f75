/*
 * Builds the gallery dialog as two tab pages, bitmaps and buttons. Each page has a category combo,
 * a thumbnail list fed by a CGalleryListModel and its own command buttons, and every edit goes to
 * the shared CGallerySheetModel. A command that the model accepts is followed by Reload, which
 * rereads the model, refills both combos and refreshes both row models; UpdateCommands then
 * enables each button from the model's state and the lists' current rows. Tab values serve both as
 * indices into the per-tab member arrays and TabNames and as page indices of the tab widget. The
 * constructor loads the saved settings before restoring tab and row, done saves them back with the
 * window position, and showEvent restores the position once.
 */
#include "PropShtGallery.h"

#include "FileDialogStart.h"
#include "GalleryListModel.h"
#include "Prompt.h"
#include "WindowPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Object-name prefixes indexed by Tab value: the bitmap page's list is named "bitmapList" and its
// delete button "bitmapDeleteRow".
const char* const TabNames[] = {"bitmap", "button"};

// Returns nothing when the dialog is cancelled, otherwise the answer with surrounding blanks
// trimmed; "  Cars " becomes "Cars", and a blank answer comes back as an empty name, not as a
// cancel.
std::optional<std::string> AskWithDialog(QWidget* parent, const std::string& title,
                                         const std::string& text, const std::string& proposed) {
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, QString::fromStdString(title), QString::fromStdString(text),
                              QLineEdit::Normal, QString::fromStdString(proposed), &ok);
    if (!ok)
        return std::nullopt;
    return name.trimmed().toStdString();
}

} // namespace

CPropShtGallery::CPropShtGallery(CGallerySheetModel& model, CPrompt& prompt, CRegistry* registry,
                                 QWidget* parent)
    : QDialog(parent), m_model(model), m_prompt(prompt), m_registry(registry) {
    setObjectName("PropShtGallery");
    setWindowTitle(Title);
    setModal(false);
    // The default asker is in place before any command can run; SetNameAsker swaps it for one that
    // answers without a window.
    m_askName = [this](const std::string& title, const std::string& text,
                       const std::string& proposed) {
        return AskWithDialog(this, title, text, proposed);
    };
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("galleryTabs");
    // Pages must be added in Tab order, because setCurrentIndex(last) and CurrentTab treat the
    // page index as the Tab value.
    m_tabs->addTab(MakeTab(CGallerySheetModel::BitmapTab), "Bitmaps");
    m_tabs->addTab(MakeTab(CGallerySheetModel::ButtonTab), "Buttons");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPropShtGallery::UpdateCommands);
    resize(340, 460);

    // Settings must be loaded before the saved check state, tab and row are read. The checkbox
    // already exists because MakeTab built the Buttons page, and if setChecked changes it, its
    // toggled connection writes the same value back to the model.
    m_model.LoadSettings();
    m_includeActions->setChecked(m_model.GetIncludeActions());
    // The rows must be filled before the saved row can be turned into a model index.
    Reload();
    const CGallerySheetModel::Tab last = m_model.GetLastTab();
    m_tabs->setCurrentIndex(last);
    // A saved row past the current count selects nothing; for example, row 5 when the category now
    // holds 3 entries.
    if (m_model.GetLastRow() < m_model.GetRowCount(last)) {
        const QModelIndex index = m_rows[last]->index(m_model.GetLastRow());
        m_lists[last]->setCurrentIndex(index);
        m_lists[last]->scrollTo(index);
    }
    UpdateCommands();
}

// Buttons are not auto-default, so pressing Return in the dialog does not trigger a command.
QPushButton* CPropShtGallery::AddButton(QWidget* parent, const char* name, const QString& text,
                                        void (CPropShtGallery::*command)()) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

// Records the page's combo, list and row model in the per-tab arrays. Only the Bitmaps page
// creates the import button, and only the Buttons page creates the set-default button and the
// include-actions box, so the constructor and UpdateCommands rely on both pages having been built.
QWidget* CPropShtGallery::MakeTab(CGallerySheetModel::Tab tab) {
    auto* page = new QWidget(this);
    const QString prefix = TabNames[tab];
    page->setObjectName(prefix + "Tab");
    auto* combo = new QComboBox(page);
    combo->setObjectName(prefix + "Categories");
    auto* list = new QListView(page);
    list->setObjectName(prefix + "List");
    // The row model is parented to the dialog rather than the page and reads the same sheet model
    // as the dialog.
    auto* rows = new CGalleryListModel(m_model, tab, this);
    list->setModel(rows);
    // Equal rows let the view ask only for what it shows: thumbnails load as they scroll in.
    list->setUniformItemSizes(true);
    list->setIconSize(QSize(CGallerySheetModel::ThumbnailSide, CGallerySheetModel::ThumbnailSide));
    list->setSpacing(2);
    list->setDragEnabled(true);
    // The Buttons tab takes a button dragged from a canvas.
    const bool buttons = tab == CGallerySheetModel::ButtonTab;
    // Bitmaps can only be dragged out; the buttons list also accepts drops, which are shown
    // without an indicator and copied rather than moved.
    list->setDragDropMode(buttons ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
    list->setAcceptDrops(buttons);
    list->setDropIndicatorShown(false);
    list->setDefaultDropAction(Qt::CopyAction);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_categories[tab] = combo;
    m_lists[tab] = list;
    m_rows[tab] = rows;
    // The lambda carries the tab, so both combos share one handler; activated comes only from the
    // user, never from the programmatic changes in FillCategories.
    connect(combo, &QComboBox::activated, this,
            [this, tab](int index) { OnCategoryChosen(tab, index); });
    // The selection model exists only after setModel, so this connection must come after it.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CPropShtGallery::UpdateCommands);
    // A button taken into the list by a drop is shown and selected through ShowButton.
    connect(rows, &CGalleryListModel::ButtonTaken, this, &CPropShtGallery::ShowButton);
    // A long category name widens the window rather than being cut off.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* categoryRow = new QHBoxLayout;
    categoryRow->addStretch(1);
    // The pointer from qPrintable lives only to the end of this statement, so AddButton must use
    // the name at once, as setObjectName does.
    categoryRow->addWidget(AddButton(page, qPrintable(prefix + "AddCategory"), "Add...",
                                     &CPropShtGallery::OnAddCategory));
    m_renameCategory[tab] = AddButton(page, qPrintable(prefix + "RenameCategory"), "Rename...",
                                      &CPropShtGallery::OnRenameCategory);
    m_deleteCategory[tab] = AddButton(page, qPrintable(prefix + "DeleteCategory"), "Delete",
                                      &CPropShtGallery::OnDeleteCategory);
    m_deleteCategory[tab]->setToolTip("Delete the category; its entries stay in the gallery");
    categoryRow->addWidget(m_renameCategory[tab]);
    categoryRow->addWidget(m_deleteCategory[tab]);

    auto* commandRow = new QHBoxLayout;
    if (tab == CGallerySheetModel::BitmapTab) {
        m_importBitmap =
            AddButton(page, "importBitmap", "Import bitmap...", &CPropShtGallery::OnImportBitmap);
        commandRow->addWidget(m_importBitmap);
    } else {
        m_setDefault =
            AddButton(page, "setDefault", "Set as default", &CPropShtGallery::OnSetDefault);
        commandRow->addWidget(m_setDefault);
        m_includeActions = new QCheckBox("Include actions", page);
        m_includeActions->setObjectName("includeActions");
        connect(m_includeActions, &QCheckBox::toggled, this,
                [this](bool checked) { m_model.SetIncludeActions(checked); });
        commandRow->addWidget(m_includeActions);
    }
    commandRow->addStretch(1);
    m_deleteRow[tab] =
        AddButton(page, qPrintable(prefix + "DeleteRow"),
                  tab == CGallerySheetModel::BitmapTab ? "Delete bitmap" : "Delete button",
                  &CPropShtGallery::OnDeleteRow);
    commandRow->addWidget(m_deleteRow[tab]);

    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel("Category:", page);
    layout->addWidget(label);
    layout->addWidget(combo);
    layout->addLayout(categoryRow);
    layout->addWidget(list, 1);
    layout->addLayout(commandRow);
    return page;
}

// The model is reloaded first so that each tab's combo and rows read the new data. UpdateCommands
// runs last, because the new categories and selection decide what is enabled.
void CPropShtGallery::Reload() {
    m_model.Reload();
    for (auto tab : {CGallerySheetModel::BitmapTab, CGallerySheetModel::ButtonTab}) {
        FillCategories(tab);
        m_rows[tab]->Refresh();
    }
    UpdateCommands();
}

void CPropShtGallery::FillCategories(CGallerySheetModel::Tab tab) {
    QComboBox* combo = m_categories[tab];
    // The blocker keeps the combo from signalling while it is cleared, refilled and repositioned;
    // each item's tooltip carries its full name.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const GalleryCategoryRow& row : m_model.GetCategories(tab)) {
        const QString name = QString::fromStdString(row.name);
        combo->addItem(name);
        combo->setItemData(combo->count() - 1, name, Qt::ToolTipRole);
    }
    // Uses the model's chosen index; a value of -1 leaves the combo showing no category.
    combo->setCurrentIndex(m_model.GetCategoryIndex(tab));
}

// Selects the category in the model, refreshes that tab's rows for it, then re-evaluates the
// commands, since rename and delete depend on the choice.
void CPropShtGallery::OnCategoryChosen(CGallerySheetModel::Tab tab, int index) {
    m_model.SelectCategory(tab, index);
    m_rows[tab]->Refresh();
    UpdateCommands();
}

// Refills the Buttons combo and rows before the row check so that a just-added row is counted; a
// negative or out-of-range row only brings the tab forward.
void CPropShtGallery::ShowButton(int row) {
    const auto tab = CGallerySheetModel::ButtonTab;
    FillCategories(tab);
    m_rows[tab]->Refresh();
    m_tabs->setCurrentIndex(tab);
    if (row >= 0 && row < m_model.GetRowCount(tab)) {
        const QModelIndex index = m_rows[tab]->index(row);
        m_lists[tab]->setCurrentIndex(index);
        m_lists[tab]->scrollTo(index);
    }
    UpdateCommands();
}

// Any page index other than 1, including -1 when there is no page, counts as the Bitmaps tab.
CGallerySheetModel::Tab CPropShtGallery::CurrentTab() const {
    return m_tabs->currentIndex() == 1 ? CGallerySheetModel::ButtonTab
                                       : CGallerySheetModel::BitmapTab;
}

// Returns -1 when the list has no current item; the delete and set-default calls pass this value
// on to the model.
int CPropShtGallery::CurrentRow(CGallerySheetModel::Tab tab) const {
    const QModelIndex index = m_lists[tab]->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// A category can be renamed or deleted only when the chosen index is in range and its id is not
// negative; with chosen 0 and id -1, both buttons stay disabled. Delete-row needs a current row on
// its own tab, and set-default looks at the Buttons list whichever tab is shown.
void CPropShtGallery::UpdateCommands() {
    for (auto tab : {CGallerySheetModel::BitmapTab, CGallerySheetModel::ButtonTab}) {
        const auto& categories = m_model.GetCategories(tab);
        const int chosen = m_model.GetCategoryIndex(tab);
        const bool real = chosen >= 0 && chosen < int(categories.size()) &&
                          categories[std::size_t(chosen)].id >= 0;
        m_renameCategory[tab]->setEnabled(real);
        m_deleteCategory[tab]->setEnabled(real);
        m_deleteRow[tab]->setEnabled(CurrentRow(tab) >= 0);
    }
    m_importBitmap->setEnabled(m_model.CanAddBitmap());
    m_setDefault->setEnabled(CurrentRow(CGallerySheetModel::ButtonTab) >= 0);
}

void CPropShtGallery::OnAddCategory() {
    const auto tab = CurrentTab();
    // No name is proposed; the window reloads only when the user answered and the model accepted
    // the category.
    if (const auto name = m_askName(AddCategoryTitle, AddCategoryText, {});
        name && m_model.AddCategory(tab, *name))
        Reload();
}

void CPropShtGallery::OnRenameCategory() {
    const auto tab = CurrentTab();
    const int chosen = m_model.GetCategoryIndex(tab);
    if (chosen < 0)
        return;
    const std::string old = m_model.GetCategories(tab)[std::size_t(chosen)].name;
    // The old name is proposed, and an unchanged answer is never sent to the model.
    if (const auto name = m_askName(RenameCategoryTitle, AddCategoryText, old);
        name && *name != old && m_model.RenameCategory(tab, *name))
        Reload();
}

void CPropShtGallery::OnDeleteCategory() {
    // Acts on the current tab's chosen category; the model's answer decides whether anything is
    // reloaded.
    if (m_model.DeleteCategory(CurrentTab()))
        Reload();
}

void CPropShtGallery::OnImportBitmap() {
    CPrompt::FileDialog dialog;
    dialog.filter = BitmapFilter;
    dialog.defaultExtension = "bmp";
    // The start folder comes from the setting that bitmap import keeps, and it is remembered only
    // after the model has taken the file.
    const CFileDialogStart folder(m_registry, CBitmapImport::LoadFolderSetting);
    dialog.startFolder = folder.Folder();
    if (const auto path = m_prompt.AskOpenFile(dialog); path && m_model.AddBitmap(*path)) {
        folder.Remember(*path);
        Reload();
    }
}

void CPropShtGallery::OnDeleteRow() {
    const auto tab = CurrentTab();
    if (m_model.DeleteRow(tab, CurrentRow(tab)))
        Reload();
}

void CPropShtGallery::OnSetDefault() {
    // Refreshes only the button rows' look rather than reloading the whole gallery; UpdateCommands
    // runs whether or not the model agreed.
    if (m_model.SetDefaultButton(CurrentRow(CGallerySheetModel::ButtonTab)))
        m_rows[CGallerySheetModel::ButtonTab]->RefreshLook();
    UpdateCommands();
}

void CPropShtGallery::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placement happens at most once per dialog and only with a registry; m_placed is set before
    // the screen check, so a missing screen is never retried.
    if (m_placed || !m_registry)
        return;
    m_placed = true;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Restore gets the frame size and the screen's free area and may return no place, in which
    // case the window stays where Qt put it.
    if (const auto place = CWindowPlace(*m_registry, XSetting, YSetting)
                               .Restore(frameGeometry().size(), screen->availableGeometry()))
        move(*place);
}

void CPropShtGallery::done(int result) {
    // The position and the tab and row are stored before the dialog closes, and Closed is emitted
    // last.
    if (m_registry)
        CWindowPlace(*m_registry, XSetting, YSetting).Save(pos());
    const auto tab = CurrentTab();
    m_model.SaveSettings(tab, CurrentRow(tab));
    QDialog::done(result);
    emit Closed();
}
