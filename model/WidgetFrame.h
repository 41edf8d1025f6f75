#pragma once

#include "Rect.h"
#include "Widget.h"
#include "WidgetSet.h"

// A group: widgets of a page that move and stack together. The page owns the members; the
// frame only refers to them. Its member list still destroys every widget it holds when the
// frame is destroyed, so whoever destroys a frame whose members stay on the page first
// clears each member entry (SetWidget with null), as the page's RemoveAllWidgetSets does.
class CWidgetFrame : public CWidget {
    DECLARE_MODEL_CLASS(CWidgetFrame)
public:
    CWidgetFrame() = default;
    ~CWidgetFrame() override = default;

    int GetNrOfWidgets() const { return m_members.GetNrOfWidgets(); }
    int AddWidget(CWidget* widget) { return m_members.AddWidget(widget); }
    CWidget* GetWidget(int index) const { return m_members.GetWidget(index); }
    bool SetWidget(int index, CWidget* widget) { return m_members.SetWidget(index, widget); }
    int GetWidgetIndex(const CWidget* widget) const { return m_members.GetWidgetIndex(widget); }
    void RemoveAllWidgets(RemoveMode mode = RemoveMode::Destroy) {
        m_members.RemoveAllWidgets(mode);
    }
    // Clears every member entry, so destroying the frame leaves the members alone.
    void ClearMemberEntries();

    // The frame rectangle, in display pixels.
    const CRect& GetFrameRect() const { return m_frameRect; }
    void SetFrameRect(const CRect& rect) { m_frameRect = rect; }
    // The union of the members' display rectangles; 0, 0, 0, 0 without members.
    void RecalculateFrameCoord();

private:
    CWidgetSet m_members;
    CRect m_frameRect;
};
