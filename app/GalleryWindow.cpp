#include "GalleryWindow.h"

#include "AppContext.h"
#include "FactoryGallery.h"
#include "GalleryImportJob.h"
#include "GallerySheetModel.h"
#include "PropShtGallery.h"
#include "SheetDock.h"

#include <QMainWindow>

CGalleryWindow::CGalleryWindow(GalleryAccess gallery, CAppContext& context, CPrompt& prompt,
                               QMainWindow& owner)
    : QObject(&owner), m_gallery(std::move(gallery)), m_context(context), m_prompt(prompt),
      m_owner(&owner), m_dock(new CSheetDock("dockGallery", CPropShtGallery::Title,
                                             Qt::RightDockWidgetArea, owner)) {
    connect(m_dock, &CSheetDock::CloseRequested, this, &CGalleryWindow::Close);
    connect(m_dock, &CSheetDock::EscapePressed, this, &CGalleryWindow::LeaveRequested);
}

CGalleryWindow::~CGalleryWindow() {
    // The sheet works on the model, which goes with this object; the main window is going.
    if (m_sheet) {
        disconnect(m_sheet, nullptr, this, nullptr);
        delete m_sheet.data();
    }
}

CGallerySheetModel& CGalleryWindow::GetModel() {
    if (!m_model) {
        m_model = std::make_unique<CGallerySheetModel>(m_gallery(), m_context);
        // The gallery's default button is read at its first use, which this may be.
        m_context.GetDefaultButton();
    }
    return *m_model;
}

void CGalleryWindow::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
}

void CGalleryWindow::Open() {
    if (IsOpen()) {
        m_dock->Present();
        return;
    }
    // A gallery that cannot be reached was told about once; the window stays closed rather
    // than repeat the message for every list it would read.
    if (!m_gallery().GetSql()) {
        emit OpenChanged();
        return;
    }
    // The dock keeps the place; the sheet's own place settings are for a window of its own.
    m_sheet = new CPropShtGallery(GetModel(), m_prompt, nullptr, m_dock);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // A sheet closed while tabbed out of sight sends no Closed; it still goes.
    connect(m_sheet, &CPropShtGallery::Closed, this, &CGalleryWindow::Forget);
    connect(m_sheet, &QObject::destroyed, this, &CGalleryWindow::Forget);
    m_dock->SetSheet(m_sheet);
    m_dock->Present();
    emit OpenChanged();
}

void CGalleryWindow::Forget() {
    m_sheet = nullptr;
    m_dock->hide();
    emit OpenChanged();
}

void CGalleryWindow::Close() {
    if (IsOpen())
        m_sheet->close();
}

bool CGalleryWindow::AddButton(const CWidgetButton& button) {
    // A gallery that cannot be reached was told about once.
    if (!m_gallery().GetSql())
        return false;
    const int row = GetModel().AddButton(button);
    if (row < 0)
        return false;
    Open();
    if (IsOpen())
        m_sheet->ShowButton(row);
    return true;
}

void CGalleryWindow::LoadDefaultButton() {
    GetModel().LoadDefaultButton();
}

void CGalleryWindow::OnImport() {
    CFactoryGallery& gallery = m_gallery();
    // The import runs off the window's thread, behind the progress window.
    gallery.SetImportRunner([this](const CFactoryGallery::ImportWork& work) {
        return CGalleryImportJob::RunWithProgress(m_owner, work);
    });
    if (!gallery.OnFileGalleryImport())
        return;
    LoadDefaultButton();
    if (IsOpen())
        m_sheet->Reload();
}
