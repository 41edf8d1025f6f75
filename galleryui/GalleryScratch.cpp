/*
 * Builds a hidden document of one device folder holding one page, both named "Gallery", under its
 * own app context. That context shares the real prompt, trace log, document IO and registry, but
 * has its own clipboard and selection. Hold swaps the page's content for a single button placed at
 * the origin and selects it in that private selection.
 */
#include "GalleryScratch.h"

#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "PageLimits.h"
#include "WidgetButton.h"
#include "WidgetSelector.h"

CGalleryScratch::CGalleryScratch(CAppContext& app)
    : m_app(app.GetPrompt(), app.GetTraceLog(), app.GetDocumentIO()),
      m_document(std::make_unique<CDocVorn>(m_app)) {
    m_app.SetClipboard(&m_clipboard);
    m_app.SetRegistry(app.GetRegistry());
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    device->SetFolderName("Gallery");
    m_document->AddFolder(device);
    m_page = new CFolderPage;
    m_page->SetFolderType(CFolder::TypePage);
    m_page->SetFolderName("Gallery");
    m_page->SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
    m_page->SetDimension(CPageLimits::Screen());
    device->AddFolder(m_page);
}

CGalleryScratch::~CGalleryScratch() {
    m_app.GetSelection().Clear();
}

void CGalleryScratch::Hold(CWidgetButton* button) {
    // The selection is cleared before the widgets go, so it never refers to a button that has left
    // the page.
    m_app.GetSelection().Clear();
    m_page->RemoveAllWidgets();
    m_button = button;
    if (!button)
        return;
    m_page->AddWidget(button);
    button->SetPosition(0, 0);
    CWidgetSelector(*m_document).SelectWidget(*m_page, button);
}
