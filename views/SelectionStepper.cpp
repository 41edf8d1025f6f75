/*
 * Walks a page's widget list cyclically from the selected widget or group to the next or previous
 * visible one and answers it, or the group it belongs to, with its selection kind. IsEnabled tells
 * which selection kinds allow the walk.
 */
#include "SelectionStepper.h"

#include "FolderPage.h"
#include "Selection.h"
#include "ViewWidget.h"
#include "WidgetFrame.h"

bool CSelectionStepper::IsEnabled(int selectionKind) {
    return selectionKind == CCeSelection::Button || selectionKind == CCeSelection::Panel ||
           selectionKind == CCeSelection::StatusField || selectionKind == CCeSelection::Group;
}

CSelectionStepper::Result CSelectionStepper::Step(const CFolderPage& page, const CWidget* selected,
                                                  bool forward, const IsHidden& hidden) {
    // A selected group walks from its first member. A selected group member remembers its group,
    // so that the group's other members are passed over.
    const CWidgetFrame* startGroup = dynamic_cast<const CWidgetFrame*>(selected);
    if (startGroup)
        selected = startGroup->GetWidget(0);
    else if (selected && selected->IsGrouped() == CWidget::GroupMember)
        startGroup = page.FindIndex(selected);
    const int count = page.GetNrOfWidgets();
    // From nothing the walk starts just outside the list: forward at its first widget,
    // backward at its last.
    const int start = selected ? page.GetWidget(selected) : (forward ? -1 : count);
    // A selected widget that is not in this page's list, or an empty page, finds nothing.
    if ((selected && start < 0) || count == 0)
        return {};
    // With a selection, the count - 1 other widgets are visited. Without one, all count widgets
    // are visited: for count 3 forward, start -1 gives indices 0, 1, 2.
    const int steps = selected ? count : count + 1;
    for (int step = 1; step < steps; ++step) {
        // The double modulo wraps negative indices: count 3, start 0 backward, step 1 gives (-1 %
        // 3 + 3) % 3 = 2.
        const int index = ((forward ? start + step : start - step) % count + count) % count;
        CWidget* widget = page.GetWidget(index);
        if (!widget || hidden(widget))
            continue;
        CWidgetFrame* group = page.FindIndex(widget);
        if (group && group == startGroup)
            continue;
        if (group)
            return {CCeSelection::Group, group};
        return {CViewWidget::SelectionKindOf(*widget), widget};
    }
    return {};
}
