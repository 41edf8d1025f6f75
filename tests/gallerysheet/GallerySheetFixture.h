#pragma once

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "GalleryFixture.h"
#include "GallerySheetModel.h"
#include "NoFileDocumentIO.h"
#include "Registry.h"

#include <memory>

class CFolderPage;
class CWidgetButton;

// A gallery of the test's own on the embedded database with two picture categories and a
// button category, the editor's context with a configuration of one page, and the sheet's
// model over them. Settings live in the test's folder.
class CGallerySheetFixture : public CGalleryFixture {
protected:
    IrServer Server() const override { return IrServer::Sqlite; }
    void SetUp() override;
    void TearDown() override;

    // Adds a button with a beep to the category; answers its gallery identifier.
    std::int32_t AddGalleryButton(std::int32_t category, const std::string& label, int width,
                                  int height);
    int UndoCount();

    CNoFileDocumentIO m_io;
    std::unique_ptr<CRegistry> m_registry;
    std::unique_ptr<CAppContext> m_app;
    CClipboard m_clipboard;
    std::unique_ptr<CDocVorn> m_document;
    CFolderPage* m_page = nullptr;
    std::int32_t m_icons = -1;
    std::int32_t m_photos = -1;
    std::int32_t m_house = -1;
    std::unique_ptr<CGallerySheetModel> m_model;
};
