/*
 * Flips the editor between standard and advanced mode, asking first whenever configurations are
 * open. Run prompts with the text for the opposite direction. On Yes it hands over to
 * SaveAndCloseAll, which asks about each document in turn; on No it closes every document unsaved.
 */
#include "AdvancedModeSwitch.h"

#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EditorMode.h"
#include "Prompt.h"
#include "RecentFiles.h"

bool CAdvancedModeSwitch::Run() {
    const bool advanced = m_mode.IsAdvancedMode();
    // With nothing open there is nothing to lose, so the mode flips without a question.
    if (m_documents.GetCount() == 0) {
        m_mode.SetAdvancedMode(!advanced);
        return true;
    }
    const CPrompt::Answer answer =
        m_prompt.Ask(advanced ? SwitchOffText : SwitchOnText, "", CPrompt::Buttons::YesNoCancel,
                     CPrompt::Icon::Warning);
    if (answer == CPrompt::Answer::Cancel)
        return false;
    m_mode.SetAdvancedMode(!advanced);
    // SaveAndCloseAll returns true even when some saves fail, matching the mode change already
    // made.
    if (answer == CPrompt::Answer::Yes)
        return SaveAndCloseAll();
    // Closing the last document each time keeps the index valid as the count shrinks.
    while (m_documents.GetCount() > 0)
        m_documents.CloseWithoutAsking(m_documents.GetDocument(m_documents.GetCount() - 1));
    return true;
}

// Each configuration is offered for saving in turn. One whose save fails stays open, so the
// switch loses no work.
bool CAdvancedModeSwitch::SaveAndCloseAll() {
    // The pointers are copied first because closing documents changes the list being indexed.
    std::vector<CDocVorn*> open;
    for (int i = 0; i < m_documents.GetCount(); ++i)
        open.push_back(m_documents.GetDocument(i));
    for (CDocVorn* document : open) {
        document->SetModified(true);
        const CPrompt::Answer save = m_prompt.Ask(
            "Do you want to save the changes you made to " + document->GetFileName() + "?", "",
            CPrompt::Buttons::YesNo, CPrompt::Icon::Warning);
        if (save == CPrompt::Answer::Yes) {
            if (!document->OnFileSave())
                continue;
            m_recent.AddToRecentFileList(document->GetFileName());
        }
        m_documents.CloseWithoutAsking(document);
    }
    return true;
}
