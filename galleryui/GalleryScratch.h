#pragma once

#include "AppContext.h"
#include "Clipboard.h"

#include <memory>

class CDocVorn;
class CFolderPage;
class CWidgetButton;

// A hidden configuration of one page that holds a button read from the gallery, selected
// in a context of its own: a drag of it onto a canvas copies it as a drag between two
// configurations does, and the default button lives here while it is the model of new
// buttons. The user's selection and clipboard are never touched.
class CGalleryScratch {
public:
    explicit CGalleryScratch(CAppContext& app);
    ~CGalleryScratch();
    CGalleryScratch(const CGalleryScratch&) = delete;
    CGalleryScratch& operator=(const CGalleryScratch&) = delete;

    CDocVorn& GetDocument() const { return *m_document; }
    CFolderPage& GetPage() const { return *m_page; }
    // The button the page holds, or null.
    CWidgetButton* GetButton() const { return m_button; }

    // The page holds this button alone, selected; the scratch owns it. Null empties it.
    void Hold(CWidgetButton* button);

private:
    CAppContext m_app;
    CClipboard m_clipboard;
    std::unique_ptr<CDocVorn> m_document;
    CFolderPage* m_page = nullptr;
    CWidgetButton* m_button = nullptr;
};
