/*
 * Makes deep copies of whole pages, of chosen widgets of a page, and of devices, in the direction
 * the context gives. A device copies its own fields and actions, then copies each page child
 * through CopyPage. A page copies its widgets through the widget copier, then rebuilds its frames
 * over those copies using a map from each source widget to its copy. Hard keys are not copied
 * here.
 */
#include "ClipboardFolderCopier.h"

#include "ClipboardActionCopier.h"
#include "ClipboardCopyContext.h"
#include "ClipboardWidgetCopier.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "WidgetFrame.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

// Shared by pages and devices; the copy joins the context's target document before its fields are
// set.
void CopyFolderFields(const CFolder& source, CFolder& copy, const CClipboardCopyContext& context) {
    copy.SetDocument(context.to);
    copy.SetFolderType(source.GetFolderType());
    copy.SetFolderName(source.GetFolderName());
    copy.SetPosition(source.GetPosition());
    copy.SetDimension(source.GetDimension());
}

// Copies the chosen widgets of the source onto copy, in the source's order, and rebuilds over
// the copies the frames whose members were all chosen.
void CopyWidgets(const CFolderPage& source, const std::function<bool(const CWidget*)>& chosen,
                 CFolderPage& copy, const CClipboardCopyContext& context) {
    // Frames list source widgets, so this map lets each frame be rebuilt over the copies rather
    // than the originals.
    std::unordered_map<const CWidget*, CWidget*> copies;
    for (int w = 0; w < source.GetNrOfWidgets(); ++w) {
        const CWidget* widget = source.GetWidget(w);
        // A null widget, one that was not chosen, or one the widget copier cannot create is
        // skipped and gets no entry in the map.
        CWidget* widgetCopy = widget && chosen(widget)
                                  ? CClipboardWidgetCopier::CopyWidget(*widget, context)
                                  : nullptr;
        if (!widgetCopy)
            continue;
        copies[widget] = widgetCopy;
        copy.AddWidget(widgetCopy);
    }
    for (int f = 0; f < source.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = source.GetWidgetFrame(f);
        std::vector<CWidget*> members;
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            auto found = copies.find(frame->GetWidget(m));
            if (found != copies.end())
                members.push_back(found->second);
        }
        // A frame with none of its members copied is dropped.
        if (members.empty())
            continue;
        // Example: a frame of three widgets with all three copied gets a new frame over the
        // copies; with only two copied, those two become single widgets in the loop below.
        if (static_cast<int>(members.size()) == frame->GetNrOfWidgets()) {
            copy.AddWidgetFrame(CClipboardWidgetCopier::NewFrame(*frame, members, context));
            continue;
        }
        for (CWidget* member : members)
            member->SetGrouped(CWidget::GroupSingle);
    }
}

} // namespace

CFolderPage* CClipboardFolderCopier::CopyPage(const CFolderPage& source,
                                              const CClipboardCopyContext& context) {
    auto* copy = new CFolderPage;
    CopyFolderFields(source, *copy, context);
    copy->SetMaxSizeKB(source.GetMaxSizeKB());
    copy->SetMaxNrOfWidgets(source.GetMaxNrOfWidgets());
    copy->SetHidden(source.IsHidden());
    // A whole page keeps every widget, so every frame with non-null, creatable members is rebuilt.
    CopyWidgets(
        source, [](const CWidget*) { return true; }, *copy, context);
    return copy;
}

CFolderPage* CClipboardFolderCopier::CopyObjects(const CFolderPage& source,
                                                 const std::vector<const CWidget*>& widgets,
                                                 const CClipboardCopyContext& context) {
    auto* copy = new CFolderPage;
    // Only the document is set: the container carries no folder name, position or size.
    copy->SetDocument(context.to);
    CopyWidgets(
        source,
        [&widgets](const CWidget* widget) {
            // A linear search of the chosen list for each widget on the page.
            return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
        },
        *copy, context);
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
