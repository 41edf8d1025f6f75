/*
 * Builds every command of the main window as a QAction from one table and keeps them in a map by
 * short name, so that menus, toolbars and other code reach them through Get. The constructor runs
 * three steps in a fixed order: the actions first, because the menus and toolbars look them up by
 * name, then the menus, because the toolbars add their show/hide toggles to the "menuToolbars"
 * submenu that AddMenus creates. The main toolbar is created empty and filled by LoadMainToolBar.
 * It switches between a reduced set and a full set of commands depending on whether a document is
 * open.
 */
#include "MainFrameActions.h"

#include "CommandIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

// A separator in a list of command names.
const QString Separator = QStringLiteral("-");

// One row of the command table; the four strings go to Add unchanged.
struct Command {
    // The key under which the action is stored and looked up, and from which its object name and
    // icon are derived.
    const char* name;
    // The menu text with its '&' accelerator; anything after a tab is only shown in the menu.
    const char* text;
    const char* tip;
    // Empty for no key, or several keys separated by "; " as QKeySequence::listFromString reads
    // them.
    const char* shortcut;
};

// Menu texts carry their accelerator; the shortcut is set on the action.
const Command Commands[] = {
    {"new", "&New", "Create a new configuration", "Ctrl+N"},
    {"open", "&Open...", "Open a configuration file", "Ctrl+O"},
    {"close", "&Close", "Close the active configuration", "Ctrl+W"},
    {"save", "&Save", "Save the active configuration", "Ctrl+S"},
    {"saveAs", "Save &As...", "Save the active configuration under a new name", "Ctrl+Shift+S"},
    {"merge", "&Merge...", "Add the devices of another configuration file", ""},
    {"importCcf", "&Import CCF File...", "Import a configuration of the older CCF format", ""},
    {"galleryExport", "Export &Gallery...", "Write the whole gallery into one file", ""},
    {"galleryImport", "Import Ga&llery...",
     "Merge an exported gallery into this one, or replace it", ""},
    {"makeExe", "Make &EXE...", "Build an installer for a configuration file", ""},
    {"packAndGo", "Pac&k and Go...", "Build an installer for the active configuration", ""},
    {"advancedMode", "A&dvanced Mode", "Switch between standard and advanced mode", ""},
    {"exit", "E&xit", "Quit the editor", "Ctrl+Q"},
    {"undo", "&Undo", "Undo the last change", "Ctrl+Z"},
    {"redo", "&Redo", "Redo the change undone last", "Ctrl+Y"},
    {"cut", "Cu&t", "Cut the selection to the clipboard", "Ctrl+X"},
    {"copy", "&Copy", "Copy the selection to the clipboard", "Ctrl+C"},
    {"paste", "&Paste", "Paste the clipboard", "Ctrl+V"},
    {"delete", "&Delete", "Delete the selection", "Del"},
    // Tab belongs to the canvas (it steps through the page there); the menu only shows it.
    {"selectNext", "Select Ne&xt Item\tTAB", "Select the next object of the page", ""},
    {"selectPrev", "Select Previous &Item\tShift+TAB", "Select the previous object of the page",
     ""},
    {"moveUp", "&Move Up in List", "Move the device or page up in the tree", "Ctrl+Up"},
    {"moveDown", "Move Do&wn in List", "Move the device or page down in the tree", "Ctrl+Down"},
    {"hideShowDevice", "Hide Device", "Hide or show the selected device", ""},
    {"hideShowPage", "Hide Pa&ge", "Hide or show the selected page", ""},
    {"deviceTemplate", "T&emplate", "Make the selected device a template", ""},
    {"protected", "Pr&otected", "Protect the configuration", ""},
    {"bringToFront", "&Bring to Front", "Put the selection in front of every object", "Shift+PgUp"},
    {"bringForward", "Bring &Forward", "Put the selection one step further to the front",
     "Shift+Up"},
    {"sendBackward", "Send Back&ward", "Put the selection one step further to the back",
     "Shift+Down"},
    {"sendToBack", "&Send to Back", "Put the selection behind every object", "Shift+PgDown"},
    {"group", "&Group", "Join the selected objects into a group", "Ctrl+G"},
    {"ungroup", "&Ungroup", "Dissolve the selected group", "Ctrl+U"},
    {"centerVertically", "Center &Vertically", "Center the selection between top and bottom", ""},
    {"centerHorizontally", "Center &Horizontally", "Center the selection between left and right",
     ""},
    {"properties", "&Properties", "Open the properties window on the selection", "Alt+Return"},
    // The pop-up menus' "Label ..." and "Add to Gallery".
    {"label", "&Label...", "Edit the label of the selection in the properties window", ""},
    {"addToGallery", "Add to &Gallery", "Put a copy of the selected button into the gallery", ""},
    {"gallery", "&Gallery", "Show or hide the gallery", ""},
    {"gridBorder", "Grid and &Border Settings...", "Set the grid and the border of the pages", ""},
    {"showBorder", "Show &Border", "Show the border on every page", ""},
    {"showGrid", "Show &Grid", "Show the grid on every page", ""},
    {"gridSnap", "&Snap-to-Grid", "Snap moved objects to the grid", ""},
    {"zoom50", "&50%", "Zoom to 50%", "Ctrl+0"},
    {"zoom100", "&100%", "Zoom to 100%", "Ctrl+1"},
    {"zoom200", "&200%", "Zoom to 200%", "Ctrl+2"},
    {"zoom300", "&300%", "Zoom to 300%", "Ctrl+3"},
    {"zoom400", "&400%", "Zoom to 400%", "Ctrl+4"},
    {"expandAll", "&Expand All", "Expand every item of the configuration tree", ""},
    {"collapseAll", "Co&llapse All", "Collapse every item of the configuration tree", ""},
    {"openPage", "&Open Page", "Open the selected page on the canvas", ""},
    {"openAllPages", "Open &All Pages", "Open every page of the selected device", ""},
    {"closeAllPages", "&Close All Pages", "Close every page on the canvas", ""},
    {"zoomIn", "Zoom &In", "Show the pages larger", "Ctrl++; Ctrl+="},
    {"zoomOut", "Zoom &Out", "Show the pages smaller", "Ctrl+-"},
    {"zoomFit", "Zoom to &Fit", "Show the open pages as large as they fit in the window", ""},
    {"insertDevice", "&Device", "Insert a new device", ""},
    {"insertPage", "&Page", "Insert a new page", ""},
    {"insertButton", "&Button", "Insert a new button", ""},
    {"insertPanel", "Pa&nel", "Insert a new panel", ""},
    {"connection", "&Connection...", "Choose the serial port of the remote", ""},
    {"identify", "&Identify Remote", "Ask the connected remote who it is", ""},
    {"download", "&Download to Remote", "Send the active configuration to the remote", "F5"},
    {"upload", "&Upload from Remote", "Open the configuration stored in the remote", ""},
    {"revert", "&Revert to Factory Default...", "Give the remote its factory configuration", ""},
    {"emulator", "&Emulator", "Try the active configuration in the emulator", ""},
    {"preferences", "&Preferences...", "Set every setting of the editor", "Ctrl+,"},
    {"importIrCodes", "Import I&R Codes...",
     "Put the codes of IR code files into the IR code database", ""},
    {"cascade", "&Cascade", "Arrange the windows overlapping", ""},
    {"tile", "&Tile", "Arrange the windows side by side", ""},
    {"nextWindow", "Ne&xt Window", "Activate the next window", "Ctrl+Tab"},
    {"help", "&Help Topics", "Open the user manual", "F1"},
    {"about", "&About Halvex Tessaro...", "Show the version and licence", ""},
};

} // namespace

// The order matters: AddMenus and AddToolBars call Get on names that only AddCommands puts into
// the map.
CMainFrameActions::CMainFrameActions(QMainWindow& window) : m_window(window) {
    AddCommands();
    AddMenus();
    AddToolBars();
}

// Returns nullptr for a name that was never added; callers that dereference the result must pass a
// name from the table or a recentN entry.
QAction* CMainFrameActions::Get(const QString& name) const {
    return m_actions.value(name, nullptr);
}

// Creates one action parented to the window, so the window owns and deletes it; adding a name
// twice replaces the map entry while the earlier action stays alive as a child.
QAction* CMainFrameActions::Add(const QString& name, const QString& text, const QString& tip,
                                const QString& shortcut) {
    auto* action = new QAction(text, &m_window);
    // Turns the name into a Qt object name by capitalising its first letter, e.g. "saveAs" becomes
    // "actionSaveAs".
    action->setObjectName("action" + name.left(1).toUpper() + name.mid(1));
    action->setStatusTip(tip);
    // A command may have more than one key ("Ctrl++; Ctrl+="); the tip names the first.
    const QList<QKeySequence> keys = QKeySequence::listFromString(shortcut);
    // The tooltip is the menu text up to the tab, without '&' and "...", plus the first key. For
    // example, "Zoom &In" with "Ctrl++; Ctrl+=" gives "Zoom In (Ctrl++)", while "Select Ne&xt
    // Item\tTAB" with no key gives "Select Next Item".
    action->setToolTip(text.section('\t', 0, 0).remove('&').remove("...") +
                       (keys.isEmpty() ? QString() : " (" + keys.front().toString() + ")"));
    // All keys are bound, not only the first one named in the tip; an empty shortcut string gives
    // an empty list and so no key.
    action->setShortcuts(keys);
    // Only commands that have an icon get one; the others show their text on a toolbar.
    if (CCommandIcons::Has(name))
        action->setIcon(CCommandIcons::Icon(name));
    m_actions.insert(name, action);
    return action;
}

// Each of these follow-up loops calls Get(name)-> directly, so every name listed must exist in the
// table.
void CMainFrameActions::AddCommands() {
    for (const Command& command : Commands)
        Add(command.name, command.text, command.tip, command.shortcut);
    // Checkable commands show a check mark in menus and a pressed state on toolbars; gridSnap is
    // one shared action, so the View menu, the Layout menu and the layout toolbox always agree.
    for (const char* name :
         {"advancedMode", "showBorder", "showGrid", "gridSnap", "properties", "gallery", "zoom50",
          "zoom100", "zoom200", "zoom300", "zoom400", "deviceTemplate", "protected"})
        Get(name)->setCheckable(true);
    // The commands of the configuration as a whole answer their keys in every window of the
    // editor (a floating dock, the grid window); those of the selection only in the main
    // window, so that a key such as Del stays with the list or field that has it.
    for (const char* name :
         {"new", "open", "close", "save", "saveAs", "exit", "undo", "redo", "download",
          "preferences", "zoomIn", "zoomOut", "zoom50", "zoom100", "zoom200", "zoom300", "zoom400"})
        Get(name)->setShortcutContext(Qt::ApplicationShortcut);
    // Recent-file slots "recent1", "recent2" and so on are created without text and hidden;
    // AddMenus places them under the same names, and they stay invisible until something gives
    // them a file.
    for (int i = 1; i <= RecentFileCount; ++i) {
        QAction* recent = Add(QString("recent%1").arg(i), QString(), "Open this configuration");
        recent->setVisible(false);
    }
}

// Adds a top-level menu at the end of the menu bar, so menus appear in the order of the calls. A
// name equal to Separator ("-") becomes a separator line instead of an action.
QMenu* CMainFrameActions::AddMenu(const QString& objectName, const QString& title,
                                  const QStringList& names) {
    QMenu* menu = m_window.menuBar()->addMenu(title);
    menu->setObjectName(objectName);
    for (const QString& name : names) {
        if (name == Separator)
            menu->addSeparator();
        else
            menu->addAction(Get(name));
    }
    return menu;
}

// The File menu is built in three steps so that the recent-file slots sit between the
// advanced-mode separator and Exit, followed by their own separator.
void CMainFrameActions::AddMenus() {
    m_window.menuBar()->setObjectName("menuBar");
    QMenu* file = AddMenu("menuFile", "&File",
                          {"new", "open", "close", "save", "saveAs", Separator, "merge",
                           "importCcf", Separator, "galleryExport", "galleryImport", Separator,
                           "makeExe", "packAndGo", Separator, "advancedMode", Separator});
    // The File menu is kept so that the recent-file entries in it can be reached later.
    m_recentMenu = file;
    for (int i = 1; i <= RecentFileCount; ++i)
        file->addAction(Get(QString("recent%1").arg(i)));
    file->addSeparator();
    file->addAction(Get("exit"));
    AddMenu("menuEdit", "&Edit",
            {"undo", "redo", Separator, "cut", "copy", "paste", "delete", Separator, "selectNext",
             "selectPrev", Separator, "moveUp", "moveDown", Separator, "hideShowDevice",
             "hideShowPage", "deviceTemplate", "protected"});
    QMenu* view = AddMenu("menuView", "&View",
                          {"properties", "gallery", Separator, "gridBorder", "showBorder",
                           "showGrid", "gridSnap", Separator});
    // The tree commands are appended after the trailing separator in the View list, so they form
    // their own group.
    for (const char* name :
         {"expandAll", "collapseAll", "openPage", "openAllPages", "closeAllPages"})
        view->addAction(Get(name));
    view->addSeparator();
    QMenu* zoom = view->addMenu("&Zoom");
    zoom->setObjectName("menuZoom");
    for (const char* name : {"zoomIn", "zoomOut", "zoomFit"})
        zoom->addAction(Get(name));
    zoom->addSeparator();
    for (const char* name : {"zoom50", "zoom100", "zoom200", "zoom300", "zoom400"})
        zoom->addAction(Get(name));
    view->addSeparator();
    // Left empty here; AddToolBar finds it by the object name "menuToolbars" and adds one toggle
    // per toolbar, so it must exist before AddToolBars runs.
    QMenu* toolbars = view->addMenu("&Toolbars");
    toolbars->setObjectName("menuToolbars");
    AddMenu("menuInsert", "&Insert",
            {"insertDevice", "insertPage", Separator, "insertButton", "insertPanel"});
    AddMenu("menuLayout", "&Layout",
            {"bringToFront", "bringForward", "sendBackward", "sendToBack", Separator, "group",
             "ungroup", Separator, "centerVertically", "centerHorizontally", Separator,
             "gridSnap"});
    AddMenu("menuTools", "&Tools",
            {"connection", "identify", Separator, "download", "upload", "revert", Separator,
             "emulator", Separator, "importIrCodes", Separator, "preferences"});
    // The Window menu is kept so that entries for the open windows can be added after these three
    // commands.
    m_windowMenu = AddMenu("menuWindow", "&Window", {"cascade", "tile", "nextWindow"});
    AddMenu("menuHelp", "&Help", {"help", Separator, "about"});
}

// The object name is what QMainWindow::saveState and restoreState use to identify the bar. The bar
// may be docked on any side of the window.
QToolBar* CMainFrameActions::AddToolBar(const QString& objectName, const QString& title,
                                        const QStringList& names) {
    QToolBar* bar = m_window.addToolBar(title);
    bar->setObjectName(objectName);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    for (const QString& name : names) {
        if (name == Separator)
            bar->addSeparator();
        else
            bar->addAction(Get(name));
    }
    // Adds the bar's show/hide toggle to the Toolbars submenu. If that submenu is not found, the
    // bar is still created, just without a menu entry.
    if (QMenu* toolbars = m_window.menuBar()->findChild<QMenu*>("menuToolbars"))
        toolbars->addAction(bar->toggleViewAction());
    return bar;
}

void CMainFrameActions::AddToolBars() {
    // Created with no commands; LoadMainToolBar decides what it shows.
    m_mainToolBar = AddToolBar("mainToolBar", "Main Toolbar", {});
    AddToolBar("objectToolBox", "Object Toolbox",
               {"insertDevice", "insertPage", Separator, "insertButton", "insertPanel"});
    // The layout toolbox starts on a row of its own: the three do not fit one row.
    m_window.addToolBarBreak();
    AddToolBar("layoutToolBox", "Layout Toolbox",
               {"showBorder", "showGrid", "gridSnap", "gridBorder", Separator, "zoomIn", "zoomOut",
                Separator, "bringToFront", "bringForward", "sendBackward", "sendToBack", Separator,
                "group", "ungroup", Separator, "centerVertically", "centerHorizontally"});
    // Asks for the reduced set, which is the one meant for when no document is open.
    LoadMainToolBar(false);
}

// documentOpen picks the full list (editing, clipboard, remote and window commands) or the reduced
// one (new, open, CCF import, upload and help). The same QAction objects are reused, so their
// enabled and checked states carry over.
void CMainFrameActions::LoadMainToolBar(bool documentOpen) {
    static const QStringList reduced = {"new",    "open",    "importCcf", Separator,
                                        "upload", Separator, "help"};
    static const QStringList full = {"new",     "open",     "save",    Separator, "cut",
                                     "copy",    "paste",    Separator, "undo",    "redo",
                                     Separator, "download", "upload",  Separator, "properties",
                                     "gallery", Separator,  "help"};
    // Returns at once when the bar already shows the requested set; otherwise the bar is cleared
    // and refilled from the chosen list.
    if (m_mainToolBarFull == documentOpen)
        return;
    m_mainToolBarFull = documentOpen;
    m_mainToolBar->clear();
    for (const QString& name : documentOpen ? full : reduced) {
        if (name == Separator)
            m_mainToolBar->addSeparator();
        else
            m_mainToolBar->addAction(Get(name));
    }
}
