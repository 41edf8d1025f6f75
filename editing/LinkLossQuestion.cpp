/*
 * Passes without asking when the clipboard holds no links or goes back into its own document.
 * Otherwise the paste goes ahead only on a Yes to the warning.
 */
#include "LinkLossQuestion.h"

#include "AppContext.h"
#include "Clipboard.h"
#include "DocBase.h"
#include "Prompt.h"

bool CLinkLossQuestion::Agrees(const CClipboard& clipboard, CDocBase& target) {
    if (!clipboard.IsLinked() || clipboard.GetDocBase() == &target)
        return true;
    return target.GetApp().GetPrompt().Ask(Text, Caption, CPrompt::Buttons::YesNo,
                                           CPrompt::Icon::Question) == CPrompt::Answer::Yes;
}
