/*
 * Edits the position and size of a selected button or panel, one field at a time. SetTarget
 * chooses the widget, and Text gives back each field's value. Leave reads the text of a field the
 * user left and checks it against the page. It ends in one of two ways: Apply records the change
 * as one undo step through CDocumentEdit and performs it, or Refuse shows the refusal message.
 * Each Result tells the page what the field should show and which refresh code, if any, to send to
 * the sheet.
 */
#include "DimensionLogic.h"

#include "DocBase.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "NumberText.h"
#include "PageLimits.h"
#include "PositionRule.h"
#include "Prompt.h"
#include "UndoPropertyApplier.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <optional>

namespace {

bool IsPosition(CDimensionLogic::Field field) {
    return field == CDimensionLogic::Field::X || field == CDimensionLogic::Field::Y;
}

// The canvas accepts the widget where the fields put it.
bool OnCanvas(const CDimension& page, CPoint at, const CDimension& size) {
    // Both rectangles are built in page coordinates: the widget's rectangle at its new place, and
    // the page's rectangle from the origin.
    return CPositionRule::IsPositionAllowed(CPositionRule::RectAt(at, size),
                                            CPositionRule::RectAt({0, 0}, page));
}

} // namespace

// Only a button or a panel is kept, and only together with a document. If either is missing, the
// widget is null and every method that depends on it answers as though no widget is selected.
void CDimensionLogic::SetTarget(CDocBase* document, CWidget* widget) {
    const bool editable = dynamic_cast<CWidgetButton*>(widget) != nullptr ||
                          dynamic_cast<CWidgetPanel*>(widget) != nullptr;
    m_document = editable ? document : nullptr;
    m_widget = editable && document ? widget : nullptr;
    // This is null for a panel, so m_button tells a button apart from a panel throughout the
    // class.
    m_button = dynamic_cast<CWidgetButton*>(m_widget);
}

std::string CDimensionLogic::Text(Field field) const {
    if (!m_widget)
        return {};
    const CPoint at = m_widget->GetPosition();
    const CDimension size = m_widget->GetDimension();
    switch (field) {
    case Field::X:
        return std::to_string(at.x);
    case Field::Y:
        return std::to_string(at.y);
    case Field::Height:
        return std::to_string(size.GetHeight());
    case Field::Width:
        return std::to_string(size.GetWidth());
    }
    // Only reached for a value outside the four enumerators.
    return {};
}

bool CDimensionLogic::IsSizeReadOnly() const {
    // A bitmap index other than -1 in either slot makes the size read-only; a button without
    // bitmaps, or a panel, stays resizable.
    return m_button && (m_button->GetBitmap(0) != -1 || m_button->GetBitmap(1) != -1);
}

bool CDimensionLogic::PositionInRange(const CDimension& page, CPoint at) {
    return at.x >= 0 && at.x <= page.GetWidth() && at.y >= 0 && at.y <= page.GetHeight();
}

// The origin lowers the limit. For example, with a page height of 320 and y = 300, a height of 20
// passes and a height of 30 fails because 30 > 320 - 300.
bool CDimensionLogic::ExtentInRange(int extent, int pageExtent, int origin) {
    return extent > 0 && extent <= pageExtent - origin;
}

CDimension CDimensionLogic::Page() const {
    const CFolderPage* page = m_widget->GetParentFolder();
    // A widget without a parent folder passes an empty dimension, which CPageLimits::SizeOrScreen
    // turns into the limits it uses.
    return CPageLimits::SizeOrScreen(page ? page->GetDimension() : CDimension());
}

CDimensionLogic::Result CDimensionLogic::Leave(Field field, const std::string& text) {
    if (!m_widget)
        return {Outcome::Unchanged, text, 0};
    const std::optional<int> value = CNumberText::ReadInt(text);
    // Text that does not read as a number puts the widget's value back in the field, without a
    // message.
    if (!value)
        return {Outcome::Restored, Text(field), 0};
    // The value is compared as the field would show it. A text that reads to the widget's current
    // value records no undo step.
    if (std::to_string(*value) == Text(field))
        return {Outcome::Unchanged, Text(field), 0};
    // For a bitmap button, a size change is undone silently: it is Restored rather than Refused,
    // so no message appears.
    if (!IsPosition(field) && IsSizeReadOnly())
        return {Outcome::Restored, Text(field), 0};

    CPoint at = m_widget->GetPosition();
    CDimension size = m_widget->GetDimension();
    switch (field) {
    case Field::X:
        at.x = *value;
        break;
    case Field::Y:
        at.y = *value;
        break;
    case Field::Height:
        size.SetHeight(*value);
        break;
    case Field::Width:
        size.SetWidth(*value);
        break;
    }
    // Only the edited field changes in at and size; the other coordinates are the widget's current
    // ones, so the checks test the widget as it would stand after the change.
    const CDimension page = Page();
    if (IsPosition(field)) {
        // A move must keep the corner inside the page and be accepted by the canvas. The size is
        // not limited here, so a widget may stick out on its far side.
        if (!PositionInRange(page, at) || !OnCanvas(page, at, size))
            return Refuse(field, text);
        return Apply(field, at, size);
    }
    const bool inRange = field == Field::Height
                             ? ExtentInRange(size.GetHeight(), page.GetHeight(), at.y)
                             : ExtentInRange(size.GetWidth(), page.GetWidth(), at.x);
    // A resize must stay within the page when measured from the widget's current x or y, and it
    // must also satisfy the canvas rule.
    if (!inRange || !OnCanvas(page, at, size))
        return Refuse(field, text);
    return Apply(field, at, size);
}

CDimensionLogic::Result CDimensionLogic::Refuse(Field field, const std::string& text) {
    // The hook runs before the message so that the page can come to the front first.
    if (m_beforeRefusal)
        m_beforeRefusal();
    m_prompt.Tell(RefusedText, {}, CPrompt::Icon::Warning);
    // A refused Y stays for the user to correct; it is not applied.
    return {Outcome::Refused, field == Field::Y ? text : Text(field), 0};
}

CDimensionLogic::Result CDimensionLogic::Apply(Field field, CPoint at, const CDimension& size) {
    CWidget* widget = m_widget;
    CWidgetButton* button = m_button;
    auto* panel = dynamic_cast<CWidgetPanel*>(widget);
    const bool move = IsPosition(field);
    // The undo element type depends on two things: button or panel, and move or resize.
    const int type = button ? (move ? 107 : 109) : (move ? 155 : 156);
    // The first callback stores the widget's position or dimension as it reads it, in the slot
    // that matches the kind of change. The second callback moves or resizes the widget.
    CDocumentEdit(*m_document)
        .Record(
            type,
            [&](CUndoRedoElement& e) {
                e.SetWidgetButton(button);
                e.SetWidgetPanel(panel);
                if (button && move)
                    e.SetButtonPosition(widget->GetPosition());
                else if (button)
                    e.SetButtonDimension(widget->GetDimension());
                else if (move)
                    e.SetPanelPosition(widget->GetPosition());
                else
                    e.SetPanelDimension(widget->GetDimension());
            },
            [&] {
                if (move)
                    CUndoPropertyApplier::MoveWidget(*widget, at);
                else
                    CUndoPropertyApplier::ResizeWidget(*widget, size);
            });
    // The field then shows the widget's value read after the apply.
    return {Outcome::Applied, Text(field), move ? RefreshPosition : RefreshSize};
}
