/*
 * Clears a frame's member entries without destroying the widgets, and rebuilds the frame rectangle
 * as the union of the members' display rectangles.
 */
#include "WidgetFrame.h"

IMPLEMENT_MODEL_CLASS(CWidgetFrame, CWidget)

void CWidgetFrame::ClearMemberEntries() {
    for (int i = 0; i < m_members.GetNrOfWidgets(); ++i)
        m_members.SetWidget(i, nullptr);
}

void CWidgetFrame::RecalculateFrameCoord() {
    CRect united;
    for (int i = 0; i < m_members.GetNrOfWidgets(); ++i) {
        if (const CWidget* member = m_members.GetWidget(i))
            united = united.United(member->GetDisplayRect());
    }
    m_frameRect = united;
}
