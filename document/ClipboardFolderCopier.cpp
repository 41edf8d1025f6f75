#include "ClipboardFolderCopier.h"

#include "ClipboardActionCopier.h"
#include "ClipboardCopyContext.h"
#include "ClipboardWidgetCopier.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "WidgetFrame.h"

#include <unordered_map>

namespace {

void CopyFolderFields(const CFolder& source, CFolder& copy, const CClipboardCopyContext& context) {
    copy.SetDocument(context.to);
    copy.SetFolderType(source.GetFolderType());
    copy.SetFolderName(source.GetFolderName());
    copy.SetPosition(source.GetPosition());
    copy.SetDimension(source.GetDimension());
}

} // namespace

CFolderPage* CClipboardFolderCopier::CopyPage(const CFolderPage& source,
                                              const CClipboardCopyContext& context) {
    auto* copy = new CFolderPage;
    CopyFolderFields(source, *copy, context);
    copy->SetMaxSizeKB(source.GetMaxSizeKB());
    copy->SetMaxNrOfWidgets(source.GetMaxNrOfWidgets());
    copy->SetHidden(source.IsHidden());
    std::unordered_map<const CWidget*, CWidget*> copies;
    for (int w = 0; w < source.GetNrOfWidgets(); ++w) {
        const CWidget* widget = source.GetWidget(w);
        CWidget* widgetCopy =
            widget ? CClipboardWidgetCopier::CopyWidget(*widget, context) : nullptr;
        if (!widgetCopy)
            continue;
        copies[widget] = widgetCopy;
        copy->AddWidget(widgetCopy);
    }
    // The frames are rebuilt over the copies of their members.
    for (int f = 0; f < source.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = source.GetWidgetFrame(f);
        std::vector<CWidget*> members;
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            auto found = copies.find(frame->GetWidget(m));
            if (found != copies.end())
                members.push_back(found->second);
        }
        copy->AddWidgetFrame(CClipboardWidgetCopier::NewFrame(*frame, members, context));
    }
    return copy;
}

CFolderDevice* CClipboardFolderCopier::CopyDevice(const CFolderDevice& source,
                                                  CClipboardCopyContext context) {
    auto* copy = new CFolderDevice;
    CopyFolderFields(source, *copy, context);
    copy->SetGID(source.GetGID());
    copy->SetExtendedData(source.GetExtendedData());
    copy->SetDeviceTemplate(source.IsDeviceTemplate());
    copy->SetHidden(source.IsHidden());
    copy->SetWatchDevice(source.GetWatchDevice());
    copy->SetFunctionID(source.GetFunctionID());
    // A pasted device is the target device of its own actions and pages; its IR code set is
    // the source's.
    if (context.paste)
        context.targetDevice = copy;
    CClipboardActionCopier::CopyActions(source.GetActionSet(), copy->GetActionSet(), context,
                                        context.paste ? copy : &source, source.GetFunctionID());
    for (int f = 0; f < source.GetNrOfFolders(); ++f) {
        if (auto* page = dynamic_cast<const CFolderPage*>(source.GetFolder(f)))
            copy->AddFolder(CopyPage(*page, context), true);
    }
    return copy;
}
