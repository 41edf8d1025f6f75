#pragma once

#include "BitmapImport.h"
#include "GallerySheetModel.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class CFactoryGallery;
class CGalleryListModel;
class CPrompt;
class CRegistry;
class QCheckBox;
class QComboBox;
class QListView;
class QPushButton;
class QTabWidget;

// The modeless gallery window: a tab of pictures and a tab of buttons, each with its
// categories, a list of thumbnails to drag onto the canvas or a bitmap page, and the
// commands to add, rename and delete categories, import a picture, delete a row and choose
// the default button. It opens where it was last closed, on the tab and row last chosen.
class CPropShtGallery : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Title = "Gallery";
    static constexpr const char* XSetting = "Gallery_X";
    static constexpr const char* YSetting = "Gallery_Y";
    static constexpr const char* AddCategoryTitle = "Add category";
    static constexpr const char* AddCategoryText = "Enter new category";
    static constexpr const char* RenameCategoryTitle = "Rename category";
    // The pictures the gallery takes: those of the bitmap pages.
    static constexpr const char* BitmapFilter = CBitmapImport::FileFilter;

    // Asks for a name (title, text, proposed name); none when cancelled. Tests answer it.
    using NameAsker = std::function<std::optional<std::string>(
        const std::string& title, const std::string& text, const std::string& proposed)>;

    CPropShtGallery(CGallerySheetModel& model, CPrompt& prompt, CRegistry* registry,
                    QWidget* parent = nullptr);

    void SetNameAsker(NameAsker asker) { m_askName = std::move(asker); }
    CGallerySheetModel& GetModel() const { return m_model; }
    // Reads the gallery again (after an import).
    void Reload();
    // Shows the Buttons tab with the row current (a button just added to the gallery).
    void ShowButton(int row);

    // The commands of the window's buttons, for the tab shown.
    void OnAddCategory();
    void OnRenameCategory();
    void OnDeleteCategory();
    void OnImportBitmap();
    void OnDeleteRow();
    void OnSetDefault();

signals:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* MakeTab(CGallerySheetModel::Tab tab);
    CGallerySheetModel::Tab CurrentTab() const;
    int CurrentRow(CGallerySheetModel::Tab tab) const;
    void FillCategories(CGallerySheetModel::Tab tab);
    void OnCategoryChosen(CGallerySheetModel::Tab tab, int index);
    void UpdateCommands();
    QPushButton* AddButton(QWidget* parent, const char* name, const QString& text,
                           void (CPropShtGallery::*command)());

    CGallerySheetModel& m_model;
    CPrompt& m_prompt;
    CRegistry* m_registry;
    NameAsker m_askName;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_categories[2] = {};
    QListView* m_lists[2] = {};
    CGalleryListModel* m_rows[2] = {};
    QPushButton* m_renameCategory[2] = {};
    QPushButton* m_deleteCategory[2] = {};
    QPushButton* m_deleteRow[2] = {};
    QPushButton* m_importBitmap = nullptr;
    QPushButton* m_setDefault = nullptr;
    QCheckBox* m_includeActions = nullptr;
    bool m_placed = false;
};
