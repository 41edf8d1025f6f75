#pragma once

#include "RemoveMode.h"

#include <vector>

class CWidget;

// An ordered list of widgets: a page's widgets in stacking order (first at the back), or a
// frame's members. The destroying operations and the destructor destroy the widgets still
// held; the detaching ones only take them out.
class CWidgetSet {
public:
    CWidgetSet() = default;
    ~CWidgetSet();
    CWidgetSet(const CWidgetSet&) = delete;
    CWidgetSet& operator=(const CWidgetSet& other);

    int GetNrOfWidgets() const { return static_cast<int>(m_widgets.size()); }
    // Appends; -1 for null.
    int AddWidget(CWidget* widget);
    // The entry, or null out of range.
    CWidget* GetWidget(int index) const;
    // Replaces the entry without destroying the old widget; null clears it; false out of
    // range.
    bool SetWidget(int index, CWidget* widget);
    // Index of the entry holding the widget, -1 if absent.
    int GetWidgetIndex(const CWidget* widget) const;
    // Inserts before index; an index at or past the end appends (a negative one prepends).
    void InsertElement(int index, CWidget* widget);
    // Takes the entry out without destroying it; false out of range.
    bool RemoveElement(int index);
    // Takes the entry out without destroying it; false out of range.
    bool DeleteWidget(int index);
    // Destroys the widget and takes the entry out; false out of range.
    bool RemoveWidget(int index);
    void RemoveAllWidgets(RemoveMode mode = RemoveMode::Destroy);
    // Makes this list hold the other's references; the widgets are not copied.
    void CopyWidgets(const CWidgetSet& other);

private:
    bool IsIndex(int index) const { return index >= 0 && index < GetNrOfWidgets(); }

    std::vector<CWidget*> m_widgets;
};
