#pragma once

#include "JsonField.h"

#include <utility>
#include <vector>

class CBitmapTable;
class CFolderPage;
class CWidget;
class CWidgetButton;

// Builds the widgets and frames of a page from a configuration JSON, setting their fields in
// the order in which reading a file sets them (a picture for state 0 gives a widget its
// picture's size, as it does when a file is read).
class CWidgetBuilder {
public:
    explicit CWidgetBuilder(CBitmapTable& bitmaps) : m_bitmaps(bitmaps) {}

    void AddWidgets(CFolderPage& page, const CJsonField& widgets);
    // Frames name their members by index in the page's widgets: they come after them.
    void AddFrames(CFolderPage& page, const CJsonField& frames) const;

    // The buttons with their JSON action lists, built once every target exists.
    std::vector<std::pair<CWidgetButton*, CJsonField>>& PendingActions() { return m_actions; }

private:
    void AddWidget(CFolderPage& page, const CJsonField& json);
    void AddButton(CFolderPage& page, const CJsonField& json);
    void AddPanel(CFolderPage& page, const CJsonField& json);
    void AddStatusField(CFolderPage& page, const CJsonField& json);
    static void SetGeometry(CWidget& widget, const CJsonField& json);
    void SetBitmap(CWidget& widget, int state, const CJsonField& reference) const;
    static void SetTransparency(CWidget& widget, const CJsonField& json);

    CBitmapTable& m_bitmaps;
    std::vector<std::pair<CWidgetButton*, CJsonField>> m_actions;
};
