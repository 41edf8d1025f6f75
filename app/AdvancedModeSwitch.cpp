#include "AdvancedModeSwitch.h"

#include "DocVorn.h"
#include "DocumentWindows.h"
#include "MainFrame.h"
#include "Prompt.h"
#include "ZazadaZudiApp.h"

bool CAdvancedModeSwitch::Run() {
    const bool advanced = m_frame.IsAdvancedMode();
    CDocumentWindows& documents = m_frame.GetDocuments();
    if (documents.GetCount() == 0) {
        m_frame.SetAdvancedMode(!advanced);
        return true;
    }
    const CPrompt::Answer answer =
        m_frame.GetApp().GetPrompt().Ask(advanced ? SwitchOffText : SwitchOnText, "",
                                         CPrompt::Buttons::YesNoCancel, CPrompt::Icon::Warning);
    if (answer == CPrompt::Answer::Cancel)
        return false;
    m_frame.SetAdvancedMode(!advanced);
    if (answer == CPrompt::Answer::Yes)
        return SaveAndCloseAll();
    while (documents.GetCount() > 0)
        documents.CloseWithoutAsking(documents.GetDocument(documents.GetCount() - 1));
    return true;
}

// Each configuration is offered for saving in turn. One whose save fails stays open, so the
// switch loses no work.
bool CAdvancedModeSwitch::SaveAndCloseAll() {
    CDocumentWindows& documents = m_frame.GetDocuments();
    CPrompt& prompt = m_frame.GetApp().GetPrompt();
    std::vector<CDocVorn*> open;
    for (int i = 0; i < documents.GetCount(); ++i)
        open.push_back(documents.GetDocument(i));
    for (CDocVorn* document : open) {
        document->SetModified(true);
        const CPrompt::Answer save = prompt.Ask(
            "Do you want to save the changes you made to " + document->GetFileName() + "?", "",
            CPrompt::Buttons::YesNo, CPrompt::Icon::Warning);
        if (save == CPrompt::Answer::Yes) {
            if (!document->OnFileSave())
                continue;
            m_frame.AddToRecentFileList(document->GetFileName());
        }
        documents.CloseWithoutAsking(document);
    }
    return true;
}
