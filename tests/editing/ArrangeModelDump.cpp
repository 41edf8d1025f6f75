/*
 * Renders a configuration as text, so that two documents can be compared by string equality.
 * ArrangeModelDump writes the zoom, then the bitmap pool sorted so that pool order does not
 * matter, then each top-level folder through DumpFolder, which recurses into sub-folders with two
 * spaces of indent per level. Pages list their widgets through DumpWidget in index order and then
 * their frames by member indices; buttons and devices pass their action sets to DumpActions.
 * Bitmaps are shown by checksum and size through BitmapText, never by pool index.
 */
#include "ArrangeModelDump.h"

#include "ActionAlias.h"
#include "CeBitmap.h"
#include "Folder.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// The Text overloads give a point (3, 4) as "3,4", a dimension as "320x240" and a rect as
// "0,0-10,20", left and top first.
std::string Text(const CPoint& point) {
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string Text(const CDimension& size) {
    return std::to_string(size.GetWidth()) + "x" + std::to_string(size.GetHeight());
}

std::string Text(const CRect& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "-" +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

// A picture by its pixels, since a copied or restored image may sit at another pool index.
std::string BitmapText(const CModelDocument& document, int index) {
    // An index of -1 means no bitmap and prints "-"; an index whose pool slot is empty prints
    // "dead"; otherwise checksum and size, such as "123:30x20".
    if (index == -1)
        return "-";
    const CCeBitmap* bitmap = document.GetBitmap(index);
    return bitmap ? std::to_string(bitmap->GetChecksum()) + ":" + Text(bitmap->GetDimension())
                  : "dead";
}

// A missing folder prints "-", so an alias without a page still yields a fixed field.
std::string NameOf(const CFolder* folder) {
    return folder ? folder->GetFolderName() : "-";
}

void DumpActions(std::ostream& out, const CActionSet& actions) {
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        // Each action shows its type; an alias adds its alias type, its target's device, page and
        // button names with "-" for any that is missing, and "counted" or "suspended" by whether
        // it holds a document.
        out << " [" << action->GetActionType();
        if (auto* alias = dynamic_cast<const CActionAlias*>(action)) {
            out << " alias " << alias->GetAliasType() << " " << NameOf(alias->GetFolderDevice())
                << "/" << NameOf(alias->GetFolderPage()) << "/"
                << (alias->GetWidgetButton() ? alias->GetWidgetButton()->GetLabel() : "-")
                << (alias->GetDocument() ? " counted" : " suspended");
        }
        out << "]";
    }
}

void DumpWidget(std::ostream& out, const CModelDocument& document, const CWidget& widget) {
    // Each geometry is written as model value, slash, display value (GetPosition(true),
    // GetDimension(true)), so a zoom shows only after the slash.
    out << "    " << widget.GetClassName() << " at " << Text(widget.GetPosition()) << "/"
        << Text(widget.GetPosition(true)) << " size " << Text(widget.GetDimension()) << "/"
        << Text(widget.GetDimension(true))
        << (widget.IsGrouped() == CWidget::GroupMember ? " member" : " free") << " links "
        << widget.IsLinked() << " bitmap " << BitmapText(document, widget.GetBitmap(0));
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget)) {
        out << " button " << button->GetButtonType() << " '" << button->GetLabel() << "' pressed "
            << BitmapText(document, button->GetBitmap(1));
        DumpActions(out, button->GetActionSet());
    } else if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget)) {
        out << " panel " << panel->GetPanelType() << " '" << panel->GetLabel() << "' "
            << BitmapText(document, panel->GetBitmap());
    } else if (auto* field = dynamic_cast<const CWidgetStatusField*>(&widget)) {
        out << " field " << field->GetStatusFieldType() << " '" << field->GetLabel() << "'";
    }
    out << "\n";
}

void DumpFolder(std::ostream& out, const CModelDocument& document, const CFolder& folder,
                int depth) {
    // Indentation is two spaces per depth: a device at depth 0 has none, its pages at depth 1 have
    // two.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << folder.GetClassName() << " '"
        << folder.GetFolderName() << "' type " << folder.GetFolderType() << " links "
        << folder.IsLinked() << " size " << Text(folder.GetDimension()) << "\n";
    if (auto* device = dynamic_cast<const CFolderDevice*>(&folder)) {
        out << "   device actions";
        DumpActions(out, device->GetActionSet());
        out << "\n";
    }
    if (auto* page = dynamic_cast<const CFolderPage*>(&folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            if (const CWidget* widget = page->GetWidget(w))
                DumpWidget(out, document, *widget);
            else
                out << "    (null)\n";
        }
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
            const CWidgetFrame* frame = page->GetWidgetFrame(f);
            // Each member is printed as what the page reports for the frame's m-th widget, so
            // frames are compared by indices rather than by object addresses.
            out << "    frame " << Text(frame->GetFrameRect()) << " members";
            for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
                out << " " << page->GetWidget(frame->GetWidget(m));
            out << "\n";
        }
    }
    for (int f = 0; f < folder.GetNrOfFolders(); ++f) {
        if (const CFolder* sub = folder.GetFolder(f))
            DumpFolder(out, document, *sub, depth + 1);
    }
}

} // namespace

std::string ArrangeModelDump(const CModelDocument& document) {
    std::ostringstream out;
    out << "zoom " << document.GetZoomFactor() << "\n";
    // Empty pool slots are skipped; the entries are sorted as strings before printing, so two
    // pools holding the same images in different slots dump alike, each with its reference count
    // after "used".
    std::vector<std::string> pool;
    for (int b = 0; b < document.GetNrOfBitmaps(); ++b) {
        if (const CCeBitmap* bitmap = document.GetBitmap(b))
            pool.push_back(BitmapText(document, b) + " used " + std::to_string(bitmap->GetRef()));
    }
    std::sort(pool.begin(), pool.end());
    for (const std::string& entry : pool)
        out << "pool " << entry << "\n";
    // Null top-level folders are skipped rather than printed.
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        if (const CFolder* folder = document.GetFolder(f))
            DumpFolder(out, document, *folder, 0);
    }
    return out.str();
}
