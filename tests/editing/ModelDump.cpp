/*
 * Writes a whole model document as text, so tests can compare documents with a single string
 * comparison. Of writes the zoom, then walks the top-level folders. DumpFolder writes each
 * folder's line, then its page contents, then its sub-folders, depth first. Page contents mean
 * widgets in order, then frames. The Marks value passes down unchanged to every widget and decides
 * only how the group state is written.
 */
#include "ModelDump.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "ModelText.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <sstream>

namespace {

using Marks = CModelDump::Marks;

// Each action becomes a bracketed entry with its type. Only alias, IR code, beep and delay actions
// add details; other kinds show their type alone. A null slot writes "[null]" so that positions
// still line up.
void DumpActions(std::ostream& out, const CActionSet& actions) {
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        if (!action) {
            out << " [null]";
            continue;
        }
        out << " [action " << action->GetActionType();
        if (auto* alias = dynamic_cast<const CActionAlias*>(action)) {
            // Names the alias's target device, page and button, with "-" when no button is set. It
            // ends with "counted" when the alias has a document and "suspended" when it has none.
            out << " alias " << alias->GetAliasType() << " "
                << CModelText::Name(alias->GetFolderDevice()) << "/"
                << CModelText::Name(alias->GetFolderPage()) << "/"
                << (alias->GetWidgetButton() ? alias->GetWidgetButton()->GetLabel() : "-")
                << (alias->GetDocument() ? " counted" : " suspended");
        } else if (auto* code = dynamic_cast<const CActionIRCode*>(action)) {
            out << " ir " << code->GetIRCodeType() << " '" << code->GetLabel() << "'";
        } else if (auto* beep = dynamic_cast<const CActionBeep*>(action)) {
            out << " beep " << beep->GetFrequency();
        } else if (auto* delay = dynamic_cast<const CActionDelay*>(action)) {
            out << " delay " << delay->GetDelay();
        }
        out << "]";
    }
}

void DumpGroupState(std::ostream& out, const CWidget& widget, Marks marks) {
    if (marks == Marks::With) {
        out << " group " << widget.IsGrouped() << " selected " << widget.IsSelected();
        return;
    }
    // Without marks only membership is kept: "member" for GroupMember and "free" for any other
    // state.
    out << (widget.IsGrouped() == CWidget::GroupMember ? " member" : " free");
}

void DumpWidget(std::ostream& out, const CModelDocument& document, const CWidget& widget,
                Marks marks) {
    // Position and size are each written twice, once without an argument and once with true, so
    // both forms must match after an edit.
    out << "    " << widget.GetClassName() << " type " << widget.GetWidgetType() << " font "
        << widget.GetFontSize() << " at " << CModelText::Of(widget.GetPosition()) << "/"
        << CModelText::Of(widget.GetPosition(true)) << " size "
        << CModelText::Of(widget.GetDimension()) << "/" << CModelText::Of(widget.GetDimension(true))
        << " links " << widget.IsLinked() << " gid " << widget.GetGID() << " transparency "
        << widget.GetTransparency() << "/" << widget.GetTransparentColorIndex();
    DumpGroupState(out, widget, marks);
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget)) {
        out << " button " << button->GetButtonType() << " '" << button->GetLabel() << "' fid "
            << button->GetFunctionID().GetFunctionId();
        // One entry per button state, from 0 to NrOfStates - 1, each with text colour, colour and
        // bitmap.
        for (int state = 0; state < CWidgetButton::NrOfStates; ++state)
            out << " state " << state << " " << button->GetColorText(state) << "/"
                << button->GetColor(state) << " "
                << CModelText::Bitmap(document, button->GetBitmap(state));
        DumpActions(out, button->GetActionSet());
    } else if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget)) {
        out << " panel " << panel->GetPanelType() << " '" << panel->GetLabel() << "' "
            << panel->GetColorText() << "/" << panel->GetColor() << " "
            << CModelText::Bitmap(document, panel->GetBitmap());
    } else if (auto* field = dynamic_cast<const CWidgetStatusField*>(&widget)) {
        out << " field " << field->GetStatusFieldType() << " '" << field->GetLabel() << "'";
    }
    out << "\n";
}

void DumpPage(std::ostream& out, const CModelDocument& document, const CFolderPage& page,
              Marks marks) {
    out << "   hidden " << page.IsHidden() << " max " << page.GetMaxNrOfWidgets() << "\n";
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        // A null widget still gets a "null" line, so later widgets keep their place in the
        // listing.
        if (const CWidget* widget = page.GetWidget(w))
            DumpWidget(out, document, *widget, marks);
        else
            out << "    null\n";
    }
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page.GetWidgetFrame(f);
        out << "    frame " << CModelText::Of(frame->GetFrameRect()) << " members";
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
            out << " " << page.GetWidget(frame->GetWidget(m));
        out << "\n";
    }
}

void DumpFolder(std::ostream& out, const CModelDocument& document, const CFolder& folder,
                Marks marks) {
    out << "  " << folder.GetClassName() << " '" << folder.GetFolderName() << "' type "
        << folder.GetFolderType() << " links " << folder.IsLinked() << " size "
        << CModelText::Of(folder.GetDimension()) << "/"
        << CModelText::Of(folder.GetDimension(true));
    // Devices also write their hidden flag, hard-key count, gid and their own action set.
    if (auto* device = dynamic_cast<const CFolderDevice*>(&folder)) {
        out << " hidden " << device->IsHidden() << " keys " << folder.GetNrOfHardkeys() << " gid "
            << device->GetGID();
        DumpActions(out, device->GetActionSet());
    }
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder.GetHardkey(k);
        // Hard keys appear only when linked, or when they carry actions or a gid other than -1, so
        // untouched keys add nothing to the text.
        if (key && key->IsLinked() != 0)
            out << " key " << k << " links " << key->IsLinked();
        if (key && (key->GetNrOfActions() > 0 || key->GetGID() != -1)) {
            out << " key " << k << " gid " << key->GetGID();
            DumpActions(out, key->GetActionSet());
        }
    }
    out << "\n";
    // The page's widgets and frames follow the folder's own line and come before any sub-folders.
    if (auto* page = dynamic_cast<const CFolderPage*>(&folder))
        DumpPage(out, document, *page, marks);
    for (int f = 0; f < folder.GetNrOfFolders(); ++f) {
        if (const CFolder* child = folder.GetFolder(f))
            DumpFolder(out, document, *child, marks);
    }
}

} // namespace

std::string CModelDump::Of(const CModelDocument& document, Marks marks) {
    std::ostringstream out;
    // The zoom comes first, so a change of zoom alone also makes two dumps differ.
    out << "zoom " << document.GetZoomFactor() << "\n";
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        if (const CFolder* folder = document.GetFolder(f))
            DumpFolder(out, document, *folder, marks);
    }
    return out.str();
}
