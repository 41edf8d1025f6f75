/*
 * Holds a group's canvas record: its model frame plus member records it points at, with a
 * rectangle made from theirs.
 */
#include "ViewFrame.h"

#include "WidgetFrame.h"

#include <algorithm>

CViewFrame::CViewFrame(CDocBase* document, CWidgetFrame* frame)
    : CViewWidget(document, TypeFrame, frame) {}

CWidgetFrame* CViewFrame::GetWidgetFrame() const {
    return static_cast<CWidgetFrame*>(CViewWidget::GetWidget());
}

CViewWidget* CViewFrame::GetWidget(int index) const {
    // An index out of range gives null.
    if (index < 0 || index >= GetNrOfWidgets())
        return nullptr;
    return m_members[std::size_t(index)];
}

bool CViewFrame::HasMember(const CViewWidget* member) const {
    return std::find(m_members.begin(), m_members.end(), member) != m_members.end();
}

// The origin is not used: the members are placed first, and with no members the rectangle stays a
// default-made CRect.
void CViewFrame::Reposition(const CPoint&) {
    CRect united;
    for (const CViewWidget* member : m_members)
        united = united.United(member->GetScreenRect());
    SetScreenRect(united);
}
