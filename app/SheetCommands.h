#pragma once

#include <QObject>
#include <functional>

class CDocVorn;
class CGalleryWindow;
class CMainFrameActions;
class CPropertiesWindow;
class CWidgetButton;

// The commands that open the properties sheet or fill the gallery from the selection: the
// Properties command (also Alt+Enter and the pop-up entries; it opens the sheet or brings it
// to the front, never closes it), "Label ..." of the pop-up menus, the tree's "Device
// Settings ...", and Add to Gallery for a selected button. A delete or cut in the tree closes
// the sheet first.
class CSheetCommands : public QObject {
    Q_OBJECT

public:
    using ActiveDocument = std::function<CDocVorn*()>;

    CSheetCommands(CMainFrameActions& actions, CPropertiesWindow& properties,
                   CGalleryWindow& gallery, ActiveDocument active, QObject* parent);

    // Enables the commands for the active document's selection and checks Properties while
    // the sheet is open.
    void Update();

public slots:
    // The tree's pop-up entries.
    void OnLabel();
    void OnDeviceSettings();
    // The tree is about to delete or cut what the sheet may show.
    void OnRemoving();

signals:
    void Done();

private:
    // The selected button of the active document, or null.
    const CWidgetButton* SelectedButton() const;

    CMainFrameActions& m_actions;
    CPropertiesWindow& m_properties;
    CGalleryWindow& m_gallery;
    ActiveDocument m_active;
};
