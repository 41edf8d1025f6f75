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
    // The saved layout gave the dock its place and size: its first sheet keeps them.
    void SetPlaced() { m_placed = true; }

signals:
    // The user closed the dock (its close button, or its own key).
    void CloseRequested();
    // Escape reached the sheet: the user leaves it for the pages.
    void EscapePressed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeScrollArea();
    void FitWidth();

    QMainWindow& m_mainWindow;
    QScrollArea* m_scroll = nullptr;
    // False until the dock had a size of its own (the saved layout's or its first sheet's).
    bool m_placed = false;
};
