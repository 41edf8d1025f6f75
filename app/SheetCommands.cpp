/*
 * Connects the Properties, Label and Add to Gallery actions of the main frame to the properties
 * window and the gallery, and emits Done after each command has acted, the pop-up slots included;
 * Update sets the actions' checked and enabled states from the same windows and from
 * SelectedButton, which reads the active document through the ActiveDocument callback.
 */
#include "SheetCommands.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "GalleryWindow.h"
#include "MainFrameActions.h"
#include "PropertiesWindow.h"
#include "Selection.h"
#include "WidgetButton.h"

#include <QAction>

CSheetCommands::CSheetCommands(CMainFrameActions& actions, CPropertiesWindow& properties,
                               CGalleryWindow& gallery, ActiveDocument active, QObject* parent)
    : QObject(parent), m_actions(actions), m_properties(properties), m_gallery(gallery),
      m_active(std::move(active)) {
    QAction* open = m_actions.Get("properties");
    // Alt and the Enter of the keypad too.
    open->setShortcuts({QKeySequence("Alt+Return"), QKeySequence("Alt+Enter")});
    connect(open, &QAction::triggered, this, [this] {
        m_properties.Open();
        emit Done();
    });
    connect(m_actions.Get("label"), &QAction::triggered, this, &CSheetCommands::OnLabel);
    // Done is emitted even when no button is selected and nothing was added.
    connect(m_actions.Get("addToGallery"), &QAction::triggered, this, [this] {
        if (const CWidgetButton* button = SelectedButton())
            m_gallery.AddButton(*button);
        emit Done();
    });
}

void CSheetCommands::OnLabel() {
    m_properties.OpenOn(CPropertiesWindow::Page::Label);
    emit Done();
}

void CSheetCommands::OnDeviceSettings() {
    m_properties.OpenOn(CPropertiesWindow::Page::DeviceSettings);
    emit Done();
}

// Closes without Done, unlike the slots that open the sheet.
void CSheetCommands::OnRemoving() {
    m_properties.Close();
}

const CWidgetButton* CSheetCommands::SelectedButton() const {
    const CDocVorn* document = m_active();
    if (!document)
        return nullptr;
    const CCeSelection& selection = document->GetApp().GetSelection();
    // The selection belongs to the application, not the document, so it may point into another
    // open document; RefersTo rules that out before its widget is read.
    if (!selection.RefersTo(document) || selection.GetKind() != CCeSelection::Button)
        return nullptr;
    return dynamic_cast<const CWidgetButton*>(selection.GetWidget());
}

void CSheetCommands::Update() {
    // A checked command that is given again stays checked: it only opens.
    m_actions.Get("properties")->setChecked(m_properties.IsOpen());
    m_actions.Get("label")->setEnabled(m_properties.CanOpenOn(CPropertiesWindow::Page::Label));
    m_actions.Get("addToGallery")->setEnabled(SelectedButton() != nullptr);
}
