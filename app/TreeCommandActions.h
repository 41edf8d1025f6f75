#pragma once

#include <QObject>
#include <functional>

class CFrameVorn;
class CMainFrameActions;

// The main window's commands of the configuration tree: Insert Device and Page, Move Up and
// Down, hiding and showing, Template and Protected, and the Edit menu's clipboard commands
// while a tree item is selected. Each acts on the active configuration's tree.
class CTreeCommandActions : public QObject {
    Q_OBJECT
public:
    using ActiveFrame = std::function<CFrameVorn*()>;

    CTreeCommandActions(CMainFrameActions& actions, ActiveFrame active, QObject* parent);

    // Enables, checks and names the commands for the active tree's selection.
    void Update();
    // True while a tree item of the active configuration is the selection.
    bool OwnsClipboardCommands() const;

signals:
    void Done();

private:
    CMainFrameActions& m_actions;
    ActiveFrame m_active;
};
