#include "UndoLinkGuard.h"

#include "AppContext.h"
#include "DocBase.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Prompt.h"
#include "WidgetButton.h"

#include <string>

namespace {

std::string LinkQuestion(const std::string& what) {
    return "There are one or more buttons linked to this " + what +
           "!\nThese links will be removed if you remove this " + what +
           "!\nDo you want to continue?";
}

} // namespace

CFolderDevice* CUndoLinkGuard::DeviceOf(const CFolderPage* page) {
    return page ? dynamic_cast<CFolderDevice*>(page->GetParentFolder()) : nullptr;
}

bool CUndoLinkGuard::ConfirmLinkRemoval(const char* what) const {
    return m_doc.GetApp().GetPrompt().Ask(LinkQuestion(what), "", CPrompt::Buttons::YesNo,
                                          CPrompt::Icon::Warning) == CPrompt::Answer::Yes;
}

bool CUndoLinkGuard::ClearLinksOfButtons(CFolderPage& page,
                                         const std::vector<CWidget*>& widgets) const {
    std::vector<CWidgetButton*> linked;
    for (CWidget* widget : widgets) {
        auto* button = dynamic_cast<CWidgetButton*>(widget);
        if (button && button->IsLinked() > 0)
            linked.push_back(button);
    }
    if (linked.empty())
        return true;
    if (!ConfirmLinkRemoval("button"))
        return false;
    for (CWidgetButton* button : linked)
        button->ClearLinks(DeviceOf(&page), &page);
    return true;
}
