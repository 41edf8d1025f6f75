/*
 * Turns a document into device-binary content and throws CDeviceBinaryError for whatever the
 * remote cannot hold. Collect works in passes. OrderModules sorts the top folders by role and
 * checks their counts. IndexModule then maps every module, page, shown widget and programmable key
 * to its future index, so that links met later can name targets in modules not yet collected.
 * Module appends each module's keys, pages, widgets, frames and action lists to flat arrays, and
 * Settings and Roots finish the work. Texts and pictures are pooled: equal texts, and pictures
 * equal in 16 greys, are stored once and referred to by index.
 */
#include "DeviceBinaryCollector.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryFormat.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderHome.h"
#include "FolderPage.h"
#include "GreyLevels.h"
#include "Hardkey.h"
#include "ProductRecord.h"
#include "RemoteKeys.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Content = CDeviceBinaryContent;
using Format = CDeviceBinaryFormat;

// Throws, so the first failed check ends the whole collection.
[[noreturn]] void Refuse(const std::string& reason) {
    throw CDeviceBinaryError(reason);
}

// System and Home are known by folder type. Any other folder that is not a device template counts
// as Device. The order of the Role values is the sort order of the modules.
Content::Role RoleOf(const CFolder& folder) {
    if (folder.GetFolderType() == CFolder::TypeSystemDevice)
        return Content::Role::System;
    if (folder.GetFolderType() == CFolder::TypeHomeDevice)
        return Content::Role::Home;
    auto* device = dynamic_cast<const CFolderDevice*>(&folder);
    return device && device->IsDeviceTemplate() ? Content::Role::Template : Content::Role::Device;
}

// Widgets of the three kinds the remote shows; anything else stays in the editor.
bool IsShown(const CWidget& widget) {
    // The type code and the class must agree: a widget typed as a button that is not a
    // CWidgetButton is left out as well.
    switch (widget.GetWidgetType()) {
    case CWidget::TypeButton:
        return dynamic_cast<const CWidgetButton*>(&widget) != nullptr;
    case CWidget::TypePanel:
        return dynamic_cast<const CWidgetPanel*>(&widget) != nullptr;
    case CWidget::TypeStatusField:
        return dynamic_cast<const CWidgetStatusField*>(&widget) != nullptr;
    default:
        return false;
    }
}

// These button types keep their own type; Item turns every other type into UserButton.
bool IsSystemButtonType(std::int32_t type) {
    switch (type) {
    case CWidgetButton::DeviceLeft:
    case CWidgetButton::DeviceRight:
    case CWidgetButton::Settings:
    case CWidgetButton::FirmKey1:
    case CWidgetButton::FirmKey2:
    case CWidgetButton::Tools:
    case CWidgetButton::NavigationToggle:
        return true;
    default:
        return false;
    }
}

// Ids 4 to 7 are the only keys whose label is stored.
bool IsFirmKey(std::int32_t hardkeyId) {
    return hardkeyId >= 4 && hardkeyId <= 7;
}

// A 16-bit field; `owner` names the object for the refusal and is only called then.
template <typename Owner>
std::int16_t Coordinate(std::int32_t value, const char* field, const Owner& owner) {
    // Example: an x of 40000 on device "TV" is refused with the message "device "TV": x 40000 is
    // beyond -32768 to 32767".
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        Refuse(owner() + ": " + field + " " + std::to_string(value) + " is beyond -32768 to 32767");
    return static_cast<std::int16_t>(value);
}

// The whole part of a value that must fit an unsigned field.
template <typename Field> Field Whole(double value, const char* what) {
    // Example: 2.9 becomes 2, and -0.5 truncates to -0, which passes as 0. NaN fails the
    // comparison and is refused, because the test is negated.
    const double whole = std::trunc(value);
    if (!(whole >= 0 && whole <= double(std::numeric_limits<Field>::max())))
        Refuse(std::string(what) + " " + std::to_string(value) + " is beyond 0 to " +
               std::to_string(std::numeric_limits<Field>::max()));
    return static_cast<Field>(whole);
}

// The part of an extended data the files keep: channel and extender, both unset without an
// extender.
void RadioOf(const CExtendedData& data, std::int32_t& channel, std::int32_t& extender) {
    // Example: with an extender of -1, the channel is recorded as -1, whatever channel the data
    // holds.
    extender = data.GetExtenderId().GetExtenderID();
    channel = extender == -1 ? -1 : data.GetChannelId().GetChannelID();
}

// Folders other than devices and home folders give default extended data.
CExtendedData ExtendedDataOf(const CFolder& folder) {
    if (auto* device = dynamic_cast<const CFolderDevice*>(&folder))
        return device->GetExtendedData();
    if (auto* home = dynamic_cast<const CFolderHome*>(&folder))
        return home->GetExtendedData();
    return {};
}

// Function ids are kept from 0 on.
std::int32_t Function(std::int32_t id) {
    // Every negative id becomes -1.
    return id >= 0 ? id : -1;
}

} // namespace

Content CDeviceBinaryCollector::Collect(const CDocVorn& document, bool advancedMode) {
    // All modules are indexed before any is collected, so links can refer forwards.
    CDeviceBinaryCollector collector(document);
    collector.OrderModules();
    for (std::size_t m = 0; m < collector.m_modules.size(); ++m)
        collector.IndexModule(*collector.m_modules[m], static_cast<std::uint16_t>(m));
    for (const CFolder* folder : collector.m_modules)
        collector.Module(*folder);
    collector.Settings(advancedMode);
    collector.Roots();
    return std::move(collector.m_content);
}

// The remote finds its modules in role order: System, Home, devices, device templates.
void CDeviceBinaryCollector::OrderModules() {
    // Null folders are skipped.
    for (int f = 0; f < m_document.GetNrOfFolders(); ++f) {
        if (const CFolder* folder = m_document.GetFolder(f))
            m_modules.push_back(folder);
    }
    // The stable sort keeps document order among folders of the same role.
    std::stable_sort(m_modules.begin(), m_modules.end(),
                     [](const CFolder* a, const CFolder* b) { return RoleOf(*a) < RoleOf(*b); });
    const auto count = [this](Content::Role role) {
        return std::count_if(m_modules.begin(), m_modules.end(),
                             [role](const CFolder* f) { return RoleOf(*f) == role; });
    };
    if (count(Content::Role::System) > 1 || count(Content::Role::Home) > 1)
        Refuse("the configuration has more than one System or Home device");
    if (m_modules.size() > Format::MaxModules)
        Refuse("the configuration has " + std::to_string(m_modules.size()) +
               " devices; the remote takes at most " + std::to_string(Format::MaxModules));
}

// Pages are counted among the folder's page children, and widgets among the page's shown widgets.
// Items and Module use the same counts, so each index here equals the record's position in its
// slice.
void CDeviceBinaryCollector::IndexModule(const CFolder& folder, std::uint16_t module) {
    m_moduleIndex.emplace(&folder, module);
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder.GetHardkey(k);
        if (key && key->IsProgrammable())
            m_programmableKeys.insert(key);
    }
    std::size_t pages = 0;
    for (int p = 0; p < folder.GetNrOfFolders(); ++p) {
        auto* page = dynamic_cast<const CFolderPage*>(folder.GetFolder(p));
        if (!page)
            continue;
        // The check runs before the index is given, so refusal comes at page MaxPagesPerModule +
        // 1.
        if (pages == Format::MaxPagesPerModule)
            Refuse(Describe(folder) + " has more than " +
                   std::to_string(Format::MaxPagesPerModule) + " pages");
        m_pageIndex[page] = {module, static_cast<std::uint16_t>(pages++)};
        std::size_t widgets = 0;
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            const CWidget* widget = page->GetWidget(w);
            if (!widget || !IsShown(*widget))
                continue;
            if (widgets == Format::MaxWidgetsPerPage)
                Refuse(PageName(*page) + " has more than " +
                       std::to_string(Format::MaxWidgetsPerPage) +
                       " widgets; the remote shows at most that many on a page");
            const bool isButton = widget->GetWidgetType() == CWidget::TypeButton;
            // isButton lets a button link refuse a target that is a panel or status field.
            m_widgetIndex[widget] = {page, static_cast<std::uint8_t>(widgets++), isButton};
        }
    }
}

void CDeviceBinaryCollector::Module(const CFolder& folder) {
    Content::Module module;
    module.role = RoleOf(folder);
    auto* device = dynamic_cast<const CFolderDevice*>(&folder);
    module.hidden = device && device->IsHidden();
    const bool system = module.role == Content::Role::System;
    // The System module is always named "System". A folder that is neither a device nor a page
    // gets no name here.
    if (system) {
        module.name = String("System");
    } else if (device || dynamic_cast<const CFolderPage*>(&folder)) {
        // Hidden folders are named without the hidden marker.
        module.name =
            String(module.hidden ? folder.RemoveHiddenFolderName() : folder.GetFolderName());
    }
    // The description is built only when a check refuses.
    const auto owner = [&] { return Describe(folder); };
    module.x = Coordinate(folder.GetPosition().x, "x", owner);
    module.y = Coordinate(folder.GetPosition().y, "y", owner);
    module.width = Coordinate(folder.GetDimension().GetWidth(), "width", owner);
    module.height = Coordinate(folder.GetDimension().GetHeight(), "height", owner);
    // The System device runs nothing of its own and has no radio settings.
    if (!system) {
        RadioOf(ExtendedDataOf(folder), module.channel, module.extender);
        if (device) {
            module.function = device->GetFunctionID().GetFunctionId();
            module.list = List(device->GetActionSet(), owner);
        }
    }
    // Keys, then pages, are appended to the flat arrays, so each module's records are contiguous,
    // and the counts set here let a reader find them.
    Keys(folder, module);
    const std::size_t firstPage = m_content.pages.size();
    for (int p = 0; p < folder.GetNrOfFolders(); ++p) {
        if (auto* page = dynamic_cast<const CFolderPage*>(folder.GetFolder(p)))
            Page(*page);
    }
    // The number of pages this module appended.
    module.pages = static_cast<std::uint16_t>(m_content.pages.size() - firstPage);
    m_content.modules.push_back(module);
}

// Programmed keys only: a key the file leaves out is the remote's default key.
void CDeviceBinaryCollector::Keys(const CFolder& folder, Content::Module& module) {
    // When two keys share an id, only the first is kept.
    std::vector<std::int32_t> seen;
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder.GetHardkey(k);
        if (!key || !key->IsProgrammable())
            continue;
        // Keys the remote does not let program are not in its file.
        const std::int32_t id = key->GetHardkeyID();
        if (!CRemoteKeys::IsProgrammable(id) ||
            std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        Content::Key record;
        record.keyId = static_cast<std::uint8_t>(id);
        // Only firm keys show a label.
        if (IsFirmKey(id))
            record.label = String(key->GetHardkeyLabel());
        record.gid = key->GetGID();
        record.function = Function(key->GetFunctionID().GetFunctionId());
        // A key with a GID does what the remote gives that GID.
        if (record.gid == -1)
            record.list = List(key->GetActionSet(),
                               [&] { return Describe(folder) + ", key " + std::to_string(id); });
        // A record equal to a bare key with only its id set programs nothing, so it is dropped and
        // the remote uses its default key.
        if (record == Content::Key{record.keyId})
            continue;
        m_content.keys.push_back(record);
        ++module.keys;
    }
}

void CDeviceBinaryCollector::Page(const CFolderPage& page) {
    Content::Page record;
    // The name is stored without the hidden marker; the hidden flag carries that instead.
    record.name = String(page.IsHidden() ? page.RemoveHiddenFolderName() : page.GetFolderName());
    // Home pages are always shown.
    record.hidden = page.IsHidden() && page.GetFolderType() != CFolder::TypeHomePage;
    // Frames must run after Items, because Frames sizes its table by record.widgets.
    Items(page, record);
    Frames(page, record);
    m_content.pages.push_back(record);
}

void CDeviceBinaryCollector::Items(const CFolderPage& page, Content::Page& record) {
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        const CWidget* widget = page.GetWidget(w);
        if (!widget || !IsShown(*widget))
            continue;
        m_content.items.push_back(Item(*widget));
        ++record.widgets;
    }
}

void CDeviceBinaryCollector::Frames(const CFolderPage& page, Content::Page& record) {
    // One flag per shown widget position, so a widget joins at most the first frame that names it.
    std::vector<bool> grouped(record.widgets, false);
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page.GetWidgetFrame(f);
        if (!frame)
            continue;
        Content::Frame members;
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            // Widgets that are not shown, or that belong to another page, are not in this page's
            // index and are left out.
            const auto found = m_widgetIndex.find(frame->GetWidget(m));
            // Members shown on this page, each in one frame only.
            if (found == m_widgetIndex.end() || found->second.page != &page ||
                grouped[found->second.index])
                continue;
            grouped[found->second.index] = true;
            members.members.push_back(found->second.index);
        }
        // A frame with no members left is not stored.
        if (members.members.empty())
            continue;
        m_content.frames.push_back(std::move(members));
        ++record.frames;
    }
}

Content::Item CDeviceBinaryCollector::Item(const CWidget& widget) {
    Content::Item item;
    Common(widget, item);
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget)) {
        item.kind = Content::ItemKind::Button;
        const std::int32_t type = button->GetButtonType();
        // Example: a button of a type outside the special list is stored as UserButton.
        item.type =
            static_cast<std::uint8_t>(IsSystemButtonType(type) ? type : CWidgetButton::UserButton);
        for (int state = 0; state < 2; ++state) {
            item.colours[2 * state] = CGreyLevels::Level(button->GetColorText(state));
            item.colours[2 * state + 1] = CGreyLevels::Level(button->GetColor(state));
            item.bitmaps[state] = Bitmap(button->GetBitmap(state));
        }
        item.label = String(button->GetLabel());
        item.function = Function(button->GetFunctionID().GetFunctionId());
        // A button with a GID stores no actions; the GID decides what it does.
        if (item.gid == -1)
            item.list = List(button->GetActionSet(),
                             [&] { return "button \"" + button->GetLabel() + "\""; });
    } else if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget)) {
        item.kind = Content::ItemKind::Panel;
        // Navigation is the only panel type kept; any other type leaves the field at its default.
        if (panel->GetPanelType() == CWidgetPanel::Navigation)
            item.type = CWidgetPanel::Navigation;
        item.colours[0] = CGreyLevels::Level(panel->GetColorText());
        item.colours[1] = CGreyLevels::Level(panel->GetColor());
        item.bitmaps[0] = Bitmap(panel->GetBitmap());
        item.label = String(panel->GetLabel());
    } else if (auto* field = dynamic_cast<const CWidgetStatusField*>(&widget)) {
        item.kind = Content::ItemKind::StatusField;
        const std::int32_t kind = field->GetStatusFieldType();
        // Status field types outside this range leave the type at its default.
        if (kind >= CWidgetStatusField::CursorNavigationIcon &&
            kind <= CWidgetStatusField::ActionPlay)
            item.type = static_cast<std::uint8_t>(kind);
        item.colours[0] = CGreyLevels::Level(field->GetColorText(0));
        item.colours[1] = CGreyLevels::Level(field->GetColor(0));
        for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state)
            item.bitmaps[state] = Bitmap(field->GetBitmap(state));
    }
    // The transparent colour belongs to the pictures: without one it means nothing.
    const bool pictured = std::any_of(std::begin(item.bitmaps), std::end(item.bitmaps),
                                      [](std::uint16_t b) { return b != Content::NoBitmap; });
    const std::int32_t transparent = widget.GetTransparentColorIndex();
    // Example: transparent 20 with a picture is refused; transparent 5 with no picture is dropped.
    if (pictured && transparent != -1) {
        if (transparent < 0 || transparent >= Format::NrOfGreyLevels)
            Refuse("a widget's transparent colour " + std::to_string(transparent) +
                   " is no grey level (0 to 15)");
        item.transparent = static_cast<std::uint8_t>(transparent);
    }
    return item;
}

void CDeviceBinaryCollector::Common(const CWidget& widget, Content::Item& item) {
    const auto owner = [&] {
        const CFolderPage* page = widget.GetParentFolder();
        return page ? "a widget on " + PageName(*page) : std::string("a widget");
    };
    item.x = Coordinate(widget.GetPosition().x, "x", owner);
    item.y = Coordinate(widget.GetPosition().y, "y", owner);
    item.width = Coordinate(widget.GetDimension().GetWidth(), "width", owner);
    item.height = Coordinate(widget.GetDimension().GetHeight(), "height", owner);
    // A negative size means none chosen.
    item.font = widget.GetFontSize() < 0 ? -1 : Coordinate(widget.GetFontSize(), "font", owner);
    item.gid = widget.GetGID();
}

void CDeviceBinaryCollector::Settings(bool advancedMode) {
    Content::Settings& settings = m_content.settings;
    settings.readOnly = m_document.GetProtected();
    settings.modified = m_document.GetModified();
    settings.advancedMode = advancedMode;
    // The version string of the header is stored as the comments text, which the builder writes
    // back.
    settings.comments =
        String(m_document.GetSystemProperties().GetCCFSegHeader().GetVersionString());
}

// Each root is the index of the first module with that role. A role with no module leaves its root
// at its default.
void CDeviceBinaryCollector::Roots() {
    Content::Roots& roots = m_content.roots;
    const CProductRecord product = CProductRecord::ZT4700();
    roots.oem = String(product.oemText);
    roots.product = String(Format::ProductName);
    // The loop runs from the last module to the first, so the lowest index of each role is written
    // last. Example: with devices at 2, 3 and 4, roots.device ends at 2.
    for (std::size_t m = m_modules.size(); m-- > 0;) {
        const auto index = static_cast<std::uint16_t>(m);
        switch (m_content.modules[m].role) {
        case Content::Role::System:
            roots.system = index;
            break;
        case Content::Role::Home:
            roots.home = index;
            break;
        case Content::Role::Device:
            roots.device = index;
            break;
        case Content::Role::Template:
            roots.templates = index;
            break;
        }
    }
}

// Actions the remote cannot perform are skipped and are not counted. A list with nothing left
// gives NoList, so no empty list is stored. Refusal comes at action MaxActionsPerList + 1.
template <typename Owner>
std::uint32_t CDeviceBinaryCollector::List(const CActionSet& actions, const Owner& owner) {
    std::size_t count = 0;
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        Content::Action record;
        if (!action || !Action(*action, record))
            continue;
        if (count == Format::MaxActionsPerList)
            Refuse(owner() + " has more than " + std::to_string(Format::MaxActionsPerList) +
                   " actions");
        // The label is pooled here because Action is const and cannot add strings.
        if (record.kind == Content::ActionKind::IRBasic)
            record.label = String(dynamic_cast<const CActionIRCode*>(action)->GetLabel());
        m_content.actions.push_back(std::move(record));
        ++count;
    }
    if (count == 0)
        return Content::NoList;
    // The count is stored as one byte; the limit check above bounds it.
    m_content.lists.push_back(static_cast<std::uint8_t>(count));
    return static_cast<std::uint32_t>(m_content.lists.size() - 1);
}

// False for what the remote cannot perform: links whose target is not in the
// configuration, IR codes of the unused kind.
bool CDeviceBinaryCollector::Action(const CAction& action, Content::Action& record) const {
    using Kind = Content::ActionKind;
    // Each type is checked against its class. A mismatch, or a type not listed, gives false and
    // skips the action.
    switch (action.GetActionType()) {
    case CAction::TypeIRCode: {
        auto* code = dynamic_cast<const CActionIRCode*>(&action);
        if (!code)
            return false;
        switch (code->GetIRCodeType()) {
        case CActionIRCode::IRDatabase:
            record.kind = Kind::IRDatabase;
            return true;
        case CActionIRCode::IRBasic:
            record.kind = Kind::IRBasic;
            // A code of exactly MaxCodeLength bytes is accepted.
            if (code->GetCode().GetElements().size() > Format::MaxCodeLength)
                Refuse("an IR code of more than " + std::to_string(Format::MaxCodeLength) +
                       " bytes");
            record.code = code->GetCode().GetElements();
            return true;
        case CActionIRCode::IRSpecificDatabase:
            record.kind = Kind::IRSpecific;
            record.function = Function(code->GetFunctionID().GetFunctionId());
            RadioOf(code->GetExtendedData(), record.channel, record.extender);
            return true;
        default:
            return false;
        }
    }
    case CAction::TypeAlias: {
        auto* alias = dynamic_cast<const CActionAlias*>(&action);
        return alias && Link(*alias, record);
    }
    case CAction::TypeBeep: {
        auto* beep = dynamic_cast<const CActionBeep*>(&action);
        if (!beep)
            return false;
        record.kind = Kind::Beep;
        // Whole tenths of a second, as the configuration document keeps them.
        record.tenths = Whole<std::uint16_t>(beep->GetDuration(), "a beep duration (tenths)");
        record.frequency = Whole<std::uint16_t>(beep->GetFrequency(), "a beep frequency");
        record.volume = Whole<std::uint8_t>(beep->GetVolume(), "a beep volume");
        return true;
    }
    case CAction::TypeDelay: {
        auto* delay = dynamic_cast<const CActionDelay*>(&action);
        if (!delay)
            return false;
        record.kind = Kind::Delay;
        // Whole milliseconds, rounded as the configuration document rounds them: the small
        // bias keeps a delay read from milliseconds at its value.
        const double milliseconds = double(delay->GetDelay()) * 1000.0;
        // Example: a delay stored a hair under 7 ms, say 6.99999 ms, becomes 7.00099 and truncates
        // to 7 rather than 6.
        const auto whole = Whole<std::uint32_t>(milliseconds + (milliseconds < 0 ? -1e-3 : 1e-3),
                                                "a delay (milliseconds)");
        // A delay of exactly MaxDelay is accepted.
        if (whole > Format::MaxDelay)
            Refuse("a delay of " + std::to_string(whole) + " ms is longer than the remote's " +
                   std::to_string(Format::MaxDelay));
        record.milliseconds = static_cast<std::uint16_t>(whole);
        return true;
    }
    default:
        return false;
    }
}

// The linked device must be one of the collected modules. A page or button target must lie in that
// same module, or the link is dropped.
bool CDeviceBinaryCollector::Link(const CActionAlias& alias, Content::Action& record) const {
    using Kind = Content::ActionKind;
    const auto module = m_moduleIndex.find(alias.GetFolderDevice());
    if (module == m_moduleIndex.end())
        return false;
    record.module = module->second;
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasJump: {
        const auto page = m_pageIndex.find(alias.GetFolderPage());
        if (page == m_pageIndex.end() || page->second.module != record.module)
            return false;
        record.kind = Kind::Jump;
        record.page = page->second.page;
        return true;
    }
    case CActionAlias::AliasButton: {
        const auto widget = m_widgetIndex.find(alias.GetWidgetButton());
        if (widget == m_widgetIndex.end() || !widget->second.isButton)
            return false;
        const auto page = m_pageIndex.find(widget->second.page);
        if (page == m_pageIndex.end() || page->second.module != record.module)
            return false;
        record.kind = Kind::ButtonLink;
        record.page = page->second.page;
        record.widget = widget->second.index;
        return true;
    }
    case CActionAlias::AliasKey: {
        const CHardkey* key = alias.GetHardkey();
        // Only keys that IndexModule saw as programmable can be targets.
        if (!key || !m_programmableKeys.contains(key))
            return false;
        // The link names the key by its id on the linked device.
        const CFolder& target = *m_modules[record.module];
        bool found = false;
        // The key is matched by id on the linked device, so a key object from another folder is
        // accepted when the target device has a key with the same id.
        for (int k = 0; !found && k < target.GetNrOfHardkeys(); ++k)
            found =
                target.GetHardkey(k) && target.GetHardkey(k)->GetHardkeyID() == key->GetHardkeyID();
        if (!found || !CRemoteKeys::Exists(key->GetHardkeyID()))
            return false;
        record.kind = Kind::KeyLink;
        record.keyId = static_cast<std::uint8_t>(key->GetHardkeyID());
        return true;
    }
    case CActionAlias::AliasDevice:
        record.kind = Kind::DeviceLink;
        return true;
    default:
        return false;
    }
}

// The lookup comes first, so a repeated text costs nothing. Empty text is never added and always
// gives NoString. A text of exactly MaxStringLength bytes is accepted.
std::uint16_t CDeviceBinaryCollector::String(const std::string& text) {
    if (const auto found = m_stringIndex.find(text); found != m_stringIndex.end())
        return found->second;
    if (text.empty())
        return Content::NoString;
    if (text.size() > Format::MaxStringLength)
        Refuse("the text \"" + text.substr(0, 40) + "...\" is longer than " +
               std::to_string(Format::MaxStringLength) + " bytes");
    if (m_content.strings.size() == Format::MaxStrings)
        Refuse("the configuration has more than " + std::to_string(Format::MaxStrings) +
               " different texts");
    const auto index = static_cast<std::uint16_t>(m_content.strings.size());
    m_content.strings.push_back(text);
    m_stringIndex.emplace(text, index);
    return index;
}

// Results are cached by pool index, failures included. A missing picture, or one with a side over
// MaxBitmapSide, maps to NoBitmap once, and every widget using it is stored without a picture
// instead of being refused.
std::uint16_t CDeviceBinaryCollector::Bitmap(std::int32_t poolIndex) {
    if (poolIndex == -1)
        return Content::NoBitmap;
    if (const auto found = m_bitmapByPool.find(poolIndex); found != m_bitmapByPool.end())
        return found->second;
    const CCeBitmap* bitmap = m_document.GetBitmap(poolIndex);
    const QImage* image = bitmap ? bitmap->GetBitmap() : nullptr;
    std::uint16_t index = Content::NoBitmap;
    if (image && image->width() <= Format::MaxBitmapSide &&
        image->height() <= Format::MaxBitmapSide) {
        Content::Bitmap grey;
        grey.width = static_cast<std::uint16_t>(image->width());
        grey.height = static_cast<std::uint16_t>(image->height());
        grey.pixels = CGreyLevels::Pack(*image);
        // Pictures that are equal in 16 greys are stored once.
        std::string key(reinterpret_cast<const char*>(grey.pixels.data()), grey.pixels.size());
        key += std::to_string(grey.width) + "x" + std::to_string(grey.height);
        const auto same = m_bitmapByPixels.find(key);
        if (same != m_bitmapByPixels.end()) {
            index = same->second;
        } else {
            if (m_content.bitmaps.size() == Format::MaxBitmaps)
                Refuse("the configuration has more than " + std::to_string(Format::MaxBitmaps) +
                       " pictures");
            index = static_cast<std::uint16_t>(m_content.bitmaps.size());
            m_content.bitmaps.push_back(std::move(grey));
            m_bitmapByPixels.emplace(std::move(key), index);
        }
    }
    m_bitmapByPool.emplace(poolIndex, index);
    return index;
}

// Example: page "Main" of device "TV" is written as page "Main" of device "TV".
std::string CDeviceBinaryCollector::PageName(const CFolderPage& page) const {
    const CFolder* device = page.GetParentFolder();
    return "page \"" + page.GetFolderName() + "\"" +
           (device ? " of " + Describe(*device) : std::string());
}

std::string CDeviceBinaryCollector::Describe(const CFolder& folder) const {
    return "device \"" + folder.GetFolderName() + "\"";
}
