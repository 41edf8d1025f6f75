#include "GalleryWindow.h"

#include "FactoryGallery.h"
#include "GalleryImportJob.h"
#include "GallerySheetModel.h"
#include "PropShtGallery.h"
#include "ZazadaZudiApp.h"

CGalleryWindow::CGalleryWindow(CZazadaZudiApp& app, QWidget* owner)
    : QObject(owner), m_app(app), m_owner(owner) {}

CGalleryWindow::~CGalleryWindow() {
    delete m_sheet.data();
}

CGallerySheetModel& CGalleryWindow::GetModel() {
    if (!m_model)
        m_model = std::make_unique<CGallerySheetModel>(m_app.GetGallery(), m_app.GetContext());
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
        m_sheet->raise();
        return;
    }
    // A gallery that cannot be reached was told about once; the window stays closed rather
    // than repeat the message for every list it would read.
    if (!m_app.GetGallery().GetSql()) {
        emit OpenChanged();
        return;
    }
    m_sheet = new CPropShtGallery(GetModel(), m_app.GetPrompt(), &m_app.GetRegistry(), m_owner);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_sheet, &CPropShtGallery::Closed, this, [this] {
        m_sheet = nullptr;
        emit OpenChanged();
    });
    m_sheet->show();
    emit OpenChanged();
}

void CGalleryWindow::Close() {
    if (IsOpen())
        m_sheet->close();
}

bool CGalleryWindow::AddButton(const CWidgetButton& button) {
    // A gallery that cannot be reached was told about once.
    if (!m_app.GetGallery().GetSql())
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
    CFactoryGallery& gallery = m_app.GetGallery();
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
