#include "PropertiesWindow.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "SheetDock.h"

#include <QMainWindow>
#include <algorithm>
#include <map>
#include <vector>

CPropertiesWindow::CPropertiesWindow(CAppContext& app, ActiveDocument active,
                                     CPropShtProperties::PageFactory factory, QMainWindow& owner)
    : QObject(&owner), m_app(app), m_active(std::move(active)), m_factory(std::move(factory)),
      m_dock(new CSheetDock("dockProperties", "Properties", Qt::RightDockWidgetArea, owner)) {
    connect(m_dock, &CSheetDock::CloseRequested, this, &CPropertiesWindow::Close);
    connect(m_dock, &CSheetDock::EscapePressed, this, &CPropertiesWindow::LeaveRequested);
}

void CPropertiesWindow::Open() {
    if (IsOpen()) {
        m_dock->Present();
        return;
    }
    // The sheet is made for each opening: closed, it lets go of every object it showed.
    m_sheet = new CPropShtProperties(nullptr, m_factory, m_dock);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // A sheet closed while tabbed out of sight sends no Closed; it still goes.
    connect(m_sheet, &CPropShtProperties::Closed, this, &CPropertiesWindow::Forget);
    connect(m_sheet, &QObject::destroyed, this, &CPropertiesWindow::Forget);
    // The selection first: the dock takes its first width from the sheet's pages.
    Follow();
    m_dock->SetSheet(m_sheet);
    m_dock->Present();
    emit OpenChanged();
}

void CPropertiesWindow::Forget() {
    m_sheet = nullptr;
    m_dock->hide();
    emit OpenChanged();
}

void CPropertiesWindow::OpenOn(Page page) {
    if (!CanOpenOn(page))
        return;
    Open();
    Follow();
    m_sheet->ShowPage(page);
    m_dock->activateWindow();
}

bool CPropertiesWindow::CanOpenOn(Page page) const {
    const CPropertyTarget target = CPropertyTarget::FromSelection(m_app.GetSelection(), m_active());
    const std::vector<Page> pages = target.Plan().pages;
    if (std::find(pages.begin(), pages.end(), page) == pages.end())
        return false;
    // The objects of the first two system pages keep the labels the remote gives them.
    const CFolder* holder = target.page ? target.page : target.folder;
    return page != Page::Label || !holder ||
           (holder->GetFolderType() != CFolder::TypeSystemPage2 &&
            holder->GetFolderType() != CFolder::TypeSystemPage3);
}

void CPropertiesWindow::Close() {
    if (IsOpen())
        m_sheet->OwnMessageHandler(1);
}

void CPropertiesWindow::Follow() {
    if (!IsOpen())
        return;
    m_sheet->SetSelection(CPropertyTarget::FromSelection(m_app.GetSelection(), m_active()));
}

void CPropertiesWindow::ShowDocumentTab(int tab) {
    if (!IsOpen())
        return;
    Follow();
    // The sheet's own tab numbers (CPropShtProperties::SetActiveTab).
    static const std::map<int, int> sheetTabs = {
        {CDocBase::TabLabel, 0},    {CDocBase::TabBitmap, 1},    {CDocBase::TabActions, 2},
        {CDocBase::TabHardkeys, 3}, {CDocBase::TabColour, 5},    {CDocBase::TabDeviceSettings, 6},
        {CDocBase::TabGeneral, 7},  {CDocBase::TabDimension, 8}, {CDocBase::TabRF, 9}};
    if (const auto found = sheetTabs.find(tab); found != sheetTabs.end())
        m_sheet->SetActiveTab(found->second);
}
