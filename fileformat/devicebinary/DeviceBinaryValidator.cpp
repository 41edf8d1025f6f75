/*
 * Checks that a CDeviceBinaryContent fits together by running a throwaway validator through a
 * fixed series of passes, stopping at the first fault by throwing CDeviceBinaryError with a
 * reason. Layout runs first: it turns each owner's counts into start indices in the flat tables
 * and refuses unless the counts add up to each table's size. Keys, Frames and Action then index
 * the flat tables through those starts, so their indexing stays in range only because that check
 * came first. String, Bitmap, List and Module are the shared range checks the passes call. When
 * every pass succeeds, the layout built in the first pass goes to the caller.
 */
#include "DeviceBinaryValidator.h"

#include "DeviceBinaryError.h"
#include "DeviceBinaryFormat.h"
#include "RemoteKeys.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace {

using Content = CDeviceBinaryContent;
using Format = CDeviceBinaryFormat;

// Throwing ends the whole validation at the first fault, so only one reason is ever reported.
[[noreturn]] void Refuse(const std::string& reason) {
    throw CDeviceBinaryError(reason);
}

// The uint8 type is compared against the eight button constants; any other value is refused.
bool IsButtonType(std::uint8_t type) {
    constexpr std::array<std::int32_t, 8> Types = {
        CWidgetButton::DeviceLeft,       CWidgetButton::DeviceRight, CWidgetButton::Settings,
        CWidgetButton::FirmKey1,         CWidgetButton::FirmKey2,    CWidgetButton::Tools,
        CWidgetButton::NavigationToggle, CWidgetButton::UserButton};
    return std::find(Types.begin(), Types.end(), type) != Types.end();
}

// NoKind, or any value in the inclusive range between the two status field constants.
bool IsStatusKind(std::uint8_t kind) {
    return kind == Content::NoKind || (kind >= CWidgetStatusField::CursorNavigationIcon &&
                                       kind <= CWidgetStatusField::ActionPlay);
}

// For each record, stores the running total of the counts before it: that is where the record's
// entries start in the flat table. Example: modules holding 2, 0 and 3 pages give {0, 2, 2}, with
// a sum of 5 that must equal pages.size().
template <typename Records, typename Count>
std::vector<std::size_t> RunningSums(const Records& records, Count count, std::size_t total,
                                     const char* owners, const char* what) {
    std::vector<std::size_t> first;
    first.reserve(records.size());
    std::size_t sum = 0;
    for (const auto& record : records) {
        first.push_back(sum);
        sum += count(record);
    }
    // With the sum equal to the table size, first[i] + count(i) never exceeds the table for any
    // record, which later passes rely on.
    if (sum != total)
        Refuse(std::string("the ") + owners + " hold " + std::to_string(sum) + " " + what +
               ", the table has " + std::to_string(total));
    return first;
}

} // namespace

// Layout must run before Keys, Frames and Actions, which read m_layout; the other passes only need
// the content.
CDeviceBinaryLayout CDeviceBinaryValidator::Validate(const Content& content) {
    CDeviceBinaryValidator validator(content);
    validator.Layout();
    validator.Modules();
    validator.Roots();
    validator.Keys();
    validator.Pages();
    validator.Items();
    validator.Frames();
    validator.Actions();
    validator.ListOwners();
    // The validator is local, so its layout is moved out rather than copied.
    return std::move(validator.m_layout);
}

void CDeviceBinaryValidator::Layout() {
    const Content& c = m_content;
    m_layout.firstPage = RunningSums(
        c.modules, [](const Content::Module& m) { return m.pages; }, c.pages.size(), "modules",
        "pages");
    m_layout.firstKey = RunningSums(
        c.modules, [](const Content::Module& m) { return m.keys; }, c.keys.size(), "modules",
        "keys");
    m_layout.firstItem = RunningSums(
        c.pages, [](const Content::Page& p) { return p.widgets; }, c.items.size(), "pages",
        "items");
    m_layout.firstFrame = RunningSums(
        c.pages, [](const Content::Page& p) { return p.frames; }, c.frames.size(), "pages",
        "frames");
    // Each entry of lists is the action count of one list, so a list holds at most 255 actions.
    m_layout.firstAction = RunningSums(
        c.lists, [](std::uint8_t count) { return count; }, c.actions.size(), "action lists",
        "actions");
}

void CDeviceBinaryValidator::Modules() const {
    // Roles may repeat but never decrease, starting from System. The bools add 1 to the counters
    // on a match.
    auto previous = Content::Role::System;
    int systems = 0;
    int homes = 0;
    for (const Content::Module& module : m_content.modules) {
        const std::string name = "module " + std::to_string(ModuleIndex(module));
        if (module.role < previous)
            Refuse(name + " stands out of role order (System, Home, devices, templates)");
        previous = module.role;
        systems += module.role == Content::Role::System;
        homes += module.role == Content::Role::Home;
        // A module's name must index an existing string.
        String(module.name, name.c_str());
    }
    if (systems > 1 || homes > 1)
        Refuse("more than one System or Home module");
}

void CDeviceBinaryValidator::Roots() const {
    const Content::Roots& roots = m_content.roots;
    // Both root strings are range-checked first, so the strings[roots.product] lookup below is in
    // range.
    String(roots.oem, "the roots");
    String(roots.product, "the roots");
    if (m_content.strings[roots.product] != Format::ProductName)
        Refuse("the file is made for \"" + m_content.strings[roots.product] + "\", not " +
               Format::ProductName);
    // The index of the first module with the role, or NoModule when none has it; a role with no
    // module must therefore be NoModule in the roots too.
    const auto first = [this](Content::Role role) {
        const auto& modules = m_content.modules;
        const auto found =
            std::find_if(modules.begin(), modules.end(),
                         [role](const Content::Module& m) { return m.role == role; });
        return found == modules.end() ? Content::NoModule
                                      : static_cast<std::uint16_t>(found - modules.begin());
    };
    if (roots.system != first(Content::Role::System) || roots.home != first(Content::Role::Home) ||
        roots.device != first(Content::Role::Device) ||
        roots.templates != first(Content::Role::Template))
        Refuse("the roots do not name the first module of each role");
    String(m_content.settings.comments, "the settings");
}

void CDeviceBinaryValidator::Keys() const {
    // The seen list is reset for each module, so a key may be programmed once in each of several
    // modules. Example: keys 5, 7, 5 in one module refuse the second 5.
    for (std::size_t m = 0; m < m_content.modules.size(); ++m) {
        std::vector<std::uint8_t> seen;
        for (std::size_t k = 0; k < m_content.modules[m].keys; ++k) {
            const Content::Key& key = m_content.keys[m_layout.firstKey[m] + k];
            if (!CRemoteKeys::IsProgrammable(key.keyId))
                Refuse("module " + std::to_string(m) + " programs key " +
                       std::to_string(key.keyId) + ", which the remote does not let program");
            if (std::find(seen.begin(), seen.end(), key.keyId) != seen.end())
                Refuse("module " + std::to_string(m) + " programs key " +
                       std::to_string(key.keyId) + " twice");
            seen.push_back(key.keyId);
            String(key.label, "a key");
        }
    }
}

void CDeviceBinaryValidator::Pages() const {
    for (const Content::Page& page : m_content.pages)
        String(page.name, "a page");
}

void CDeviceBinaryValidator::Items() const {
    for (const Content::Item& item : m_content.items)
        Item(item);
}

// The item's index comes from its address within items, which holds because Items passes
// references into that vector.
void CDeviceBinaryValidator::Item(const Content::Item& item) const {
    const std::string name = "item " + std::to_string(&item - m_content.items.data());
    // transparent is either NoTransparency or a grey level below NrOfGreyLevels.
    if (item.transparent != Content::NoTransparency && item.transparent >= Format::NrOfGreyLevels)
        Refuse(name + " has transparent colour " + std::to_string(item.transparent));
    // Font sizes of -1 and above pass; only values below -1 are refused.
    if (item.font < -1)
        Refuse(name + " has font size " + std::to_string(item.font));
    for (std::uint16_t bitmap : item.bitmaps)
        Bitmap(bitmap);
    String(item.label, name.c_str());
    // Each item kind has its own set of accepted type values.
    switch (item.kind) {
    case Content::ItemKind::Button:
        if (!IsButtonType(item.type))
            Refuse(name + " has button type " + std::to_string(item.type));
        break;
    case Content::ItemKind::Panel:
        // A panel's type is either NoKind or Navigation.
        if (item.type != Content::NoKind && item.type != CWidgetPanel::Navigation)
            Refuse(name + " has panel type " + std::to_string(item.type));
        break;
    case Content::ItemKind::StatusField:
        if (!IsStatusKind(item.type))
            Refuse(name + " has status field kind " + std::to_string(item.type));
        break;
    }
}

void CDeviceBinaryValidator::Frames() const {
    for (std::size_t p = 0; p < m_content.pages.size(); ++p) {
        const Content::Page& page = m_content.pages[p];
        // Marks the page's widgets, by their index within the page, that are already in a frame.
        // Example: on a page of 3 widgets, frames {0, 2} then {2} refuse widget 2 as being in
        // another frame, and a member 3 is refused as one the page does not have.
        std::vector<bool> grouped(page.widgets, false);
        for (std::size_t f = 0; f < page.frames; ++f) {
            const Content::Frame& frame = m_content.frames[m_layout.firstFrame[p] + f];
            if (frame.members.empty())
                Refuse("a frame of page " + std::to_string(p) + " has no members");
            for (std::uint8_t member : frame.members) {
                if (member >= page.widgets || grouped[member])
                    Refuse("a frame of page " + std::to_string(p) + " names widget " +
                           std::to_string(member) +
                           (member >= page.widgets ? ", which the page does not have"
                                                   : ", which is in another frame"));
                grouped[member] = true;
            }
        }
    }
}

void CDeviceBinaryValidator::Actions() const {
    for (const Content::Action& action : m_content.actions)
        Action(action);
}

void CDeviceBinaryValidator::Action(const Content::Action& action) const {
    using Kind = Content::ActionKind;
    // Indexed by address in actions, as Item does for items.
    const std::string name = "action " + std::to_string(&action - m_content.actions.data());
    switch (action.kind) {
    case Kind::IRBasic:
        String(action.label, name.c_str());
        break;
    // Jump and ButtonLink both need a module and one of its pages. A Jump stops there; a
    // ButtonLink must also name a button of that page.
    case Kind::Jump:
    case Kind::ButtonLink: {
        const Content::Module& module = Module(action.module);
        if (action.page >= module.pages)
            Refuse(name + " names page " + std::to_string(action.page) + " of module " +
                   std::to_string(action.module) + ", which has " + std::to_string(module.pages));
        if (action.kind == Kind::Jump)
            break;
        // The page's flat index is its module's first page plus the page number. Example: a module
        // starting at page 2 with action.page 1 gives page 3; if page 3's items start at 10,
        // widget 4 is item 14.
        const std::size_t page = m_layout.firstPage[ModuleIndex(module)] + action.page;
        // The widget bound is tested first, and || only reaches the items lookup when it is in
        // range.
        if (action.widget >= m_content.pages[page].widgets ||
            m_content.items[m_layout.firstItem[page] + action.widget].kind !=
                Content::ItemKind::Button)
            Refuse(name + " links to widget " + std::to_string(action.widget) +
                   ", which is not a button of its page");
        break;
    }
    // A key link needs an existing module and a key the remote has, even one that cannot be
    // programmed.
    case Kind::KeyLink:
        Module(action.module);
        if (!CRemoteKeys::Exists(action.keyId))
            Refuse(name + " links to key " + std::to_string(action.keyId) +
                   ", which the remote does not have");
        break;
    case Kind::DeviceLink:
        Module(action.module);
        break;
    // Other action kinds carry nothing checked here.
    default:
        break;
    }
}

// A list may be named by at most one module, key or button item. Lists named by no one are
// accepted, and the lists of items that are not buttons are not looked at.
void CDeviceBinaryValidator::ListOwners() {
    std::vector<bool> owned(m_content.lists.size(), false);
    for (const Content::Module& module : m_content.modules)
        List(module.list, owned);
    for (const Content::Key& key : m_content.keys)
        List(key.list, owned);
    for (const Content::Item& item : m_content.items) {
        if (item.kind == Content::ItemKind::Button)
            List(item.list, owned);
    }
}

void CDeviceBinaryValidator::String(std::uint16_t index, const char* owner) const {
    if (index >= m_content.strings.size())
        Refuse(std::string(owner) + " names string " + std::to_string(index) + " of " +
               std::to_string(m_content.strings.size()));
}

void CDeviceBinaryValidator::Bitmap(std::uint16_t index) const {
    if (index != Content::NoBitmap && index >= m_content.bitmaps.size())
        Refuse("a widget names picture " + std::to_string(index) + " of " +
               std::to_string(m_content.bitmaps.size()));
}

// NoList means no list and marks nothing. Otherwise the list must exist and must not yet be
// marked.
void CDeviceBinaryValidator::List(std::uint32_t index, std::vector<bool>& owned) const {
    if (index == Content::NoList)
        return;
    if (index >= owned.size())
        Refuse("action list " + std::to_string(index) + " does not exist (" +
               std::to_string(owned.size()) + " lists)");
    if (owned[index])
        Refuse("action list " + std::to_string(index) + " has two owners");
    owned[index] = true;
}

// Returns a reference into modules, so callers such as Action can get the module's index through
// ModuleIndex.
const Content::Module& CDeviceBinaryValidator::Module(std::uint16_t index) const {
    if (index >= m_content.modules.size())
        Refuse("a link names module " + std::to_string(index) + " of " +
               std::to_string(m_content.modules.size()));
    return m_content.modules[index];
}
