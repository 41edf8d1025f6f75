/*
 * Turns one ITEM element into a widget. Read takes the item's id and hands the first body element
 * of a known kind to that kind's reader. Each reader calls Create, which registers the new widget
 * in the load state's item table under the id, and then walks the body's children. Every child
 * goes to ReadGeometry first and then to the kind's own elements, and unknown elements are
 * ignored. Bitmaps are taken and given back through the context's pool calls, and a frame records
 * only its member ids for placement later.
 */
#include "ZcfItemReader.h"

#include "DocVorn.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"
#include "ZcfValues.h"

#include <array>
#include <memory>
#include <utility>

namespace {

// Maps a SystemObject text to a button type by exact comparison; a text not listed leaves the
// UserButton type that ReadButton sets first.
constexpr std::array<std::pair<const char*, std::int32_t>, 7> SystemButtons = {{
    {"DeviceLeft", CWidgetButton::DeviceLeft},
    {"DeviceRight", CWidgetButton::DeviceRight},
    {"Settings", CWidgetButton::Settings},
    {"FirmKey1", CWidgetButton::FirmKey1},
    {"FirmKey2", CWidgetButton::FirmKey2},
    {"Tools", CWidgetButton::Tools},
    {"NavigationToggle", CWidgetButton::NavigationToggle},
}};

// Element names that set a status field's kind; a field naming several kinds keeps the last one
// read.
constexpr std::array<std::pair<const char*, std::int32_t>, 7> StatusFieldKinds = {{
    {"CURSORNAVIGATIONICON", CWidgetStatusField::CursorNavigationIcon},
    {"TIMESTATUS", CWidgetStatusField::Time},
    {"DATESTATUS", CWidgetStatusField::Date},
    {"PAGENUMBERSTATUS", CWidgetStatusField::PageNumber},
    {"MODULENAMESTATUS", CWidgetStatusField::ModuleName},
    {"BATTERYLEVELSTATUS", CWidgetStatusField::BatteryLevel},
    {"ACTIONPLAYSTATUS", CWidgetStatusField::ActionPlay},
}};

// Matches either of the two spellings the format allows for one value, such as Position and
// PosXPosY.
bool IsAny(const char* own, const char* name, const char* other) {
    return CZcfContext::Is(own, name) || CZcfContext::Is(own, other);
}

bool IsAny(const pugi::xml_node& node, const char* name, const char* other) {
    return IsAny(node.name(), name, other);
}

} // namespace

void CZcfItemReader::Read(const pugi::xml_node& item) {
    const auto id = CZcfContext::Id(item);
    // An ITEM without a usable id creates nothing.
    if (!id)
        return;
    // The first body element decides the kind; the alignment is not kept by the model.
    for (const pugi::xml_node body : CZcfContext::Children(item)) {
        // Body elements of no known kind are passed over; if none is known, no widget is made and
        // the id stays free for a later ITEM.
        if (CZcfContext::Is(body, "BUTTON"))
            return ReadButton(*id, body);
        if (CZcfContext::Is(body, "PANEL"))
            return ReadPanel(*id, body);
        if (CZcfContext::Is(body, "STATUSFIELD"))
            return ReadStatusField(*id, body);
        if (CZcfContext::Is(body, "FRAME"))
            return ReadFrame(*id, body);
    }
}

template <typename Widget>
Widget* CZcfItemReader::Create(std::int32_t id, CZcfLoadState::ItemKind kind,
                               std::int32_t widgetType) {
    auto& items = m_context.State().items;
    // This check must come before Add: Add returns nullptr for an id it already has, and the kind
    // is set through its result below.
    if (items.Contains(id))
        return nullptr;
    auto widget = std::make_unique<Widget>();
    Widget* created = widget.get();
    // With its document from the start, the widget gives its bitmaps back to the pool even
    // when it is never placed and is destroyed with the read.
    created->SetDocument(&m_context.Document());
    created->SetWidgetType(widgetType);
    // The table entry now owns the widget; `created` stays valid because the widget lives on the
    // heap and deque entries do not move.
    items.Add(id, std::move(widget))->kind = kind;
    return created;
}

void CZcfItemReader::ReadButton(std::int32_t id, const pugi::xml_node& body) {
    auto* button = Create<CWidgetButton>(id, CZcfLoadState::KindButton, CWidget::TypeButton);
    if (!button)
        return;
    // Set before the children are read so that a SystemObject element can override it.
    button->SetButtonType(CWidgetButton::UserButton);
    // Children are handled in document order, so a repeated element overwrites the value set by an
    // earlier one.
    for (const pugi::xml_node child : CZcfContext::Children(body)) {
        if (ReadGeometry(*button, child))
            continue;
        const char* name = child.name();
        if (CZcfContext::Is(name, "BitmapNormal"))
            SetBitmap(*button, 0, child);
        else if (CZcfContext::Is(name, "BitmapPressed"))
            SetBitmap(*button, 1, child);
        else if (CZcfContext::Is(name, "Label"))
            button->SetLabel(m_context.String(child));
        else if (CZcfContext::Is(name, "UDP_FunctionID")) {
            // A function id that does not parse as hex leaves the button's function unchanged.
            if (const auto function = CZcfValues::ParseHex(CZcfContext::Text(child)))
                button->SetFunctionID(CFunctionID(*function));
        } else if (CZcfContext::Is(name, "ActionList"))
            m_context.TakeActions(child, *button);
        else if (CZcfContext::Is(name, "SystemObject"))
            SetSystemButtonType(*button, child);
        else
            ReadButtonColor(*button, child);
    }
}

void CZcfItemReader::ReadButtonColor(CWidgetButton& button, const pugi::xml_node& child) const {
    const char* name = child.name();
    const bool text =
        CZcfContext::Is(name, "TextColor") || CZcfContext::Is(name, "TextColorPressed");
    // RGB is read as the normal background colour. For example, BGColorPressed is a background
    // colour for state 1, and TextColor is a text colour for state 0.
    const bool background = CZcfContext::Is(name, "BGColor") || CZcfContext::Is(name, "RGB") ||
                            CZcfContext::Is(name, "BGColorPressed");
    if (!text && !background)
        return;
    const auto color = CZcfValues::ParseColor(CZcfContext::Text(child));
    // A colour that does not parse is ignored, and the widget keeps its current one.
    if (!color)
        return;
    const int state = IsAny(name, "TextColorPressed", "BGColorPressed") ? 1 : 0;
    if (text)
        button.SetColorText(state, *color);
    else
        button.SetColor(state, *color);
}

void CZcfItemReader::ReadPanel(std::int32_t id, const pugi::xml_node& body) {
    auto* panel = Create<CWidgetPanel>(id, CZcfLoadState::KindPanel, CWidget::TypePanel);
    if (!panel)
        return;
    for (const pugi::xml_node child : CZcfContext::Children(body)) {
        if (ReadGeometry(*panel, child))
            continue;
        // A panel has a single text colour and background colour, with no pressed state.
        if (CZcfContext::Is(child, "TextColor")) {
            if (const auto color = CZcfValues::ParseColor(CZcfContext::Text(child)))
                panel->SetColorText(*color);
        } else if (IsAny(child, "BGColor", "RGB")) {
            if (const auto color = CZcfValues::ParseColor(CZcfContext::Text(child)))
                panel->SetColor(*color);
        } else if (CZcfContext::Is(child, "Bitmap"))
            SetPanelBitmap(*panel, child);
        else if (CZcfContext::Is(child, "Label"))
            panel->SetLabel(m_context.String(child));
        else if (CZcfContext::Is(child, "SystemObject") && CZcfContext::Text(child) == "Navigation")
            panel->SetPanelType(CWidgetPanel::Navigation);
        // A panel runs nothing, so a function id it may carry is not kept.
    }
}

void CZcfItemReader::ReadStatusField(std::int32_t id, const pugi::xml_node& body) {
    auto* field =
        Create<CWidgetStatusField>(id, CZcfLoadState::KindStatusField, CWidget::TypeStatusField);
    if (!field)
        return;
    int nextState = 0; // the Bitmap elements stand in state order
    for (const pugi::xml_node child : CZcfContext::Children(body)) {
        if (ReadGeometry(*field, child))
            continue;
        // Kind elements are tried first; StatusFieldKind returns -1 for every other element.
        if (const std::int32_t kind = StatusFieldKind(child); kind != -1)
            field->SetStatusFieldType(kind);
        else if (CZcfContext::Is(child, "TextColor") || CZcfContext::Is(child, "BGColor")) {
            // A status field reads only its state 0 colours.
            if (const auto color = CZcfValues::ParseColor(CZcfContext::Text(child))) {
                if (CZcfContext::Is(child, "TextColor"))
                    field->SetColorText(0, *color);
                else
                    field->SetColor(0, *color);
            }
        } else if (CZcfContext::Is(child, "Bitmap")) {
            // Bitmap elements beyond the field's state count are ignored. nextState advances
            // before SetBitmap runs, so a Bitmap whose reference cannot be used still takes up its
            // state.
            if (nextState < CWidgetStatusField::NrOfStates)
                SetBitmap(*field, nextState++, child);
        } else if (CZcfContext::Is(child, "Label"))
            field->SetLabel(m_context.String(child));
    }
}

void CZcfItemReader::ReadFrame(std::int32_t id, const pugi::xml_node& body) {
    // A duplicate id makes Create return nullptr, and then nothing is recorded.
    if (!Create<CWidgetFrame>(id, CZcfLoadState::KindFrame, CWidget::TypeFrame))
        return;
    // The members are joined when the frame's page is placed: they must stand on that page.
    auto& members = m_context.State().items.Find(id)->members;
    // Find cannot miss here because Create has just added the id. Member ids are kept in document
    // order, duplicates included, and Item children without an id are dropped.
    for (const pugi::xml_node child : CZcfContext::Children(body)) {
        if (!CZcfContext::Is(child, "Item"))
            continue;
        if (const auto member = CZcfContext::Id(child))
            members.push_back(*member);
    }
}

// Returns true for every name it recognises, even when the value fails to parse, so a malformed
// Position is not passed on to the kind's own handling.
bool CZcfItemReader::ReadGeometry(CWidget& widget, const pugi::xml_node& child) const {
    // The text only once the element is known: every element of a widget is offered here.
    const char* name = child.name();
    if (IsAny(name, "Position", "PosXPosY")) {
        const auto xy = CZcfValues::ParseInts(CZcfContext::Text(child), 2);
        // Exactly two integers are needed; anything else leaves the position unchanged.
        if (xy.size() == 2)
            widget.SetPosition(xy[0], xy[1]);
    } else if (IsAny(name, "Dimension", "WidthHeight")) {
        const auto size = CZcfValues::ParseInts(CZcfContext::Text(child), 2);
        if (size.size() == 2)
            widget.SetDimension(size[0], size[1]);
    } else if (IsAny(name, "Font", "NameSize")) {
        // The kind word ("NONE", "STANDARD" or a face name), then the size.
        const std::string_view text = CZcfContext::Text(child);
        std::size_t at = 0;
        const bool kind = !CZcfValues::NextWord(text, at).empty();
        const std::string_view sizeWord = CZcfValues::NextWord(text, at);
        // For example, "STANDARD 12" gives the kind word STANDARD and the size 12. A lone "12" is
        // taken as the kind word with no size, so the font size stays unchanged.
        const auto size = kind && !sizeWord.empty() ? CZcfValues::ParseInt(sizeWord) : std::nullopt;
        if (size)
            widget.SetFontSize(*size);
    } else if (CZcfContext::Is(name, "GID")) {
        // The GID is written in hex; text that does not parse is ignored.
        if (const auto gid = CZcfValues::ParseHex(CZcfContext::Text(child)))
            widget.SetGID(*gid);
    } else {
        // False lets the caller try the element as one of the kind's own.
        return false;
    }
    return true;
}

// The new bitmap is taken and set before the previous one is given back, so a pool entry that both
// share is never released in between.
void CZcfItemReader::SetBitmap(CWidget& widget, int state, const pugi::xml_node& reference) const {
    const auto used = m_context.UseBitmap(reference);
    if (!used)
        return;
    const int previous = widget.GetBitmap(state);
    widget.SetBitmap(state, used->index, used->dimension);
    m_context.ReleaseBitmap(previous);
    widget.SetTransparentColorIndex(used->transparentIndex);
    // Transparency is switched on exactly when the bitmap has a transparent colour index.
    widget.SetTransparency(used->transparentIndex != -1 ? 1 : 0);
}

// Like SetBitmap, with the same order of take and release, for a panel's single stateless bitmap.
void CZcfItemReader::SetPanelBitmap(CWidgetPanel& panel, const pugi::xml_node& reference) const {
    const auto used = m_context.UseBitmap(reference);
    if (!used)
        return;
    const int previous = panel.GetBitmap();
    panel.SetBitmap(used->index, used->dimension);
    m_context.ReleaseBitmap(previous);
    panel.SetTransparentColorIndex(used->transparentIndex);
    panel.SetTransparency(used->transparentIndex != -1 ? 1 : 0);
}

void CZcfItemReader::SetSystemButtonType(CWidgetButton& button, const pugi::xml_node& child) {
    const std::string_view name = CZcfContext::Text(child);
    // The listed texts are all different, so at most one matches and the loop needs no break.
    for (const auto& [text, type] : SystemButtons) {
        if (name == text)
            button.SetButtonType(type);
    }
}

std::int32_t CZcfItemReader::StatusFieldKind(const pugi::xml_node& child) {
    // The first listed kind whose name matches the element is returned.
    for (const auto& [name, kind] : StatusFieldKinds) {
        if (CZcfContext::Is(child, name))
            return kind;
    }
    return -1;
}
