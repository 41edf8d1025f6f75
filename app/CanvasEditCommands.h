#pragma once

#include <QObject>
#include <functional>

class CFrameVorn;
class CMainFrameActions;

// The main window's editing commands of the page canvas: the Edit menu's clipboard commands
// and selection stepping, the Insert menu's button and panel, and the Layout menu (stacking,
// grouping, centring). Each acts on the active configuration's selection through the editing
// layer, and the canvas then shows the selection the command left. The tree's commands take
// over the clipboard commands while a tree item is selected.
class CCanvasEditCommands : public QObject {
    Q_OBJECT
public:
    using ActiveFrame = std::function<CFrameVorn*()>;

    CCanvasEditCommands(CMainFrameActions& actions, ActiveFrame active, QObject* parent);

    // Enables the commands for the active configuration's selection.
    void Update();
    // True while the clipboard commands are the canvas's (no tree item is selected).
    bool OwnsClipboardCommands() const;

signals:
    // A command changed something: the main window refreshes its commands and title.
    void Done();

private:
    void Connect(const char* name, const std::function<void(CFrameVorn&)>& command);
    void ConnectLayout();

    CMainFrameActions& m_actions;
    ActiveFrame m_active;
};
