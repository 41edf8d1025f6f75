#pragma once

#include "ZcfContext.h"

#include <cstdint>
#include <pugixml.hpp>

class CWidget;
class CWidgetButton;
class CWidgetPanel;
class CWidgetStatusField;

// Reads the ITEM elements of the Items section: buttons, panels, status fields and frames.
// Each ITEM creates its widget under its id; the page that names the id places it later.
// A second ITEM with an id already read is ignored.
class CZcfItemReader {
public:
    explicit CZcfItemReader(const CZcfContext& context) : m_context(context) {}

    void Read(const pugi::xml_node& item);

private:
    template <typename Widget>
    Widget* Create(std::int32_t id, CZcfLoadState::ItemKind kind, std::int32_t widgetType);

    void ReadButton(std::int32_t id, const pugi::xml_node& body);
    void ReadPanel(std::int32_t id, const pugi::xml_node& body);
    void ReadStatusField(std::int32_t id, const pugi::xml_node& body);
    void ReadFrame(std::int32_t id, const pugi::xml_node& body);

    // Position, dimension, font and GID, which every kind reads alike; false for any other
    // element.
    bool ReadGeometry(CWidget& widget, const pugi::xml_node& child) const;
    void ReadButtonColor(CWidgetButton& button, const pugi::xml_node& child) const;
    // Gives a widget the bitmap of a state (buttons 0 and 1, status fields 0 to 7).
    void SetBitmap(CWidget& widget, int state, const pugi::xml_node& reference) const;
    void SetPanelBitmap(CWidgetPanel& panel, const pugi::xml_node& reference) const;
    static void SetSystemButtonType(CWidgetButton& button, const pugi::xml_node& child);
    // The status field kind an element names, -1 for none.
    static std::int32_t StatusFieldKind(const pugi::xml_node& child);

    const CZcfContext& m_context;
};
