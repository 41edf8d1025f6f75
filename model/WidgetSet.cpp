/*
 * Holds raw widget pointers in a vector, and each call decides whether a removed widget is
 * destroyed or only detached. RemoveWidget, RemoveAllWidgets in Destroy mode and the destructor
 * destroy it. DeleteWidget, RemoveElement, SetWidget and RemoveAllWidgets in any other mode only
 * detach it.
 */
#include "WidgetSet.h"

#include "Widget.h"

#include <algorithm>

CWidgetSet::~CWidgetSet() {
    RemoveAllWidgets();
}

CWidgetSet& CWidgetSet::operator=(const CWidgetSet& other) {
    CopyWidgets(other);
    return *this;
}

int CWidgetSet::AddWidget(CWidget* widget) {
    if (!widget)
        return -1;
    m_widgets.push_back(widget);
    return GetNrOfWidgets() - 1;
}

CWidget* CWidgetSet::GetWidget(int index) const {
    return IsIndex(index) ? m_widgets[static_cast<std::size_t>(index)] : nullptr;
}

bool CWidgetSet::SetWidget(int index, CWidget* widget) {
    if (!IsIndex(index))
        return false;
    m_widgets[static_cast<std::size_t>(index)] = widget;
    return true;
}

int CWidgetSet::GetWidgetIndex(const CWidget* widget) const {
    if (!widget)
        return -1;
    auto found = std::find(m_widgets.begin(), m_widgets.end(), widget);
    return found == m_widgets.end() ? -1 : static_cast<int>(found - m_widgets.begin());
}

void CWidgetSet::InsertElement(int index, CWidget* widget) {
    // The index is clamped to the range 0 to the count: with 4 entries, -3 inserts at 0 and 10
    // appends at 4.
    const int at = std::clamp(index, 0, GetNrOfWidgets());
    m_widgets.insert(m_widgets.begin() + at, widget);
}

bool CWidgetSet::RemoveElement(int index) {
    return DeleteWidget(index);
}

bool CWidgetSet::DeleteWidget(int index) {
    if (!IsIndex(index))
        return false;
    m_widgets.erase(m_widgets.begin() + index);
    return true;
}

bool CWidgetSet::RemoveWidget(int index) {
    if (!IsIndex(index))
        return false;
    // The pointer is read before the erase, which shifts the later entries down.
    CWidget* widget = m_widgets[static_cast<std::size_t>(index)];
    m_widgets.erase(m_widgets.begin() + index);
    delete widget;
    return true;
}

void CWidgetSet::RemoveAllWidgets(RemoveMode mode) {
    std::vector<CWidget*> widgets;
    // The vector is emptied before any widget is deleted, so the set already reads as empty while
    // the destructors run.
    widgets.swap(m_widgets);
    if (mode == RemoveMode::Destroy) {
        for (CWidget* widget : widgets)
            delete widget;
    }
}

void CWidgetSet::CopyWidgets(const CWidgetSet& other) {
    // Copies only the pointers, so both sets then refer to the same widgets.
    if (&other != this)
        m_widgets = other.m_widgets;
}
