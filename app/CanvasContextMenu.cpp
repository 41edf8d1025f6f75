/*
 * Builds the canvas pop-up menus from fixed entry lists and ties each entry to a main window
 * action through a text-to-command table. Entries gives the order for a named pop-up, and
 * CommandOf maps an entry's text to the action name. Build walks the entries, adding separators,
 * the zoom sub-menu and one mirrored action per entry. Each entry copies its action's enabled and
 * checked state when the menu is built and forwards its trigger to that action.
 */
#include "CanvasContextMenu.h"

#include "MainFrameActions.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace {

// Built once on first use; a text missing from it, such as an unknown entry, maps to an empty
// command name.
const QHash<QString, QString>& Commands() {
    static const QHash<QString, QString> commands = {{"Cut", "cut"},
                                                     {"Copy", "copy"},
                                                     {"Paste", "paste"},
                                                     {"Delete", "delete"},
                                                     {"Bring to Front", "bringToFront"},
                                                     {"Bring Forward", "bringForward"},
                                                     {"Send Backward", "sendBackward"},
                                                     {"Send to Back", "sendToBack"},
                                                     {"Center Vertically", "centerVertically"},
                                                     {"Center Horizontally", "centerHorizontally"},
                                                     {"Group", "group"},
                                                     {"Label ...", "label"},
                                                     {"Add to Gallery", "addToGallery"},
                                                     {"Properties", "properties"},
                                                     {"Insert New Page", "insertPage"},
                                                     {"Insert New Button", "insertButton"},
                                                     {"Insert New Panel", "insertPanel"},
                                                     {"50%", "zoom50"},
                                                     {"100%", "zoom100"},
                                                     {"200%", "zoom200"},
                                                     {"300%", "zoom300"},
                                                     {"400%", "zoom400"}};
    return commands;
}

void AddEntry(QMenu& menu, const QString& entry, const CMainFrameActions& actions) {
    QAction* item = menu.addAction(entry);
    // The object name drops spaces, dots and percent signs, so "Label ..." becomes "popupLabel"
    // and "50%" becomes "popup50".
    item->setObjectName("popup" + QString(entry).remove(' ').remove('.').remove('%'));
    QAction* command = actions.Get(CCanvasContextMenu::CommandOf(entry));
    // When no action is found for the entry, the item is greyed and left unconnected.
    if (!command) {
        item->setEnabled(false);
        return;
    }
    // The state is copied once; later changes to the action do not reach this item, so the menu
    // shows the actions as they stood when it was built.
    item->setEnabled(command->isEnabled());
    item->setCheckable(command->isCheckable());
    item->setChecked(command->isChecked());
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
}

} // namespace

// The object and multiple-object pop-ups share the clipboard and arrange groups. Only the object
// pop-up adds the gallery, label and properties entries, and only the multiple-object pop-up adds
// Group.
QStringList CCanvasContextMenu::Entries(const QString& name) {
    static const QStringList arrange = {
        "Bring to Front",    "Bring Forward",      "Send Backward", "Send to Back", "-",
        "Center Vertically", "Center Horizontally"};
    static const QStringList clipboard = {"Cut", "Copy", "Paste", "Delete"};
    if (name == "Contextmenu Object")
        return clipboard + QStringList{"-"} + arrange +
               QStringList{"-", "Add to Gallery", "-", "Label ...", "Properties"};
    if (name == "Contextmenu Multiple Objects")
        return clipboard + QStringList{"-"} + arrange + QStringList{"-", "Group"};
    if (name == "Contextmenu View Page")
        return QStringList{"Insert New Page", "Insert New Button", "Insert New Panel", "-"} +
               clipboard + QStringList{"-", "Zoom", "-", "Label ...", "Properties"};
    if (name == "Contextmenu View System Page")
        return {"Insert New Button", "Insert New Panel", "-", "Paste", "-", "Zoom", "-",
                "Properties"};
    return {};
}

QString CCanvasContextMenu::CommandOf(const QString& entry) {
    return Commands().value(entry);
}

QMenu* CCanvasContextMenu::Build(const QString& name, const CMainFrameActions& actions,
                                 QWidget* parent) {
    auto* menu = new QMenu(parent);
    // Spaces are removed from the name, so "Contextmenu Object" becomes "ContextmenuObject".
    menu->setObjectName(QString(name).replace(' ', QString()));
    for (const QString& entry : Entries(name)) {
        if (entry == "-") {
            menu->addSeparator();
        } else if (entry == "Zoom") {
            // The zoom steps are fixed here rather than taken from Entries, and each maps to a
            // zoom action such as "zoom50".
            QMenu* zoom = menu->addMenu("Zoom");
            zoom->setObjectName("popupZoom");
            for (const char* step : {"50%", "100%", "200%", "300%", "400%"})
                AddEntry(*zoom, step, actions);
        } else {
            AddEntry(*menu, entry, actions);
        }
    }
    return menu;
}
