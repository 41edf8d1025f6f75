#pragma once

#include <vector>

class CWidget;
class CWidgetButton;
class CWidgetFrame;
class CWidgetPanel;
class CWidgetStatusField;
struct CClipboardCopyContext;

// Deep copies of widgets into or out of the clipboard: their fields, their pictures pooled
// in the context's target pool and (for buttons) their actions. Each answers a new object the
// caller owns.
class CClipboardWidgetCopier {
public:
    static CWidgetButton* CopyButton(const CWidgetButton& source,
                                     const CClipboardCopyContext& context);
    static CWidgetStatusField* CopyStatusField(const CWidgetStatusField& source,
                                               const CClipboardCopyContext& context);
    static CWidgetPanel* CopyPanel(const CWidgetPanel& source,
                                   const CClipboardCopyContext& context);
    // Any widget, by its kind; null when it cannot be created.
    static CWidget* CopyWidget(const CWidget& source, const CClipboardCopyContext& context);
    // A new frame with the source frame's fields over the given members, in their order.
    static CWidgetFrame* NewFrame(const CWidgetFrame& source, const std::vector<CWidget*>& members,
                                  const CClipboardCopyContext& context);
    // A frame owning new copies of the source's members.
    static CWidgetFrame* CopyGroup(const CWidgetFrame& source,
                                   const CClipboardCopyContext& context);
};
