#pragma once

#include <QString>
#include <QStringList>

class CMainFrameActions;
class QMenu;
class QWidget;

// The canvas's pop-up menus. Each entry shows the pop-up's own text and runs the main
// window's command of the same meaning, enabled as that command is; entries whose command
// has not arrived yet are shown greyed.
class CCanvasContextMenu {
public:
    // The entries of a pop-up, in order; "-" separates, "Zoom" is the zoom sub-menu. Empty
    // for an unknown name.
    static QStringList Entries(const QString& name);
    // The main window command an entry runs, or empty.
    static QString CommandOf(const QString& entry);

    // Builds the pop-up (the caller shows and deletes it).
    static QMenu* Build(const QString& name, const CMainFrameActions& actions, QWidget* parent);
};
