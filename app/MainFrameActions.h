#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's commands: every action with its menu text, shortcut, tip and object name
// ("action" + its name), the menus and the three toolbars (the main toolbar and the object and
// layout toolboxes, each docking at any side).
class CMainFrameActions {
public:
    static constexpr int RecentFileCount = 4;

    explicit CMainFrameActions(QMainWindow& window);

    // The action of a command name ("new", "open", "recent1", ...); null for an unknown name.
    QAction* Get(const QString& name) const;
    QMenu* GetRecentFilesMenu() const { return m_recentMenu; }
    QMenu* GetWindowMenu() const { return m_windowMenu; }
    QToolBar* GetMainToolBar() const { return m_mainToolBar; }

    // The main toolbar holds the full set while a configuration is open, a reduced set
    // otherwise.
    void LoadMainToolBar(bool documentOpen);

private:
    QAction* Add(const QString& name, const QString& text, const QString& tip,
                 const QString& shortcut = {});
    void AddCommands();
    void AddMenus();
    void AddToolBars();
    QMenu* AddMenu(const QString& objectName, const QString& title, const QStringList& names);
    QToolBar* AddToolBar(const QString& objectName, const QString& title, const QStringList& names);

    QMainWindow& m_window;
    QHash<QString, QAction*> m_actions;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QToolBar* m_mainToolBar = nullptr;
    // Which set the main toolbar holds: it is rebuilt only when that changes.
    std::optional<bool> m_mainToolBarFull;
};
