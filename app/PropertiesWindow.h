#pragma once

#include "PropShtProperties.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CAppContext;
class CDocVorn;
class CSheetDock;
class QMainWindow;

// The main window's side of the properties sheet: a dock of the main window ("dockProperties"),
// opened and closed with the Properties command and kept on the active document's selection.
class CPropertiesWindow : public QObject {
    Q_OBJECT

public:
    using ActiveDocument = std::function<CDocVorn*()>;

    static constexpr const char* OpenOnStartSetting = "Properties open on start";

    CPropertiesWindow(CAppContext& app, ActiveDocument active,
                      CPropShtProperties::PageFactory factory, QMainWindow& owner);

    bool IsOpen() const { return m_sheet != nullptr; }
    CPropShtProperties* GetSheet() const { return m_sheet; }
    CSheetDock& GetDock() const { return *m_dock; }

    using Page = CPropertySheetPlan::Page;

    // The Properties command, Alt+Enter, a double click: opens the sheet on the selection, or
    // brings it to the front; it never closes it.
    void Open();
    // "Label ..." and "Device Settings ...": opens the sheet with that page in front.
    void OpenOn(Page page);
    // Whether the active document's selection has the page: the objects of the first two
    // system pages have no label to give.
    bool CanOpenOn(Page page) const;
    void Close();
    // Shows the active document's selection, when the sheet is open.
    void Follow();
    // An undo step asks for the tab of what it changed (CDocBase::PropertiesTab); the open
    // sheet reads its pages again and shows that tab.
    void ShowDocumentTab(int tab);

signals:
    // The sheet opened or closed.
    void OpenChanged();
    // Escape in the sheet: the keyboard goes back to the pages.
    void LeaveRequested();

private:
    void Forget();

    CAppContext& m_app;
    ActiveDocument m_active;
    CPropShtProperties::PageFactory m_factory;
    CSheetDock* m_dock;
    QPointer<CPropShtProperties> m_sheet;
};
