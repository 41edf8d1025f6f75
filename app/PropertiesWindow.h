#pragma once

#include "PropShtProperties.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CAppContext;
class CDocVorn;

// The main window's side of the modeless properties sheet: opening and closing it with the
// Properties command, and keeping it on the active document's selection.
class CPropertiesWindow : public QObject {
    Q_OBJECT

public:
    using ActiveDocument = std::function<CDocVorn*()>;

    CPropertiesWindow(CAppContext& app, ActiveDocument active,
                      CPropShtProperties::PageFactory factory, QWidget* owner);

    bool IsOpen() const { return m_sheet != nullptr; }
    CPropShtProperties* GetSheet() const { return m_sheet; }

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

private:
    CAppContext& m_app;
    ActiveDocument m_active;
    CPropShtProperties::PageFactory m_factory;
    QWidget* m_owner;
    QPointer<CPropShtProperties> m_sheet;
};
