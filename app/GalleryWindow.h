#pragma once

#include "PropShtGallery.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class CAppContext;
class CFactoryGallery;
class CGallerySheetModel;
class CPrompt;
class CSheetDock;
class QMainWindow;
class CWidgetButton;
class QWidget;

// The main window's side of the gallery: a dock of the main window ("dockGallery") opened and
// closed with the Gallery command, and the gallery's default button as the model of new buttons.
class CGalleryWindow : public QObject {
    Q_OBJECT

public:
    static constexpr const char* OpenOnStartSetting = "Gallery open on start";

    // The gallery's operations, made when first asked for.
    using GalleryAccess = std::function<CFactoryGallery&()>;

    // context and prompt outlive this.
    CGalleryWindow(GalleryAccess gallery, CAppContext& context, CPrompt& prompt,
                   QMainWindow& owner);
    ~CGalleryWindow() override;

    bool IsOpen() const { return m_sheet != nullptr; }
    CPropShtGallery* GetSheet() const { return m_sheet; }
    CSheetDock& GetDock() const { return *m_dock; }
    CGallerySheetModel& GetModel();

    void Toggle();
    void Open();
    void Close();
    // "Add to Gallery": a copy of the button goes into the gallery, whose window then shows it
    // on the Buttons tab. False when the gallery cannot be reached or refused it.
    bool AddButton(const CWidgetButton& button);
    // Reads the gallery's default button and offers it to the editor.
    void LoadDefaultButton();
    // The File menu's gallery import; the window and the default button follow what came in.
    void OnImport();

signals:
    void OpenChanged();
    // Escape in the gallery: the keyboard goes back to the pages.
    void LeaveRequested();

private:
    void Forget();

    GalleryAccess m_gallery;
    CAppContext& m_context;
    CPrompt& m_prompt;
    QWidget* m_owner;
    CSheetDock* m_dock;
    std::unique_ptr<CGallerySheetModel> m_model;
    QPointer<CPropShtGallery> m_sheet;
};
