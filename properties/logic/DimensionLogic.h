#pragma once

#include "Dimension.h"
#include "Point.h"

#include <functional>
#include <string>

class CDocBase;
class CPrompt;
class CWidget;
class CWidgetButton;

// The dimension page without its window: position and size of the selected button or panel,
// in page coordinates, applied field by field when the user leaves a field he changed.
//
// A value is applied only when it lies on the page: the position between 0 and the page's
// width and height, the size above 0 and within the page from the widget's position, and the
// canvas must accept the widget where it then stands (CPositionRule). Each applied change is one
// undo step (a button's position 107, size 109; a panel's 155, 156) and asks the sheet to refresh
// the dimension pages (4 after a move, 5 after a resize). A refused value shows one message; the
// field then shows the widget's value again, except a refused Y, which stays for the user to
// correct.
class CDimensionLogic {
public:
    static constexpr const char* RefusedText = "The given dimensions are not correct";
    static constexpr int RefreshPosition = 4;
    static constexpr int RefreshSize = 5;

    enum class Field { X, Y, Height, Width };
    enum class Outcome { Unchanged, Applied, Restored, Refused };

    struct Result {
        Outcome outcome = Outcome::Unchanged;
        // What the field shows from now on.
        std::string text;
        // The sheet's refresh code to send; 0 for none.
        int refresh = 0;
    };

    explicit CDimensionLogic(CPrompt& prompt) : m_prompt(prompt) {}

    // A button or a panel on its page; anything else leaves the page empty.
    void SetTarget(CDocBase* document, CWidget* widget);
    void Clear() { SetTarget(nullptr, nullptr); }
    CWidget* GetWidget() const { return m_widget; }
    bool HasTarget() const { return m_widget != nullptr; }

    // The widget's value of a field as the field shows it; empty without a target.
    std::string Text(Field field) const;
    // A button with a released or pressed bitmap keeps the bitmap's size.
    bool IsSizeReadOnly() const;

    // The user left a field he changed, with its text.
    Result Leave(Field field, const std::string& text);
    // Runs before the refusal message (the page comes to the front).
    void SetBeforeRefusal(std::function<void()> before) { m_beforeRefusal = std::move(before); }

    // The range checks of the fields against a page size.
    static bool PositionInRange(const CDimension& page, CPoint at);
    // A height or width: above 0 and within the page from the widget's y or x (the other
    // side may stick out as the canvas left it).
    static bool ExtentInRange(int extent, int pageExtent, int origin);

private:
    CDimension Page() const;
    Result Refuse(Field field, const std::string& text);
    // Records the move or resize of the field's kind and applies it.
    Result Apply(Field field, CPoint at, const CDimension& size);

    CPrompt& m_prompt;
    CDocBase* m_document = nullptr;
    CWidget* m_widget = nullptr;
    CWidgetButton* m_button = nullptr;
    std::function<void()> m_beforeRefusal;
};
