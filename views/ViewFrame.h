#pragma once

#include "ViewWidget.h"

#include <vector>

class CWidgetFrame;

// The canvas's record of a group: the model frame and the canvas widgets of its members
// (owned by the page, like the frame record itself). Its rectangle is the union of its
// members'.
class CViewFrame : public CViewWidget {
public:
    CViewFrame(CDocBase* document, CWidgetFrame* frame);

    CWidgetFrame* GetWidgetFrame() const;
    // The model frame as a widget, beside the members by index.
    using CViewWidget::GetWidget;
    void AddMember(CViewWidget* member) { m_members.push_back(member); }
    int GetNrOfWidgets() const { return static_cast<int>(m_members.size()); }
    CViewWidget* GetWidget(int index) const;
    bool HasMember(const CViewWidget* member) const;

    // The union of the members' rectangles (the members are placed first).
    void Reposition(const CPoint& origin) override;

private:
    std::vector<CViewWidget*> m_members; // not owned
};
