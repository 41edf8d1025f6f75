/*
 * Renders a document's configuration tree as indented text, so that two states of a document can
 * be compared as plain strings. Dump makes one CDumper per call. Run writes the protection flag of
 * a CDocVorn and then walks each top-level folder depth first through Folder. Folder passes a
 * device's actions to Actions and a page's widgets to Widgets, and then writes the folder's hard
 * keys and subfolders. The PlaceOf overloads write alias targets as paths of indices, so an alias
 * aimed at a copy prints differently from one aimed at the original.
 */
#include "TreeModelDump.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"

#include <sstream>

namespace {

// Meant to be used once: the text builds up in m_out, so a second Run on the same object would
// append a second copy of the tree.
class CDumper {
public:
    explicit CDumper(const CModelDocument& document) : m_document(document) {}

    std::string Run() {
        // Only a CDocVorn gets the protected line; any other document starts straight with its
        // folders.
        if (auto* vorn = dynamic_cast<const CDocVorn*>(&m_document))
            m_out << "protected " << vorn->IsProtected() << "\n";
        for (int f = 0; f < m_document.GetNrOfFolders(); ++f)
            Folder(*m_document.GetFolder(f), "");
        return m_out.str();
    }

private:
    // Where an alias target stands in the tree, or that it stands nowhere.
    std::string PlaceOf(const CFolder* folder) const {
        // An alias part that is not set prints as "-".
        if (!folder)
            return "-";
        const CFolder* parent = folder->GetParentFolder();
        // The index is looked up in the parent's folder set, or in the document's folder set for a
        // top-level folder. A folder that is missing from that list gets a negative index and is
        // written by name instead of by place.
        const int index =
            parent ? const_cast<CFolder*>(parent)->GetFolderSet().GetFolderIndex(folder)
                   : const_cast<CModelDocument&>(m_document).GetFolderSet().GetFolderIndex(folder);
        if (index < 0)
            return "away(" + folder->GetFolderName() + ")";
        // Paths are built from the root down: the second page under the first top-level folder is
        // d0/p1, and a folder under that page is d0/p1/p0. If a folder higher up is missing from
        // its list, the path starts with away(...).
        return parent ? PlaceOf(parent) + "/p" + std::to_string(index)
                      : "d" + std::to_string(index);
    }

    std::string PlaceOf(const CWidgetButton* button) const {
        // A button that stands on no page prints "-". Otherwise its index on the page is added to
        // the page's path, as in d1/p0/w3.
        const CFolderPage* page = button ? button->GetParentFolder() : nullptr;
        if (!page)
            return "-";
        return PlaceOf(page) + "/w" + std::to_string(page->GetWidget(button));
    }

    // Hard keys are written by ID only, not by their folder, so keys with the same ID on different
    // folders print the same.
    std::string PlaceOf(const CHardkey* key) const {
        return key ? "key" + std::to_string(key->GetHardkeyID()) : "-";
    }

    // Writes one line per action, in list order. A kind that none of the dynamic casts recognize
    // ends after its action type.
    void Actions(const CActionSet& actions, const std::string& indent) {
        for (int a = 0; a < actions.GetNrOfActions(); ++a) {
            const CAction* action = actions.GetAction(a);
            m_out << indent << "action " << action->GetActionType();
            if (auto* alias = dynamic_cast<const CActionAlias*>(action)) {
                // The counts field is whether the alias holds a document, printed as 1 or 0
                // because the stream prints a bool that way by default. Each target that is not
                // set shows "-".
                m_out << " alias " << alias->GetAliasType() << " "
                      << PlaceOf(alias->GetFolderDevice()) << " " << PlaceOf(alias->GetFolderPage())
                      << " " << PlaceOf(alias->GetWidgetButton()) << " "
                      << PlaceOf(alias->GetHardkey()) << " counts "
                      << (alias->GetDocument() != nullptr);
            } else if (auto* code = dynamic_cast<const CActionIRCode*>(action)) {
                // Only the number of code elements is written, not the elements themselves.
                m_out << " ir " << code->GetIRCodeType() << " " << code->GetLabel() << " "
                      << code->GetCode().GetNrOfCodeElements();
            } else if (auto* beep = dynamic_cast<const CActionBeep*>(action)) {
                m_out << " beep " << beep->GetFrequency();
            } else if (auto* delay = dynamic_cast<const CActionDelay*>(action)) {
                m_out << " delay " << delay->GetDelay();
            }
            m_out << "\n";
        }
    }

    void Geometry(CPoint position, CDimension dimension) {
        m_out << " at " << position.x << "," << position.y << " size " << dimension.GetWidth()
              << "x" << dimension.GetHeight();
    }

    void Folder(const CFolder& folder, const std::string& indent) {
        // Each folder line carries its own full path, so the indentation only helps a reader.
        m_out << indent << PlaceOf(&folder) << " type " << folder.GetFolderType() << " \""
              << folder.GetFolderName() << "\" links " << folder.IsLinked();
        Geometry(folder.GetPosition(), folder.GetDimension());
        // A device writes its hidden and template flags and then its actions two spaces deeper. A
        // page writes its hidden flag and widget limit and then its widgets.
        if (auto* device = dynamic_cast<const CFolderDevice*>(&folder)) {
            m_out << " hidden " << device->IsHidden() << " template " << device->IsDeviceTemplate()
                  << "\n";
            Actions(device->GetActionSet(), indent + "  ");
        } else if (auto* page = dynamic_cast<const CFolderPage*>(&folder)) {
            m_out << " hidden " << page->IsHidden() << " max " << page->GetMaxNrOfWidgets() << "\n";
            Widgets(*page, indent + "  ");
        }
        // Hard keys come after the folder's own contents, with their actions four spaces deeper.
        // Subfolders come last, so all of a folder's lines stay together before its next sibling.
        for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
            const CHardkey* key = folder.GetHardkey(k);
            m_out << indent << "  key " << key->GetHardkeyID() << " \"" << key->GetHardkeyLabel()
                  << "\" links " << key->IsLinked() << "\n";
            Actions(key->GetActionSet(), indent + "    ");
        }
        for (int f = 0; f < folder.GetNrOfFolders(); ++f)
            Folder(*folder.GetFolder(f), indent + "  ");
    }

    void Widgets(const CFolderPage& page, const std::string& indent) {
        // Widgets are listed by page index. Only buttons and panels print a label, and only
        // buttons print an action list.
        for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
            const CWidget* widget = page.GetWidget(w);
            m_out << indent << "w" << w << " type " << widget->GetWidgetType();
            if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
                m_out << " \"" << button->GetLabel() << "\"";
            else if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
                m_out << " \"" << panel->GetLabel() << "\"";
            Geometry(widget->GetPosition(), widget->GetDimension());
            m_out << " group " << widget->IsGrouped() << " links " << widget->IsLinked() << "\n";
            if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
                Actions(button->GetActionSet(), indent + "  ");
        }
        // Groups come after all the widgets and name their members by page index, so a member that
        // changes place shows up in both the widget lines and the group line.
        for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
            const CWidgetFrame* frame = page.GetWidgetFrame(f);
            m_out << indent << "group " << f << ":";
            for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
                m_out << " w" << page.GetWidget(frame->GetWidget(m));
            m_out << "\n";
        }
    }

    const CModelDocument& m_document;
    std::ostringstream m_out;
};

} // namespace

// A fresh dumper for each call, so nothing carries over from one dump to the next.
std::string CTreeModelDump::Dump(const CModelDocument& document) {
    return CDumper(document).Run();
}
