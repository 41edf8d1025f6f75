/*
 * Rebuilds a document's devices, pages, widgets, hardkeys and actions from decoded device-binary
 * content. It uses the layout's first-index tables (firstPage, firstItem, firstKey, firstFrame,
 * firstAction) to find each record's slice of the content's flat arrays. Build runs in a fixed
 * order: it pools the pictures, then builds every module with its pages, widgets and frames, and
 * only then adds the actions and programs the keys. Link actions name devices, pages, buttons and
 * keys by index, so m_devices and m_pages must be complete first. Document settings follow, and
 * the build's own picture references are given back last.
 */
#include "DeviceBinaryBuilder.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "FolderSet.h"
#include "GreyLevels.h"
#include "Hardkey.h"
#include "PageLimits.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <array>
#include <memory>

namespace {

using Content = CDeviceBinaryContent;

// The types of the System module's first three pages, in page order.
constexpr std::array<std::int32_t, 3> SystemPageTypes = {
    CFolder::TypeSystemPage2, CFolder::TypeSystemPage3, CFolder::TypeSystemPage};

// Templates and plain devices share the device folder type; BuildModule sets the template flag
// separately.
std::int32_t FolderType(Content::Role role) {
    switch (role) {
    case Content::Role::System:
        return CFolder::TypeSystemDevice;
    case Content::Role::Home:
        return CFolder::TypeHomeDevice;
    default:
        return CFolder::TypeDevice;
    }
}

// Example: the System module's page 0 gets TypeSystemPage2, page 2 gets TypeSystemPage, and page 3
// onwards gets TypePage. Every Home page is a home page, whatever its position.
std::int32_t PageType(Content::Role role, int position) {
    if (role == Content::Role::Home)
        return CFolder::TypeHomePage;
    if (role == Content::Role::System && position < static_cast<int>(SystemPageTypes.size()))
        return SystemPageTypes[static_cast<std::size_t>(position)];
    return CFolder::TypePage;
}

// NoTransparency becomes -1, the widget's value for no transparent colour; any other level is
// passed on unchanged.
std::int32_t Transparency(std::uint8_t level) {
    return level == Content::NoTransparency ? -1 : level;
}

// The caller picks the type code that matches the action class.
template <typename Action> std::unique_ptr<Action> Make(std::int32_t type) {
    auto action = std::make_unique<Action>();
    action->SetActionType(type);
    return action;
}

} // namespace

void CDeviceBinaryBuilder::Build() {
    PoolBitmaps();
    // Modules are built in content order, so m_devices[m] and m_pages[m] line up with the module
    // index m that link records use.
    for (std::size_t m = 0; m < m_content.modules.size(); ++m)
        BuildModule(m);
    // Actions come last: links need every target in place.
    for (std::size_t m = 0; m < m_content.modules.size(); ++m) {
        CFolderDevice& device = *m_devices[m];
        AddActions(m_content.modules[m].list, device);
        ProgramKeys(m, device);
    }
    // Button actions get a pass of their own after all modules exist, because a button's list may
    // link to a page or button of a later module. Widget w on the page is item w of the page's
    // slice, because BuildPage added the items in that order. Widgets that are not buttons are
    // skipped.
    for (std::size_t m = 0; m < m_content.modules.size(); ++m) {
        for (std::size_t p = 0; p < m_pages[m].size(); ++p) {
            const std::size_t page = m_layout.firstPage[m] + p;
            for (std::size_t w = 0; w < m_content.pages[page].widgets; ++w) {
                const Content::Item& item = m_content.items[m_layout.firstItem[page] + w];
                if (auto* button =
                        dynamic_cast<CWidgetButton*>(m_pages[m][p]->GetWidget(static_cast<int>(w))))
                    AddActions(item.list, *button);
            }
        }
    }
    const Content::Settings& settings = m_content.settings;
    m_document.SetProtected(settings.readOnly);
    // The modified flag is only ever raised here, never cleared.
    if (settings.modified)
        m_document.SetModified(true);
    CSysPropsQM140& properties = m_document.GetSystemProperties();
    // The header is copied, its version string is given the comments text, and the copy is set
    // back.
    CCFSegHeader header = properties.GetCCFSegHeader();
    header.GetVersionString(m_content.strings[settings.comments]);
    properties.SetCCFSegHeader(header);
    // PropagateChannelId is called again only when the channel it reports is not -1, so that the
    // channel reaches the devices just built.
    if (const int channel = m_document.PropagateChannelId(); channel != -1)
        m_document.PropagateChannelId(channel);
    // This must come last: by now each widget has raised the count of every picture it uses, so
    // only pictures no widget took leave the pool.
    ReleaseBitmaps();
}

// Each picture is pooled once for the build; every widget using it takes a reference of its
// own, and the build's references are given back at the end, so a picture no widget uses
// leaves the pool.
void CDeviceBinaryBuilder::PoolBitmaps() {
    // m_poolIndex[i] is the pool index of content picture i, or -1 when the unpacked pixels could
    // not be made into a picture. It has exactly one entry per picture, which PoolIndex relies on.
    m_poolIndex.reserve(m_content.bitmaps.size());
    for (const Content::Bitmap& bitmap : m_content.bitmaps) {
        CCeBitmap picture;
        const bool made =
            picture.SetBitmap(CGreyLevels::Unpack(bitmap.width, bitmap.height, bitmap.pixels));
        m_poolIndex.push_back(made ? m_document.SetBitmap(&picture) : -1);
    }
}

void CDeviceBinaryBuilder::ReleaseBitmaps() {
    // Gives back the one reference each picture got in PoolBitmaps; entries of -1 were never
    // pooled.
    for (int index : m_poolIndex) {
        if (index != -1)
            m_document.RemoveBitmap(index);
    }
}

// NoBitmap gives -1. Any other value indexes m_poolIndex directly, so it must be below the
// content's picture count.
int CDeviceBinaryBuilder::PoolIndex(std::uint16_t bitmap) const {
    return bitmap == Content::NoBitmap ? -1 : m_poolIndex[bitmap];
}

// Each call appends one device to m_devices and one page list to m_pages, so calls must follow
// module order. The document owns the device from AddFolder on.
void CDeviceBinaryBuilder::BuildModule(std::size_t index) {
    const Content::Module& module = m_content.modules[index];
    auto device = std::make_unique<CFolderDevice>();
    device->SetDocument(&m_document);
    // Standard keys go in first so that ProgramKeys can later find each programmed key by its id.
    CFolderSet::AddHardkeysVorn(device.get());
    device->SetFolderType(FolderType(module.role));
    device->SetDeviceTemplate(module.role == Content::Role::Template);
    const std::string& name = m_content.strings[module.name];
    device->SetFolderName(name);
    device->SetPosition(CPoint{module.x, module.y});
    device->SetDimension(module.width, module.height);
    device->SetHidden(module.hidden);
    CExtendedData data;
    data.SetChannelId(CChannelID(module.channel));
    data.SetExtenderId(CExtenderID(module.extender));
    device->SetExtendedData(data);
    device->SetFunctionID(CFunctionID(module.function));
    // The tree shows a hidden device with the hidden marker; the System device keeps its name.
    if (module.hidden && module.role != Content::Role::System)
        device->SetFolderName(device->SetHiddenFolderName());
    // Only the raw pointer is kept after this; the document holds the device.
    CFolderDevice* placed = device.release();
    m_document.AddFolder(placed, true);
    m_devices.push_back(placed);
    m_pages.emplace_back();
    // Page p of this module is content page firstPage[index] + p.
    for (int p = 0; p < module.pages; ++p)
        m_pages.back().push_back(BuildPage(m_layout.firstPage[index] + p, *placed, module.role, p));
}

// Each key record is matched to a standard key by id, and only the first slot with that id is
// programmed. A record whose id matches no slot changes nothing.
void CDeviceBinaryBuilder::ProgramKeys(std::size_t index, CFolderDevice& device) {
    const Content::Module& module = m_content.modules[index];
    for (std::size_t k = 0; k < module.keys; ++k) {
        const Content::Key& key = m_content.keys[m_layout.firstKey[index] + k];
        // The device has each of the remote's keys once; the file programs some of them.
        for (int slot = 0; slot < device.GetNrOfHardkeys(); ++slot) {
            CHardkey* standard = device.GetHardkey(slot);
            if (standard->GetHardkeyID() != key.keyId)
                continue;
            standard->SetHardkeyLabel(m_content.strings[key.label]);
            standard->SetGID(key.gid);
            standard->SetFunctionID(CFunctionID(key.function));
            AddActions(key.list, *standard);
            break;
        }
    }
}

// The page is added to its device before its widgets and frames are built.
CFolderPage* CDeviceBinaryBuilder::BuildPage(std::size_t index, CFolderDevice& device,
                                             Content::Role role, int position) {
    const Content::Page& record = m_content.pages[index];
    auto page = std::make_unique<CFolderPage>();
    page->SetDocument(&m_document);
    // Every page of the remote is its screen, with its widget limit.
    page->SetDimension(CPageLimits::Screen());
    page->SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
    page->SetFolderType(PageType(role, position));
    page->SetFolderName(m_content.strings[record.name]);
    // Home pages are never hidden.
    const bool hidden = record.hidden && role != Content::Role::Home;
    page->SetHidden(hidden);
    if (hidden)
        page->SetFolderName(page->SetHiddenFolderName());
    // The device holds the page from AddFolder on; the raw pointer goes into m_pages for link
    // lookups.
    CFolderPage* placed = page.release();
    device.AddFolder(placed, true);
    // Widgets are added in content order, which fixes the positions that frames and button links
    // use.
    for (std::size_t w = 0; w < record.widgets; ++w)
        placed->AddWidget(BuildWidget(m_content.items[m_layout.firstItem[index] + w]));
    // Frames come after the widgets because they name their members by page position.
    BuildFrames(index, *placed);
    return placed;
}

// Button colours are read in pairs of text colour then background, one pair per state. For state
// 1, colours[2] is the text colour and colours[3] the background.
CWidget* CDeviceBinaryBuilder::BuildWidget(const Content::Item& item) const {
    std::unique_ptr<CWidget> widget;
    switch (item.kind) {
    case Content::ItemKind::Button: {
        auto button = std::make_unique<CWidgetButton>();
        button->SetButtonType(item.type);
        for (int state = 0; state < 2; ++state) {
            button->SetColorText(state, CGreyLevels::Colour(item.colours[2 * state]));
            button->SetColor(state, CGreyLevels::Colour(item.colours[2 * state + 1]));
        }
        button->SetLabel(m_content.strings[item.label]);
        button->SetFunctionID(CFunctionID(item.function));
        widget = std::move(button);
        widget->SetWidgetType(CWidget::TypeButton);
        break;
    }
    case Content::ItemKind::Panel: {
        auto panel = std::make_unique<CWidgetPanel>();
        // NoKind leaves the panel's own default type in place; the same holds for status fields
        // below.
        if (item.type != Content::NoKind)
            panel->SetPanelType(item.type);
        panel->SetColorText(CGreyLevels::Colour(item.colours[0]));
        panel->SetColor(CGreyLevels::Colour(item.colours[1]));
        panel->SetLabel(m_content.strings[item.label]);
        widget = std::move(panel);
        widget->SetWidgetType(CWidget::TypePanel);
        break;
    }
    case Content::ItemKind::StatusField: {
        auto field = std::make_unique<CWidgetStatusField>();
        if (item.type != Content::NoKind)
            field->SetStatusFieldType(item.type);
        field->SetColorText(0, CGreyLevels::Colour(item.colours[0]));
        field->SetColor(0, CGreyLevels::Colour(item.colours[1]));
        widget = std::move(field);
        widget->SetWidgetType(CWidget::TypeStatusField);
        break;
    }
    }
    // With its document from the start, a widget gives its pictures back to the pool however
    // it ends.
    widget->SetDocument(&m_document);
    ApplyBitmaps(item, *widget);
    // After the pictures, which set the size to their own.
    widget->SetPosition(item.x, item.y);
    widget->SetDimension(item.width, item.height);
    // A negative font size means none was chosen, and the widget keeps its default.
    if (item.font >= 0)
        widget->SetFontSize(item.font);
    widget->SetGID(item.gid);
    // The caller's AddWidget takes the widget from here.
    return widget.release();
}

// Each state that has a picture raises that picture's count and sets the picture with its size. A
// button using one picture for both states therefore holds two references.
void CDeviceBinaryBuilder::ApplyBitmaps(const Content::Item& item, CWidget& widget) const {
    // Buttons have a normal and a pressed picture, panels one, status fields one per state.
    const int states = item.kind == Content::ItemKind::Button  ? 2
                       : item.kind == Content::ItemKind::Panel ? 1
                                                               : Content::NrOfStatusStates;
    bool any = false;
    for (int state = 0; state < states; ++state) {
        // PoolIndex gives -1 for no picture. A state whose picture the document returns as null is
        // skipped.
        const int index = PoolIndex(item.bitmaps[state]);
        CCeBitmap* bitmap = m_document.GetBitmap(index);
        if (!bitmap)
            continue;
        bitmap->IncreaseRef();
        // A panel has a single picture slot, so the state number is not passed to it.
        if (auto* panel = dynamic_cast<CWidgetPanel*>(&widget))
            panel->SetBitmap(index, bitmap->GetDimension());
        else
            widget.SetBitmap(state, index, bitmap->GetDimension());
        any = true;
    }
    // The transparent index is set even when there is no picture, but the transparency flag is set
    // only when there is one. Example: with transparent 3 and a picture, the index is 3 and the
    // flag 1; without a picture, the index is 3 and the flag is left as it was.
    widget.SetTransparentColorIndex(Transparency(item.transparent));
    if (any)
        widget.SetTransparency(item.transparent != Content::NoTransparency ? 1 : 0);
}

// Members are page positions of widgets. Each member is marked as grouped, and the frame's
// coordinates are recomputed only once all its members are in.
void CDeviceBinaryBuilder::BuildFrames(std::size_t pageIndex, CFolderPage& page) const {
    const Content::Page& record = m_content.pages[pageIndex];
    for (std::size_t f = 0; f < record.frames; ++f) {
        const Content::Frame& members = m_content.frames[m_layout.firstFrame[pageIndex] + f];
        auto frame = std::make_unique<CWidgetFrame>();
        frame->SetDocument(&m_document);
        frame->SetWidgetType(CWidget::TypeFrame);
        for (std::uint8_t member : members.members) {
            CWidget* widget = page.GetWidget(member);
            frame->AddWidget(widget);
            widget->SetGrouped(CWidget::GroupMember);
        }
        frame->RecalculateFrameCoord();
        page.AddWidgetFrame(frame.release());
    }
}

// NoList means no actions. Otherwise the list has lists[list] records, starting at
// firstAction[list]. A link action's link count is raised once its owner holds it.
template <typename Owner>
void CDeviceBinaryBuilder::AddActions(std::uint32_t list, Owner& owner) const {
    if (list == Content::NoList)
        return;
    const std::size_t first = m_layout.firstAction[list];
    for (std::size_t a = 0; a < m_content.lists[list]; ++a) {
        CAction* action = BuildAction(m_content.actions[first + a]);
        owner.AddAction(action);
        if (auto* alias = dynamic_cast<CActionAlias*>(action))
            alias->IncreaseLinks();
    }
}

// IR codes, beeps and delays are built here; every other kind goes to BuildLink as a link.
CAction* CDeviceBinaryBuilder::BuildAction(const Content::Action& record) const {
    using Kind = Content::ActionKind;
    switch (record.kind) {
    case Kind::IRDatabase:
    case Kind::IRBasic:
    case Kind::IRSpecific: {
        auto code = Make<CActionIRCode>(CAction::TypeIRCode);
        if (record.kind == Kind::IRDatabase) {
            code->SetIRCodeType(CActionIRCode::IRDatabase);
        } else if (record.kind == Kind::IRBasic) {
            code->SetIRCodeType(CActionIRCode::IRBasic);
            CCode bytes;
            for (std::uint8_t element : record.code)
                bytes.AddCodeElement(element);
            code->SetCode(bytes);
            code->SetLabel(m_content.strings[record.label]);
        } else {
            code->SetIRCodeType(CActionIRCode::IRSpecificDatabase);
            code->SetFunctionID(CFunctionID(record.function));
            CExtendedData data;
            data.SetChannelId(CChannelID(record.channel));
            data.SetExtenderId(CExtenderID(record.extender));
            code->SetExtendedData(data);
        }
        return code.release();
    }
    case Kind::Beep: {
        auto beep = Make<CActionBeep>(CAction::TypeBeep);
        beep->SetDuration(static_cast<std::int32_t>(record.tenths));
        beep->SetFrequency(record.frequency);
        beep->SetVolume(static_cast<float>(record.volume));
        return beep.release();
    }
    case Kind::Delay: {
        auto delay = Make<CActionDelay>(CAction::TypeDelay);
        // The file keeps milliseconds and the action keeps seconds, so 1500 ms becomes 1.5.
        delay->SetDelay(static_cast<float>(record.milliseconds * 0.001));
        return delay.release();
    }
    default:
        return BuildLink(record);
    }
}

// record.module and record.page index m_devices and m_pages. DeviceLink and any kind not listed
// below name only the device.
CAction* CDeviceBinaryBuilder::BuildLink(const Content::Action& record) const {
    using Kind = Content::ActionKind;
    auto alias = Make<CActionAlias>(CAction::TypeAlias);
    CFolderDevice* device = m_devices[record.module];
    alias->SetFolderDevice(device);
    switch (record.kind) {
    case Kind::Jump:
        alias->SetAliasType(CActionAlias::AliasJump);
        alias->SetFolderPage(m_pages[record.module][record.page]);
        break;
    case Kind::ButtonLink: {
        alias->SetAliasType(CActionAlias::AliasButton);
        CFolderPage* page = m_pages[record.module][record.page];
        alias->SetFolderPage(page);
        // If the widget at that position is not a button, the cast gives null.
        alias->SetWidgetButton(dynamic_cast<CWidgetButton*>(page->GetWidget(record.widget)));
        break;
    }
    case Kind::KeyLink:
        alias->SetAliasType(CActionAlias::AliasKey);
        // The loaded id is kept even when no hardkey of the device has it; in that case no hardkey
        // is set.
        alias->SetLoadKeyId(record.keyId);
        for (int k = 0; k < device->GetNrOfHardkeys(); ++k) {
            if (device->GetHardkey(k)->GetHardkeyID() == record.keyId) {
                alias->SetHardkey(device->GetHardkey(k));
                break;
            }
        }
        break;
    default:
        alias->SetAliasType(CActionAlias::AliasDevice);
        break;
    }
    return alias.release();
}
