#pragma once

#include "AppContext.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"

#include <vector>

class CFolderPage;
class CWidgetButton;

// A page full of buttons, the most a page holds: 255 buttons of 16 x 18 in rows of 15, each
// with a label and one of a few striped pictures of 16 x 18, the pictures taken in turn.
class CFullPage {
public:
    static constexpr int Widgets = 255;
    static constexpr int Columns = 15;

    explicit CFullPage(int pictures);
    CFullPage(const CFullPage&) = delete;
    CFullPage& operator=(const CFullPage&) = delete;

    CDocVorn& Document() { return m_document; }
    CFolderPage& Page() { return *m_page; }
    const std::vector<CWidgetButton*>& Buttons() const { return m_buttons; }

private:
    int AddPicture(int seed);

    CScriptedPrompt m_prompt;
    CNoFileDocumentIO m_io;
    CAppContext m_app{m_prompt, nullptr, m_io};
    CDocVorn m_document{m_app};
    CFolderPage* m_page = nullptr;
    std::vector<CWidgetButton*> m_buttons;
};
