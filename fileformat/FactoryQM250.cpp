/*
 * Writes a document in a tagged text format. Each entry is appended to one of several section
 * strings in m_sections, and entries are linked by numeric ids taken from per-kind counters.
 * WriteModules walks the top-level folders. For each folder it writes the programmable keys, then
 * the pages with their items, then the extended data and the name, and finally a MODULE entry that
 * refers to all of them. Strings, action lists, actions and bitmaps are written at the moment
 * something refers to them, so their ids follow the order of this walk. Aliases find their targets
 * only through the ids already in m_moduleIds, m_pageIds and m_itemAndKeyIds. Bitmaps are saved as
 * files and shared by index and transparent colour.
 */
#include "FactoryQM250.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderHome.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "StringEscape.h"
#include "TextFormat.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <cmath>

namespace {

std::string Position(const CPoint& point) {
    // Writes both values in decimal; for example, (12, 34) gives "12 34\n".
    return CTextFormat::Printf("%d %d\n", point.x, point.y);
}

std::string Dimension(const CDimension& dimension) {
    return CTextFormat::Printf("%d %d\n", dimension.GetWidth(), dimension.GetHeight());
}

std::string Colour(ColorRef color) {
    // Writes the three components in decimal, one space apart.
    return CTextFormat::Printf("%d %d %d\n", RedOf(color), GreenOf(color), BlueOf(color));
}

std::string Font(std::int32_t size) {
    // A size of 0 is written as no font.
    return size == 0 ? std::string("NONE 0\n") : CTextFormat::Printf("STANDARD %d\n", size);
}

std::string GidLine(std::int32_t gid) {
    // Converts through unsigned before printing in hex, so 255 gives ff and -2 gives fffffffe.
    return CTextFormat::Printf("<GID>%x</GID>\n", static_cast<unsigned>(gid));
}

std::string FunctionLine(std::int32_t function) {
    return CTextFormat::Printf("<UDP_FunctionID>%x</UDP_FunctionID>\n",
                               static_cast<unsigned>(function));
}

std::string Hidden(bool hidden) {
    return hidden ? "<Hidden>true</Hidden>\n" : "<Hidden>false</Hidden>\n";
}

std::string Ref(const char* tag, std::int32_t id) {
    // A reference to another entry by id; for example, Ref("Label", 7) gives <Label id="7"/>.
    return CTextFormat::Printf("<%s id=\"%d\"/>\n", tag, id);
}

const char* StatusKind(std::int32_t type) {
    switch (type) {
    case CWidgetStatusField::CursorNavigationIcon:
        return "<CURSORNAVIGATIONICON/>";
    case CWidgetStatusField::Time:
        return "<TIMESTATUS/>";
    case CWidgetStatusField::Date:
        return "<DATESTATUS/>";
    case CWidgetStatusField::PageNumber:
        return "<PAGENUMBERSTATUS/>";
    case CWidgetStatusField::ModuleName:
        return "<MODULENAMESTATUS/>";
    case CWidgetStatusField::BatteryLevel:
        return "<BATTERYLEVELSTATUS/>";
    case CWidgetStatusField::ActionPlay:
        return "<ACTIONPLAYSTATUS/>";
    default:
        // Any other type yields no kind element at all.
        return "";
    }
}

// The name by which a file marks a system button; empty for other buttons. Without it a
// system button would come back from its file as an ordinary one.
const char* SystemObjectName(std::int32_t buttonType) {
    switch (buttonType) {
    case CWidgetButton::DeviceLeft:
        return "DeviceLeft";
    case CWidgetButton::DeviceRight:
        return "DeviceRight";
    case CWidgetButton::Settings:
        return "Settings";
    case CWidgetButton::FirmKey1:
        return "FirmKey1";
    case CWidgetButton::FirmKey2:
        return "FirmKey2";
    case CWidgetButton::Tools:
        return "Tools";
    case CWidgetButton::NavigationToggle:
        return "NavigationToggle";
    default:
        return "";
    }
}

std::string SystemObject(const char* name) {
    // An empty name writes nothing, so ordinary buttons carry no SystemObject element.
    return *name ? CTextFormat::Printf("<SystemObject>%s</SystemObject>\n", name) : std::string();
}

bool IsFirmKey(const CHardkey* key) {
    const std::int32_t id = key->GetHardkeyID();
    // Hardkey ids 4 through 7 are written as firm keys, which can have a label; all other keys are
    // written as plain hard keys.
    return id >= 4 && id <= 7;
}

CExtendedData ExtendedDataOf(const CFolder* folder) {
    if (auto* device = dynamic_cast<const CFolderDevice*>(folder))
        return device->GetExtendedData();
    if (auto* home = dynamic_cast<const CFolderHome*>(folder))
        return home->GetExtendedData();
    // Folders that are neither devices nor home get default extended data.
    return {};
}

} // namespace

std::int32_t CFactoryQM250::Find(const std::unordered_map<const void*, std::int32_t>& ids,
                                 const void* object) {
    // Returns 0 for an object that has no id, so callers treat 0 as not found.
    auto found = ids.find(object);
    return found == ids.end() ? 0 : found->second;
}

void CFactoryQM250::WriteModules() {
    if (!m_pDocument)
        return;
    // A null folder is skipped but still holds its position, so module ids can have gaps.
    for (int position = 0; position < m_pDocument->GetNrOfFolders(); ++position) {
        if (m_pDocument->GetFolder(position))
            WriteModule(position);
    }
}

void CFactoryQM250::WriteModule(int position) {
    const CFolder* folder = m_pDocument->GetFolder(position);
    // Module ids are one-based positions: the folder at position 0 becomes module 1.
    const std::int32_t moduleId = position + 1;
    const std::int32_t type = folder->GetFolderType();
    auto* device = dynamic_cast<const CFolderDevice*>(folder);

    // Keys, then pages, then the extended data and then the name are written before the MODULE
    // text, so the ids they take come in that order.
    const std::string keyRefs = WriteKeys(folder);
    std::int32_t firstPage = 0;
    for (int j = 0; j < folder->GetNrOfFolders(); ++j) {
        auto* page = dynamic_cast<const CFolderPage*>(folder->GetFolder(j));
        if (!page)
            continue;
        // Only a page at child index 0 sets the first page; if that child is not a page, firstPage
        // stays 0 and no FirstPage reference is written.
        if (j == 0)
            firstPage = m_nPageCounter;
        // hasNext is true whenever another child follows this one.
        WritePage(page, j + 1 < folder->GetNrOfFolders());
    }
    std::int32_t extData = 0;
    // The system device writes no extended data, and further down it also gets no ModuleExtData or
    // ActionList reference.
    if (type != CFolder::TypeSystemDevice)
        extData = WriteModuleExtData(ExtendedDataOf(folder));
    const std::int32_t nameId = WriteString(FolderName(folder));

    std::string module = CTextFormat::Printf("<MODULE id=\"%d\">\n", moduleId);
    module += "<Position>\n" + Position(folder->GetPosition()) + "</Position>\n";
    module += "<Dimension>\n" + Dimension(folder->GetDimension()) + "</Dimension>\n";
    // Only a CFolderDevice can be marked hidden; every other folder is written as shown.
    module += Hidden(device && device->IsHidden());
    module += Ref("Name", nameId);
    if (type == CFolder::TypeSystemDevice)
        m_nSystemModuleId = moduleId;
    if (type == CFolder::TypeHomeDevice)
        m_nHomeId = moduleId;
    if (firstPage)
        module += Ref("FirstPage", firstPage);

    if (type != CFolder::TypeSystemDevice && type != CFolder::TypeHomeDevice) {
        const bool isTemplate = device && device->IsDeviceTemplate();
        // The reference selects which flag to test, so the first template and the first ordinary
        // device each record their module id exactly once.
        bool& found = isTemplate ? m_bTemplateFound : m_bDeviceFound;
        if (!found) {
            found = true;
            (isTemplate ? m_nTemplateModuleId : m_nDeviceId) = moduleId;
        }
        // A template chains to the next template, and an ordinary device chains to the next folder
        // that is not a template; a result of 0 writes no Next.
        if (const std::int32_t next = NextModuleId(position, isTemplate))
            module += Ref("Next", next);
    }
    if (type != CFolder::TypeSystemDevice) {
        module += Ref("ModuleExtData", extData);
        static const CActionSet none;
        // A folder that is not a CFolderDevice still gets an action list, written empty from the
        // static set.
        const std::int32_t list = WriteActionList(device ? device->GetActionSet() : none);
        module += Ref("ActionList", list);
        // The function id is written for any value except -1, whereas keys and buttons write it
        // only when it is 0 or more.
        if (device && device->GetFunctionID().GetFunctionId() != -1)
            module += FunctionLine(device->GetFunctionID().GetFunctionId());
    }
    // The KEY references go last, after all other module content.
    module += keyRefs + "</MODULE>\n";
    m_sections[SectionModules] += module;
}

// The module id of the next top-level folder after position that is (or, for ordinary
// devices, is not) a device template; 0 when there is none.
std::int32_t CFactoryQM250::NextModuleId(int position, bool templates) const {
    // For example, from position 2 with a template at 3 and an ordinary device at 4, templates
    // true returns 4 and false returns 5.
    for (int next = position + 1; next < m_pDocument->GetNrOfFolders(); ++next) {
        const CFolder* folder = m_pDocument->GetFolder(next);
        if (!folder)
            continue;
        auto* device = dynamic_cast<const CFolderDevice*>(folder);
        if ((device && device->IsDeviceTemplate()) == templates)
            return next + 1;
    }
    return 0;
}

std::string CFactoryQM250::WriteKeys(const CFolder* folder) {
    std::string keyRefs;
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder->GetHardkey(k);
        // Keys that are not programmable get no KEY entry and no reference.
        if (key && key->IsProgrammable())
            WriteKey(key, keyRefs);
    }
    return keyRefs;
}

void CFactoryQM250::WriteKey(const CHardkey* key, std::string& keyRefs) {
    // Keys take their ids from the same counter as items, so a key and an item never share an id.
    const std::int32_t keyId = m_nItemCounter;
    const bool firm = IsFirmKey(key);
    std::int32_t labelId = 0;
    // Only firm keys write a label string, and they write it even when the label is empty; the
    // Label reference below is then left out.
    if (firm)
        labelId = WriteString(key->GetHardkeyLabel());
    const std::int32_t list = WriteActionList(key->GetActionSet());
    const std::string reference =
        key->GetGID() == -1 ? Ref("KeyActionList", list) : GidLine(key->GetGID());

    std::string text = CTextFormat::Printf("<KEY id=\"%d\">\n", keyId);
    if (firm) {
        text += "<FIRMKEY>";
        if (!key->GetHardkeyLabel().empty())
            text += Ref("Label", labelId);
        text += reference + "</FIRMKEY>";
    } else {
        text += "<HARDKEY>" + reference + "</HARDKEY>";
    }
    text += CTextFormat::Printf("<KeyID>%d</KeyID>\n", key->GetHardkeyID());
    if (key->GetFunctionID().GetFunctionId() >= 0)
        text += FunctionLine(key->GetFunctionID().GetFunctionId());
    text += "</KEY>\n";
    m_sections[SectionKeys] += text;
    keyRefs += Ref("Key", keyId);
    ++m_nStringCounter;
    ++m_nItemCounter;
}

void CFactoryQM250::WritePage(const CFolderPage* page, bool hasNext) {
    // The page id is read now, and the page counter advances only after the PAGE text has been
    // added.
    const std::int32_t pageId = m_nPageCounter;
    const std::string itemRefs = WriteItems(page);
    // The items are written first, so the page's name string takes an id after every string its
    // items wrote.
    const std::int32_t nameId = WriteString(FolderName(page));
    std::string text = CTextFormat::Printf("<PAGE id=\"%d\">\n", pageId);
    text += Ref("Name", nameId);
    // Home pages are always written as shown.
    text += Hidden(page->IsHidden() && page->GetFolderType() != CFolder::TypeHomePage);
    text += itemRefs;
    if (hasNext)
        text += Ref("Next", pageId + 1);
    text += "</PAGE>\n";
    m_sections[SectionPages] += text;
    ++m_nPageCounter;
}

std::string CFactoryQM250::WriteItems(const CFolderPage* page) {
    std::string refs;
    std::unordered_map<const CWidget*, std::int32_t> itemIds;
    for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
        const CWidget* widget = page->GetWidget(w);
        if (!widget)
            continue;
        std::string body;
        // A widget counts only when its class and its type tag agree; any other widget is skipped
        // without taking an id.
        if (auto* button = dynamic_cast<const CWidgetButton*>(widget);
            button && widget->GetWidgetType() == CWidget::TypeButton)
            body = ButtonBody(button);
        else if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget);
                 panel && widget->GetWidgetType() == CWidget::TypePanel)
            body = PanelBody(panel);
        else if (auto* field = dynamic_cast<const CWidgetStatusField*>(widget);
                 field && widget->GetWidgetType() == CWidget::TypeStatusField)
            body = StatusFieldBody(field);
        else
            continue;
        const std::int32_t itemId = m_nItemCounter;
        m_sections[SectionItems] += CTextFormat::Printf("<ITEM id=\"%d\">\n", itemId) + body +
                                    "<TextAlignment>CENTER CENTER</TextAlignment></ITEM>";
        refs += Ref("Item", itemId);
        // Recorded so that the frames on this page can refer to their member widgets.
        itemIds[widget] = itemId;
        ++m_nItemCounter;
    }
    // Frames come after all widgets so that their members' ids are known; a member that wrote no
    // item is left out of the frame.
    for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page->GetWidgetFrame(f);
        const std::int32_t itemId = m_nItemCounter;
        std::string text = CTextFormat::Printf("<ITEM id=\"%d\">\n", itemId) + "<FRAME>";
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            auto found = itemIds.find(frame->GetWidget(m));
            if (found != itemIds.end())
                text += Ref("Item", found->second);
        }
        m_sections[SectionItems] += text + "</FRAME></ITEM>";
        refs += Ref("Item", itemId);
        ++m_nItemCounter;
    }
    return refs;
}

std::string CFactoryQM250::CommonGeometry(const CWidget* widget) const {
    return "<Position>" + Position(widget->GetPosition()) + "</Position>" + "<Dimension>" +
           Dimension(widget->GetDimension()) + "</Dimension>";
}

std::string CFactoryQM250::ButtonBody(const CWidgetButton* button) {
    std::string text = "<BUTTON>" + CommonGeometry(button);
    // Index 0 holds the normal colours and index 1 the pressed ones.
    text += "<TextColor>" + Colour(button->GetColorText(0)) + "</TextColor>";
    text += "<BGColor>" + Colour(button->GetColor(0)) + "</BGColor>";
    text += "<TextColorPressed>" + Colour(button->GetColorText(1)) + "</TextColorPressed>";
    text += "<BGColorPressed>" + Colour(button->GetColor(1)) + "</BGColorPressed>";
    text += "<Font>" + Font(button->GetFontSize()) + "</Font>";
    // The normal and pressed bitmaps share the button's transparent colour index.
    const std::int32_t transparent = button->GetTransparentColorIndex();
    if (button->GetBitmap(0) != -1)
        text += Ref("BitmapNormal", RequestBitmap(button->GetBitmap(0), transparent));
    if (button->GetBitmap(1) != -1)
        text += Ref("BitmapPressed", RequestBitmap(button->GetBitmap(1), transparent));
    // The label string is written even when empty, which uses up a string id, but it is referred
    // to only when not empty.
    const std::int32_t labelId = WriteString(button->GetLabel());
    if (!button->GetLabel().empty())
        text += Ref("Label", labelId);
    if (button->GetFunctionID().GetFunctionId() >= 0)
        text += FunctionLine(button->GetFunctionID().GetFunctionId());
    // A button without a GID gets its own action list; a button with a GID refers to the GID and
    // writes no list, so it takes no action ids.
    if (button->GetGID() == -1)
        text += Ref("ActionList", WriteActionList(button->GetActionSet()));
    else
        text += GidLine(button->GetGID());
    text += SystemObject(SystemObjectName(button->GetButtonType()));
    return text + "</BUTTON>";
}

std::string CFactoryQM250::PanelBody(const CWidgetPanel* panel) {
    std::string text = "<PANEL>" + CommonGeometry(panel);
    text += "<TextColor>" + Colour(panel->GetColorText()) + "</TextColor>";
    text += "<BGColor>" + Colour(panel->GetColor()) + "</BGColor>";
    text += "<Font>" + Font(panel->GetFontSize()) + "</Font>";
    if (panel->GetBitmap() != -1)
        text += Ref("Bitmap", RequestBitmap(panel->GetBitmap(), panel->GetTransparentColorIndex()));
    const std::int32_t labelId = WriteString(panel->GetLabel());
    if (!panel->GetLabel().empty())
        text += Ref("Label", labelId);
    if (panel->GetGID() != -1)
        text += GidLine(panel->GetGID());
    // Only navigation panels are marked as a system object.
    if (panel->GetPanelType() == CWidgetPanel::Navigation)
        text += SystemObject("Navigation");
    return text + "</PANEL>";
}

std::string CFactoryQM250::StatusFieldBody(const CWidgetStatusField* field) {
    std::string text = "<STATUSFIELD>";
    // The kind element comes before the geometry here, unlike in buttons and panels.
    text += StatusKind(field->GetStatusFieldType());
    text += CommonGeometry(field);
    text += "<TextColor>" + Colour(field->GetColorText(0)) + "</TextColor>";
    text += "<BGColor>" + Colour(field->GetColor(0)) + "</BGColor>";
    text += "<Font>" + Font(field->GetFontSize()) + "</Font>";
    // Writes one Bitmap reference for each state that has a bitmap, in state order, skipping
    // states without one.
    for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
        if (field->GetBitmap(state) != -1)
            text += Ref("Bitmap",
                        RequestBitmap(field->GetBitmap(state), field->GetTransparentColorIndex()));
    }
    if (field->GetGID() != -1)
        text += GidLine(field->GetGID());
    return text + "</STATUSFIELD>";
}

std::int32_t CFactoryQM250::WriteActionList(const CActionSet& actions) {
    // Each list takes an id, even one that ends up with no actions.
    const std::int32_t listId = m_nActionListCounter;
    std::string text = CTextFormat::Printf("<ACTIONLIST id=\"%d\">\n", listId);
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        if (!action)
            continue;
        WriteAction(action);
        // Read straight after WriteAction, which has just advanced the counter, so the id of the
        // action just written is m_nActionCounter - 1.
        if (m_bActionWritten)
            text += Ref("Action", m_nActionCounter - 1);
    }
    m_sections[SectionActionLists] += text + "</ACTIONLIST>\n";
    ++m_nActionListCounter;
    return listId;
}

void CFactoryQM250::WriteAction(const CAction* action) {
    // An IR code bound to a device context first writes that context.
    std::int32_t extData = 0;
    auto* code = dynamic_cast<const CActionIRCode*>(action);
    // The class and the type tag must both agree before the code counts as a specific database
    // code.
    const bool specific = code && action->GetActionType() == CAction::TypeIRCode &&
                          code->GetIRCodeType() == CActionIRCode::IRSpecificDatabase;
    if (specific)
        extData = WriteModuleExtData(code->GetExtendedData());
    std::string body;
    if (specific) {
        body = "<IRCODE>\n<SPECIFICDBCODE>\n";
        if (code->GetFunctionID().GetFunctionId() >= 0)
            body += FunctionLine(code->GetFunctionID().GetFunctionId());
        body += Ref("ModuleExtData", extData) +
                "<Duration>\n<WhilePressed/></Duration>\n</SPECIFICDBCODE>\n</IRCODE>\n";
    } else {
        body = ActionBody(action);
    }
    // An empty body writes no ACTION, and the flag tells WriteActionList to leave out the
    // reference.
    m_bActionWritten = !body.empty();
    if (m_bActionWritten)
        m_sections[SectionActions] +=
            CTextFormat::Printf("<ACTION id=\"%d\">\n", m_nActionCounter) + body + "</ACTION>\n";
    // The counter advances even when no action is written, so action ids can have gaps.
    ++m_nActionCounter;
}

// The content of an ACTION, or empty when the action is not written.
std::string CFactoryQM250::ActionBody(const CAction* action) {
    switch (action->GetActionType()) {
    case CAction::TypeIRCode: {
        auto* code = dynamic_cast<const CActionIRCode*>(action);
        if (!code)
            return {};
        if (code->GetIRCodeType() == CActionIRCode::IRDatabase)
            return "<IRCODE>\n<DBCODE>\n<Duration>\n<WhilePressed/></Duration>\n</DBCODE>\n"
                   "</IRCODE>\n";
        // IR codes of any other kind write nothing.
        if (code->GetIRCodeType() != CActionIRCode::IRBasic)
            return {};
        std::string text = "<IRCODE>\n<BASICIRCODE>\n<Duration>\n<WhilePressed/></Duration>\n";
        // Writes the element count in decimal, then each element in hex; elements 1, 32 and 255
        // give "<Code>3 1 20 ff</Code>".
        text += CTextFormat::Printf("<Code>%d", code->GetCode().GetNrOfCodeElements());
        for (std::uint8_t element : code->GetCode().GetElements())
            text += CTextFormat::Printf(" %x", element);
        text += "</Code>";
        // As with buttons, the label string is always written but referred to only when not empty.
        const std::int32_t labelId = WriteString(code->GetLabel());
        if (!code->GetLabel().empty())
            text += Ref("Label", labelId);
        return text + "</BASICIRCODE>\n</IRCODE>\n";
    }
    case CAction::TypeAlias:
        return AliasBody(action);
    case CAction::TypeBeep: {
        auto* beep = dynamic_cast<const CActionBeep*>(action);
        if (!beep)
            return {};
        // The duration is kept in tenths of a second.
        return "<Beep>\n" +
               CTextFormat::Printf("%d %d %d\n", static_cast<int>(beep->GetDuration()) * 100,
                                   beep->GetFrequency(), static_cast<int>(beep->GetVolume())) +
               "</Beep>\n";
    }
    case CAction::TypeDelay: {
        auto* delay = dynamic_cast<const CActionDelay*>(action);
        if (!delay)
            return {};
        // Truncated to whole milliseconds; the small bias keeps a delay read back from a file
        // (milliseconds times 0.001, not exact in binary) at the value it was read from.
        const double milliseconds = double(delay->GetDelay()) * 1000.0;
        // For example, 6.9999999 milliseconds becomes 7.0009999 with the bias and is truncated to
        // 7; negative values are biased away from zero.
        return CTextFormat::Printf(
            "<Delay>%d</Delay>\n",
            static_cast<int>(std::trunc(milliseconds + (milliseconds < 0 ? -1e-3 : 1e-3))));
    }
    default:
        return {};
    }
}

std::string CFactoryQM250::AliasBody(const CAction* action) const {
    auto* alias = dynamic_cast<const CActionAlias*>(action);
    if (!alias)
        return {};
    // A result of 0 means the target module has no recorded id, and the alias is then written as
    // nothing.
    const std::int32_t module = Find(m_moduleIds, alias->GetFolderDevice());
    if (!module)
        return {};
    switch (alias->GetAliasType()) {
    case CActionAlias::AliasJump: {
        const std::int32_t page = Find(m_pageIds, alias->GetFolderPage());
        if (!page)
            return {};
        return "<JUMPALIAS>\n" + Ref("ModuleRef", module) + Ref("PageRef", page) + "</JUMPALIAS>\n";
    }
    case CActionAlias::AliasButton: {
        const std::int32_t button = Find(m_itemAndKeyIds, alias->GetWidgetButton());
        if (!button)
            return {};
        return "<BUTTONALIAS>" + Ref("ModuleRef", module) + Ref("ButtonRef", button) +
               "</BUTTONALIAS>";
    }
    case CActionAlias::AliasKey: {
        const CHardkey* key = alias->GetHardkey();
        // The key must have a recorded id, but the file refers to it by its hardkey id rather than
        // by that id.
        if (!Find(m_itemAndKeyIds, key))
            return {};
        return "<KEYALIAS>\n" + Ref("ModuleRef", module) +
               CTextFormat::Printf("<KeyId>%d</KeyId>\n", key->GetHardkeyID()) + "</KEYALIAS>\n";
    }
    case CActionAlias::AliasDevice:
        // A device alias refers only to the module, with button id 0.
        return "<BUTTONALIAS>" + Ref("ModuleRef", module) + Ref("ButtonRef", 0) + "</BUTTONALIAS>";
    default:
        return {};
    }
}

std::int32_t CFactoryQM250::WriteModuleExtData(const CExtendedData& data) {
    // Extended data takes its id from the action counter, so it shares one numbering with actions.
    const std::int32_t id = m_nActionCounter;
    std::string text = CTextFormat::Printf("<MODULEEXTDATA id=\"%d\">\n", id);
    // With no extender, both ids are written as decimal -1 and the channel is ignored; otherwise
    // both are written in hex.
    if (data.GetExtenderId().GetExtenderID() == -1) {
        text += "<ChannelID>-1</ChannelID>\n<ExtenderID>-1</ExtenderID>\n";
    } else {
        text += CTextFormat::Printf("<ChannelID>%x</ChannelID>\n",
                                    static_cast<unsigned>(data.GetChannelId().GetChannelID()));
        text += CTextFormat::Printf("<ExtenderID>%x</ExtenderID>\n",
                                    static_cast<unsigned>(data.GetExtenderId().GetExtenderID()));
    }
    m_sections[SectionModuleExt] += text + "</MODULEEXTDATA>\n";
    ++m_nActionCounter;
    return id;
}

std::int32_t CFactoryQM250::WriteString(const std::string& text) {
    // Every call adds a new entry, so equal texts get separate ids; the text is escaped before it
    // is written.
    const std::int32_t id = m_nStringCounter;
    m_sections[SectionStrings] += CTextFormat::Printf("<STRING id=\"%d\">\n", id) + "<Value>" +
                                  CStringEscape::Escape(text) + "</Value>\n</STRING>\n";
    ++m_nStringCounter;
    return id;
}

std::int32_t CFactoryQM250::RequestBitmap(std::int32_t index, std::int32_t transparentIndex) {
    // Combines the index and the transparent colour into one key, so a bitmap reused with the same
    // colour is saved only once. For example, index 3 with no transparency (-1) gives 51, and with
    // colour 2 it gives 54.
    const std::int64_t key = std::int64_t(index) * 17 + 1 + transparentIndex;
    if (auto found = m_bitmapMap.find(key); found != m_bitmapMap.end())
        return found->second;
    // Pre-incremented, so the first id is one above the counter's starting value.
    const std::int32_t id = ++m_nBitmapCounter;
    m_bitmapMap[key] = id;
    const CCeBitmap* bitmap = m_pDocument->GetBitmap(index);
    const std::string path = m_bitmapFolder + CTextFormat::Printf("/Bitmap_id%d.bmp", id);
    // If the bitmap is missing or cannot be saved, the id is still cached and returned, but no
    // BITMAP entry is written.
    if (bitmap && bitmap->SaveBitmapToFile(path)) {
        std::string text = CTextFormat::Printf("<BITMAP id=\"%d\">\n", id);
        // The entry names the file by a relative Bitmaps path with backslashes, while the file
        // itself is saved under m_bitmapFolder.
        text += CTextFormat::Printf("<FileName>.\\Bitmaps\\Bitmap_id%d.bmp</FileName>\n", id);
        // A transparent index of -1 means no transparent colour and writes no element.
        if (transparentIndex != -1)
            text += CTextFormat::Printf("<TransparentColorIndex>%d</TransparentColorIndex>\n",
                                        transparentIndex);
        m_sections[SectionBitmaps] += text + "</BITMAP>\n";
    }
    return id;
}

std::string CFactoryQM250::FolderName(const CFolder* folder) const {
    // The system device is always named "Device", whatever its folder name.
    if (folder->GetFolderType() == CFolder::TypeSystemDevice)
        return "Device";
    auto* device = dynamic_cast<const CFolderDevice*>(folder);
    auto* page = dynamic_cast<const CFolderPage*>(folder);
    // Only devices and pages have their names written; any other folder gets an empty string.
    if (!device && !page)
        return {};
    const bool hidden = device ? device->IsHidden() : page->IsHidden();
    // Hidden folders are written under the name that RemoveHiddenFolderName returns.
    return hidden ? folder->RemoveHiddenFolderName() : folder->GetFolderName();
}
