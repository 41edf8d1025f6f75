/*
 * Moves canvas widgets through the clipboard in both directions. CopyIn stores one whole group, or
 * one free button, panel or status field, or else several widgets wrapped in a temporary frame.
 * For the several case it also remembers which group each widget belonged to. CopyOut asks the
 * clipboard for objects built for a target document and, for several, rebuilds the groups from
 * that memory with new frames. The same carrier must therefore serve both the CopyIn and that
 * CopyOut. Copies own their widgets and frames until they are placed, and Discard deletes them.
 */
#include "WidgetCarrier.h"

#include "Clipboard.h"
#include "DocBase.h"
#include "FolderPage.h"
#include "SelectedWidgets.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <map>

namespace {

CWidgetFrame* NewFrame(CDocBase& document) {
    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    frame->SetDocument(&document);
    return frame;
}

std::vector<CWidget*> MembersOf(const CWidgetFrame& frame) {
    std::vector<CWidget*> members;
    for (int m = 0; m < frame.GetNrOfWidgets(); ++m) {
        if (CWidget* member = frame.GetWidget(m))
            members.push_back(member);
    }
    return members;
}

} // namespace

bool CWidgetCarrier::CopyIn(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    // The group map is reset on every call, so a group or single copy leaves no numbers behind
    // from an earlier several copy.
    m_groupOf.clear();
    m_nrOfGroups = 0;
    if (widgets.empty())
        return false;
    if (const CWidgetFrame* group = CSelectedWidgets::WholeGroup(page, widgets)) {
        m_clipboard.SetWidgetFrame(group);
        return m_clipboard.SetClipboardType(CClipboard::Group);
    }
    // A widget counts as single only when it is alone and outside any group. A lone group member
    // falls through to the several path with its group number.
    CWidget* single =
        widgets.size() == 1 && !page.FindIndex(widgets.front()) ? widgets.front() : nullptr;
    if (auto* button = dynamic_cast<CWidgetButton*>(single)) {
        m_clipboard.SetWidgetButton(button);
        return m_clipboard.SetClipboardType(CClipboard::Button);
    }
    if (auto* panel = dynamic_cast<CWidgetPanel*>(single)) {
        m_clipboard.SetWidgetPanel(panel);
        return m_clipboard.SetClipboardType(CClipboard::Panel);
    }
    if (auto* field = dynamic_cast<CWidgetStatusField*>(single)) {
        m_clipboard.SetWidgetStatusField(field);
        return m_clipboard.SetClipboardType(CClipboard::StatusField);
    }
    // A lone free widget of any other type is not stored, and the call answers false.
    if (single)
        return false;

    std::map<const CWidgetFrame*, int> groups;
    CWidgetFrame carrier;
    for (CWidget* widget : widgets) {
        const CWidgetFrame* frame = page.FindIndex(widget);
        // Groups are numbered in the order they first appear. For example, A in G1, free B, C in
        // G1 and D in G2 give m_groupOf 0, -1, 0, 1 and two groups.
        if (frame && !groups.count(frame))
            groups[frame] = m_nrOfGroups++;
        m_groupOf.push_back(frame ? groups[frame] : -1);
        carrier.AddWidget(widget);
    }
    m_clipboard.SetWidgetFrame(&carrier);
    // The carrier only referred to the widgets, which stay on their page.
    carrier.ClearMemberEntries();
    return m_clipboard.SetClipboardType(CClipboard::Several);
}

CWidgetCarrier::Copies CWidgetCarrier::CopyOut(CDocBase& target, const CFolderDevice* device) {
    Copies copies;
    CWidget* single = nullptr;
    switch (m_clipboard.GetClipboardType()) {
    case CClipboard::Button:
        single = m_clipboard.GetWidgetButton(&target, device);
        break;
    case CClipboard::Panel:
        single = m_clipboard.GetWidgetPanel(&target);
        break;
    case CClipboard::StatusField:
        single = m_clipboard.GetWidgetStatusField(&target);
        break;
    case CClipboard::Group:
        if (CWidgetFrame* frame = m_clipboard.GetWidgetFrame(&target, device)) {
            // The frame comes back together with its widgets, which are the frame's non-null
            // members in member order.
            copies.widgets = MembersOf(*frame);
            copies.frames.push_back(frame);
        }
        return copies;
    case CClipboard::Several:
        return SplitSeveral(m_clipboard.GetWidgetFrame(&target, device), target);
    default:
        return copies;
    }
    if (single) {
        // A single copy is marked as standing alone, whatever its flag said before.
        single->SetGrouped(CWidget::GroupSingle);
        copies.widgets.push_back(single);
    }
    return copies;
}

CWidgetCarrier::Copies CWidgetCarrier::SplitSeveral(CWidgetFrame* carried, CDocBase& target) const {
    Copies copies;
    if (!carried)
        return copies;
    copies.widgets = MembersOf(*carried);
    // The carrier frame's member entries are cleared before it is deleted, so the widgets taken
    // from it remain as the copies.
    carried->ClearMemberEntries();
    delete carried;
    for (int g = 0; g < m_nrOfGroups; ++g)
        copies.frames.push_back(NewFrame(target));
    for (std::size_t w = 0; w < copies.widgets.size(); ++w) {
        // Position w is matched to m_groupOf[w], so the members must come back in the order CopyIn
        // added them, and any beyond the map stand alone. With 0, -1, 0, 1, the first and third
        // copies share the first new frame.
        const int group = w < m_groupOf.size() ? m_groupOf[w] : -1;
        CWidget* copy = copies.widgets[w];
        copy->SetGrouped(group < 0 ? CWidget::GroupSingle : CWidget::GroupMember);
        if (group >= 0)
            copies.frames[static_cast<std::size_t>(group)]->AddWidget(copy);
    }
    return copies;
}

void CWidgetCarrier::Discard(Copies& copies) {
    // Frames are emptied before they are deleted and the widgets are deleted separately, so each
    // widget is freed once. copies is then reset to empty.
    for (CWidgetFrame* frame : copies.frames) {
        frame->ClearMemberEntries();
        delete frame;
    }
    for (CWidget* widget : copies.widgets)
        delete widget;
    copies = Copies();
}
