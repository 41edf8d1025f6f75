#pragma once

#include <QDockWidget>

class QMainWindow;
class QScrollArea;

// A tool window of the main window (the properties sheet, the gallery) as a dock: docked at a
// side, floated or tabbed with another as the user likes, and placed by the main window's saved
// state, which knows it by its object name. Its sheet scrolls inside it, so a sheet that asks
// for more room (another selection, other pages) never resizes the dock.
class CSheetDock : public QDockWidget {
    Q_OBJECT

public:
    CSheetDock(const QString& objectName, const QString& title, Qt::DockWidgetArea area,
               QMainWindow& mainWindow);

    // Shows the sheet in the dock; the dock takes its title from the sheet.
    void SetSheet(QWidget* sheet);
    QWidget* GetSheet() const;
    // Shows the dock where it was left and puts it in front of the docks it is tabbed with.
    void Present();

signals:
    // The user closed the dock (its close button, or its own key).
    void CloseRequested();
    // Escape reached the sheet: the user leaves it for the pages.
    void EscapePressed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_scroll;
};
