/*
 * Builds, on top of the gallery fixture, what the gallery sheet needs: a settings registry of its
 * own, an application context wired to the fixture's prompt, clipboard and document IO, a document
 * holding one device folder with one 320 x 240 page, three gallery categories, and the sheet model
 * over the gallery and context. TearDown releases these in reverse order of creation before the
 * base fixture's own teardown.
 */
#include "GallerySheetFixture.h"

#include "ActionBeep.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "PageLimits.h"
#include "UndoRedo.h"
#include "WidgetButton.h"

#include <QCoreApplication>

void CGallerySheetFixture::SetUp() {
    CGalleryFixture::SetUp();
    // When the base setup has already failed, this setup stops before anything touches m_gallery.
    if (HasFatalFailure())
        return;
    // Settings of the test's own, below the temporary settings folder of the fixture.
    static int counter = 0;
    // The static counter and the process id keep each registry name distinct, so tests in one
    // process or in parallel processes never share settings.
    m_registry =
        std::make_unique<CRegistry>("gallerysheet-test-" + std::to_string(++counter) + "-" +
                                    std::to_string(QCoreApplication::applicationPid()));
    m_registry->Install({});
    m_app = std::make_unique<CAppContext>(m_prompt, nullptr, m_io);
    m_app->SetClipboard(&m_clipboard);
    m_app->SetRegistry(m_registry.get());
    m_document = std::make_unique<CDocVorn>(*m_app);
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    device->SetFolderName("TV");
    m_document->AddFolder(device);
    m_page = new CFolderPage;
    m_page->SetFolderType(CFolder::TypePage);
    m_page->SetFolderName("Main");
    m_page->SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
    m_page->SetDimension(CDimension(320, 240));
    device->AddFolder(m_page);

    m_icons = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Icons");
    m_photos = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Bitmaps, "Photos");
    m_house = m_gallery->AddNewCategoryToGalleryDB(GalleryGroup::Buttons, "House style");
    ASSERT_GE(m_icons, 0);
    ASSERT_GE(m_house, 0);
    m_model = std::make_unique<CGallerySheetModel>(*m_gallery, *m_app);
}

void CGallerySheetFixture::TearDown() {
    // The model goes first because it holds references to the gallery and the context, and the
    // document goes before the context it was built from.
    m_model.reset();
    m_document.reset();
    m_app.reset();
    m_registry.reset();
    CGalleryFixture::TearDown();
}

std::int32_t CGallerySheetFixture::AddGalleryButton(std::int32_t category, const std::string& label,
                                                    int width, int height) {
    // The button is built against a throwaway document, given one beep action, and handed to the
    // gallery; the answer is AddNewButtonToGalleryDB's id.
    CDocVorn scratch(*m_app);
    CWidgetButton button;
    button.SetDocument(&scratch);
    button.SetWidgetType(CWidget::TypeButton);
    button.SetButtonType(CWidgetButton::UserButton);
    button.SetLabel(label);
    button.SetDimension(width, height);
    button.SetFontSize(10);
    button.SetColor(0, MakeColor(200, 200, 200));
    button.SetColorText(0, MakeColor(0, 0, 0));
    auto* beep = new CActionBeep;
    beep->SetActionType(CAction::TypeBeep);
    beep->SetFrequency(880);
    button.AddAction(beep);
    return m_gallery->AddNewButtonToGalleryDB(button, category, true);
}

int CGallerySheetFixture::UndoCount() {
    // Tests compare this count before and after an edit to prove that the edit added exactly one
    // undo step.
    return m_document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
}
