/*
 * Keeps a page's widgets in order, together with the frames that group some of them. Widgets and
 * frames added here first receive the page's document and the page as parent. A grouped widget
 * moves as a block: TakeOutBlock lifts it out, IndexAfterBlock finds the slot on the shortened
 * list, and InsertBlock puts it back in member order.
 */
#include "FolderPage.h"

#include "ActionAlias.h"
#include "AliasRemover.h"
#include "FolderDevice.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"

#include <algorithm>

IMPLEMENT_MODEL_CLASS(CFolderPage, CFolder)

CFolderPage::~CFolderPage() {
    // Button actions are released while every widget is still on the page; the widgets are removed
    // afterwards.
    ReleaseActions();
    RemoveAllWidgets();
}

void CFolderPage::Adopt(CWidget* widget) {
    widget->SetDocument(GetDocument());
    widget->SetParentFolder(this);
}

int CFolderPage::AddWidget(CWidget* widget) {
    if (!widget)
        return -1;
    Adopt(widget);
    return m_widgets.AddWidget(widget);
}

bool CFolderPage::SetWidget(int index, CWidget* widget) {
    // If the index is out of range, the widget's document and parent are left untouched, and the
    // set decides the result.
    if (widget && index >= 0 && index < GetNrOfWidgets())
        Adopt(widget);
    return m_widgets.SetWidget(index, widget);
}

bool CFolderPage::RemoveWidget(int index, RemoveMode mode) {
    return mode == RemoveMode::Destroy ? m_widgets.RemoveWidget(index)
                                       : m_widgets.DeleteWidget(index);
}

void CFolderPage::RemoveAllWidgets(RemoveMode mode) {
    // Frames are destroyed before the widgets they group.
    if (mode == RemoveMode::Destroy)
        RemoveAllWidgetSets();
    m_widgets.RemoveAllWidgets(mode);
}

void CFolderPage::InsertElement(int index, CWidget* widget) {
    if (!widget)
        return;
    Adopt(widget);
    m_widgets.InsertElement(index, widget);
}

void CFolderPage::SetWidgetSet(const CWidgetSet& set) {
    // The current widgets are detached, not destroyed. The new set's entries, null ones included,
    // then take positions 0, 1, 2 and so on in order.
    m_widgets.RemoveAllWidgets(RemoveMode::Detach);
    for (int i = 0; i < set.GetNrOfWidgets(); ++i) {
        CWidget* widget = set.GetWidget(i);
        if (widget)
            Adopt(widget);
        m_widgets.InsertElement(i, widget);
    }
}

bool CFolderPage::SetFirstWidget(CWidget* widget) {
    const int index = m_widgets.GetWidgetIndex(widget);
    if (index < 0)
        return false;
    // The widget is removed and reinserted rather than swapped, so every widget that stood before
    // it shifts one place later.
    m_widgets.RemoveElement(index);
    m_widgets.InsertElement(0, widget);
    return true;
}

bool CFolderPage::SetLastWidget(CWidget* widget) {
    const int index = m_widgets.GetWidgetIndex(widget);
    if (index < 0)
        return false;
    m_widgets.RemoveElement(index);
    m_widgets.AddWidget(widget);
    return true;
}

std::vector<CWidget*> CFolderPage::TakeOutBlock(CWidget* widget) {
    std::vector<CWidget*> block;
    CWidgetFrame* frame = FindIndex(widget);
    if (!frame) {
        m_widgets.RemoveElement(m_widgets.GetWidgetIndex(widget));
        block.push_back(widget);
        return block;
    }
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        CWidget* member = frame->GetWidget(m);
        const int index = m_widgets.GetWidgetIndex(member);
        // Members that are not on the page are skipped, so a block can be shorter than its frame.
        if (index < 0)
            continue;
        m_widgets.RemoveElement(index);
        block.push_back(member);
    }
    return block;
}

int CFolderPage::IndexAfterBlock(CWidget* widget) const {
    const CWidgetFrame* frame = FindIndex(widget);
    if (frame) {
        // The block is taken to start at the frame's first member and to span the frame's member
        // count. Example: members at 3, 4 and 5 give 6.
        const int first = m_widgets.GetWidgetIndex(frame->GetWidget(0));
        if (first >= 0)
            return first + frame->GetNrOfWidgets();
    }
    // An ungrouped widget, or a frame whose first member is not on the page, gives the widget's
    // own index plus one.
    return m_widgets.GetWidgetIndex(widget) + 1;
}

void CFolderPage::InsertBlock(int index, const std::vector<CWidget*>& block) {
    // Each widget goes one place after the previous one, so the block keeps its order.
    for (CWidget* widget : block)
        m_widgets.InsertElement(index++, widget);
}

// A grouped widget moves as the whole block of its frame's members, in member order:
// - a and b grouped: a's block goes right after b's block;
// - only a grouped: a's block goes right after b;
// - only b grouped: a goes right after b's block;
// - neither: a moves one position later.
bool CFolderPage::MoveWidgetBehind(CWidget* a, CWidget* b) {
    const int indexA = m_widgets.GetWidgetIndex(a);
    if (indexA < 0 || m_widgets.GetWidgetIndex(b) < 0 || a == b)
        return false;
    const CWidgetFrame* frameA = FindIndex(a);
    const CWidgetFrame* frameB = FindIndex(b);
    // Members of one frame already move together, so there is nothing to reorder.
    if (frameA && frameA == frameB)
        return false;
    if (!frameA && !frameB) {
        if (indexA + 1 >= GetNrOfWidgets())
            return false;
        // Example: [x, a, y] with a at 1 becomes [x, y, a].
        CWidget* next = m_widgets.GetWidget(indexA + 1);
        m_widgets.SetWidget(indexA + 1, a);
        m_widgets.SetWidget(indexA, next);
        return true;
    }
    // The block is taken out before b's slot is found, so the slot is measured on the shortened
    // list. Example: [a, a2, c, b], with a and a2 grouped, becomes [c, b] and then [c, b, a, a2].
    const std::vector<CWidget*> block = TakeOutBlock(a);
    InsertBlock(IndexAfterBlock(b), block);
    return true;
}

void CFolderPage::ResetAllWidgetsToUnSelectedState() {
    for (int i = 0; i < GetNrOfWidgets(); ++i) {
        CWidget* widget = m_widgets.GetWidget(i);
        if (!widget)
            continue;
        // Frame members keep their group state; every other widget becomes free.
        if (widget->IsGrouped() != CWidget::GroupMember)
            widget->SetGrouped(CWidget::GroupFree);
        widget->SetSelection(false);
    }
}

CWidgetFrame* CFolderPage::GetWidgetFrame(int index) const {
    if (index < 0 || index >= GetNrOfWidgetFrames())
        return nullptr;
    return m_frames[static_cast<std::size_t>(index)];
}

int CFolderPage::AddWidgetFrame(CWidgetFrame* frame) {
    if (!frame)
        return -1;
    frame->SetDocument(GetDocument());
    frame->SetParentFolder(this);
    m_frames.push_back(frame);
    return GetNrOfWidgetFrames() - 1;
}

int CFolderPage::InsertWidgetFrame(int index, CWidgetFrame* frame) {
    if (!frame)
        return -1;
    // A negative index, or one equal to the count, appends.
    if (index < 0 || index >= GetNrOfWidgetFrames())
        return AddWidgetFrame(frame);
    frame->SetDocument(GetDocument());
    frame->SetParentFolder(this);
    m_frames.insert(m_frames.begin() + index, frame);
    return index;
}

CWidgetFrame* CFolderPage::FindIndex(const CWidget* widget) const {
    if (!widget)
        return nullptr;
    for (CWidgetFrame* frame : m_frames) {
        if (frame->GetWidgetIndex(widget) >= 0)
            return frame;
    }
    return nullptr;
}

bool CFolderPage::DeleteFromGroup(CWidgetFrame* frame) {
    auto found = std::find(m_frames.begin(), m_frames.end(), frame);
    if (!frame || found == m_frames.end())
        return false;
    // Members become single widgets; the frame then leaves the list but is not destroyed.
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        if (CWidget* member = frame->GetWidget(m))
            member->SetGrouped(CWidget::GroupSingle);
    }
    m_frames.erase(found);
    return true;
}

bool CFolderPage::DeleteWidgetFrame(int index) {
    if (index < 0 || index >= GetNrOfWidgetFrames())
        return false;
    // The frame is taken out of the list without being destroyed, unlike in RemoveWidgetFrame.
    m_frames.erase(m_frames.begin() + index);
    return true;
}

bool CFolderPage::RemoveWidgetFrame(int index) {
    CWidgetFrame* frame = GetWidgetFrame(index);
    if (!frame)
        return false;
    m_frames.erase(m_frames.begin() + index);
    delete frame;
    return true;
}

void CFolderPage::RemoveAllWidgetSets() {
    std::vector<CWidgetFrame*> frames;
    // The list is emptied before any frame is destroyed, and each frame's member entries are
    // cleared before that frame is deleted.
    frames.swap(m_frames);
    for (CWidgetFrame* frame : frames) {
        frame->ClearMemberEntries();
        delete frame;
    }
}

void CFolderPage::ClearLinks(CFolderDevice* device, CKeptAliases* kept) {
    if (IsLinked() <= 0)
        return;
    for (int i = 0; i < GetNrOfWidgets(); ++i) {
        auto* button = dynamic_cast<CWidgetButton*>(m_widgets.GetWidget(i));
        // Only widgets that are buttons of type TypeButton and are still linked are asked to clear
        // their links.
        if (button && button->GetWidgetType() == CWidget::TypeButton && button->IsLinked() > 0)
            button->ClearLinks(device, this, kept);
    }
    // The page's count is read again after the buttons, and its own jump aliases are searched only
    // while that count is positive.
    if (IsLinked() <= 0)
        return;
    CAliasRemover::Remove(
        GetDocument(),
        [&](const CActionAlias& alias) {
            return alias.GetAliasType() == CActionAlias::AliasJump &&
                   alias.GetFolderDevice() == device && alias.GetFolderPage() == this;
        },
        [&] { return IsLinked() == 0; }, kept);
}

void CFolderPage::ReleaseActions() {
    for (int i = 0; i < GetNrOfWidgets(); ++i) {
        if (auto* button = dynamic_cast<CWidgetButton*>(m_widgets.GetWidget(i)))
            button->RemoveAllActions();
    }
    // The hard keys and sub-folders follow in CFolder::ReleaseActions.
    CFolder::ReleaseActions();
}
