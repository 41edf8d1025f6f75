/*
 * Turns a document model into the text of a configuration file, kept as separate sections in
 * m_sections (modules, keys, pages, items, action lists, actions, module extra data, strings,
 * bitmaps) that fill up side by side. Every element gets an id from a counter, and parents name
 * their children by reference. So writers nest: a module first writes its keys and pages, pages
 * write their items, and items and keys write strings, action lists and bitmaps. Each parent
 * element is appended once its children's ids are known. CPiece formats short runs in place; alias
 * actions find their targets through m_moduleIds, m_pageIds and m_itemAndKeyIds.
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
#include "InPlaceFile.h"
#include "StringEscape.h"
#include "TextBuffer.h"
#include "TextFormat.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A short piece of the document formatted straight into its section. A large configuration
// writes some million references, numbers and tags; formatting each through vsnprintf, or
// appending each bit on its own, cost more than packing the whole document. Literal texts are
// copied with their length known at compile time. Numbers come out as "%d" and "%x" print them.
// While a piece is alive nothing else appends to its section.
class CPiece {
public:
    // Takes a region of Capacity bytes at the section's end from Room, and when destroyed hands
    // only the m_size bytes actually filled to Commit; until then the region belongs to this piece
    // alone.
    explicit CPiece(CTextBuffer& out) : m_out(out), m_text(out.Room(Capacity)) {}
    ~CPiece() { m_out.Commit(m_size); }
    CPiece(const CPiece&) = delete;
    CPiece& operator=(const CPiece&) = delete;

    // N counts the terminating null, so N - 1 characters are copied; the static_assert keeps every
    // literal small enough for one fresh region, which MakeRoom relies on.
    template <std::size_t N> CPiece& operator<<(const char (&text)[N]) {
        static_assert(N - 1 <= Capacity, "a literal longer than a piece");
        MakeRoom(N - 1);
        std::memcpy(m_text + m_size, text, N - 1);
        m_size += N - 1;
        return *this;
    }
    CPiece& operator<<(std::int32_t value) {
        // Eleven bytes hold the widest value, -2147483648: a sign and ten digits.
        MakeRoom(11);
        auto magnitude = static_cast<std::uint32_t>(value);
        if (value < 0) {
            m_text[m_size++] = '-';
            // The negation is done in unsigned arithmetic, so the minimum value yields 2147483648
            // without signed overflow.
            magnitude = 0u - magnitude;
        }
        // The digit count comes first so the digits can be placed from the right: for -305 the
        // sign is written, length is 3, and '5', '0', '3' land at offsets 2, 1, 0.
        std::size_t length = 1;
        for (std::uint32_t rest = magnitude; rest >= 10; rest /= 10)
            ++length;
        for (std::size_t i = length; i > 0; --i) {
            m_text[m_size + i - 1] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        }
        m_size += length;
        return *this;
    }
    // Lowercase digits with no prefix and no leading zeros, so 0 prints "0" and 0x1F0 prints
    // "1f0"; a negative id cast to unsigned, such as -1, prints "ffffffff", which is why eight
    // bytes are reserved.
    CPiece& Hex(std::uint32_t value) {
        static const char digits[] = "0123456789abcdef";
        MakeRoom(8);
        std::size_t length = 1;
        for (std::uint32_t rest = value; rest >= 16; rest >>= 4)
            ++length;
        for (std::size_t i = length; i > 0; --i) {
            m_text[m_size + i - 1] = digits[value & 0x0F];
            value >>= 4;
        }
        m_size += length;
        return *this;
    }

private:
    static constexpr std::size_t Capacity = 120;

    // When the region cannot take length more bytes, the filled part is committed and a fresh
    // region is taken, so one piece may span several regions; this works only because no single
    // write needs more than Capacity bytes.
    void MakeRoom(std::size_t length) {
        if (Capacity - m_size >= length)
            return;
        m_out.Commit(m_size);
        m_size = 0;
        m_text = m_out.Room(Capacity);
    }

    CTextBuffer& m_out;
    char* m_text;
    std::size_t m_size = 0;
};

// A number of the model as the file's integer: truncated toward zero, the ends of the range
// for what lies beyond them, 0 for what is no number.
std::int32_t Saturated(double value) {
    // The bounds are compared as doubles, in which both ends of the 32-bit range are exact; the
    // final cast truncates, so -2.7 gives -2 and 3e9 gives 2147483647.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// "<TAG id="N">" and a line break: the start of every numbered element.
template <std::size_t N> void OpenElement(CTextBuffer& out, const char (&tag)[N], std::int32_t id) {
    // OpenElement(out, "PAGE", 7) appends <PAGE id="7"> and a newline; taking the tag as an array
    // reference keeps CPiece's literal overload, which copies without measuring.
    CPiece(out) << "<" << tag << " id=\"" << id << "\">\n";
}

// "<TAG id="N"/>" and a line break: a reference to a numbered element.
template <std::size_t N> void Ref(CTextBuffer& out, const char (&tag)[N], std::int32_t id) {
    CPiece(out) << "<" << tag << " id=\"" << id << "\"/>\n";
}

void Position(CTextBuffer& out, const CPoint& point) {
    CPiece(out) << point.x << " " << point.y << "\n";
}

void Dimension(CTextBuffer& out, const CDimension& dimension) {
    CPiece(out) << dimension.GetWidth() << " " << dimension.GetHeight() << "\n";
}

template <std::size_t N> void Colour(CTextBuffer& out, const char (&tag)[N], ColorRef color) {
    // The channels go through std::int32_t because CPiece prints numbers only through that
    // overload; red 255 with green and blue 0 gives <TextColor>255 0 0, a newline and
    // </TextColor>, with no newline after the closing tag.
    CPiece(out) << "<" << tag << ">" << std::int32_t{RedOf(color)} << " "
                << std::int32_t{GreenOf(color)} << " " << std::int32_t{BlueOf(color)} << "\n</"
                << tag << ">";
}

void Font(CTextBuffer& out, std::int32_t size) {
    // A size of 0 is written as the NONE font; any other size as a STANDARD font of that size.
    if (size == 0)
        out += "<Font>NONE 0\n</Font>";
    else
        CPiece(out) << "<Font>STANDARD " << size << "\n</Font>";
}

void GidLine(CTextBuffer& out, std::int32_t gid) {
    (CPiece(out) << "<GID>").Hex(static_cast<std::uint32_t>(gid)) << "</GID>\n";
}

void FunctionLine(CTextBuffer& out, std::int32_t function) {
    (CPiece(out) << "<UDP_FunctionID>").Hex(static_cast<std::uint32_t>(function))
        << "</UDP_FunctionID>\n";
}

void Hidden(CTextBuffer& out, bool hidden) {
    out += hidden ? "<Hidden>true</Hidden>\n" : "<Hidden>false</Hidden>\n";
}

// A type outside these cases gives an empty text, so the STATUSFIELD element then carries no kind
// tag.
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

void SystemObject(CTextBuffer& out, const char* name) {
    // An empty name writes nothing, which is how buttons without a system role are left unmarked.
    if (!*name)
        return;
    out += "<SystemObject>";
    out += name;
    out += "</SystemObject>\n";
}

bool IsFirmKey(const CHardkey* key) {
    const std::int32_t id = key->GetHardkeyID();
    // Keys whose id lies from 4 to 7 inclusive are written as FIRMKEY elements with a label; all
    // others are written as HARDKEY.
    return id >= 4 && id <= 7;
}

// Device and home folders carry extended data; any other folder gets a default-constructed value.
CExtendedData ExtendedDataOf(const CFolder* folder) {
    if (auto* device = dynamic_cast<const CFolderDevice*>(folder))
        return device->GetExtendedData();
    if (auto* home = dynamic_cast<const CFolderHome*>(folder))
        return home->GetExtendedData();
    return {};
}

} // namespace

std::int32_t CFactoryQM250::Find(const std::unordered_map<const void*, std::int32_t>& ids,
                                 const void* object) {
    auto found = ids.find(object);
    // 0 means absent; AliasBody treats it as a target it cannot name and writes nothing.
    return found == ids.end() ? 0 : found->second;
}

void CFactoryQM250::WriteModules() {
    if (!m_pDocument)
        return;
    // A null folder is skipped but still uses up its position, so module ids stay position + 1 and
    // a gap leaves one id unused.
    for (int position = 0; position < m_pDocument->GetNrOfFolders(); ++position) {
        if (m_pDocument->GetFolder(position))
            WriteModule(position);
    }
}

void CFactoryQM250::WriteModule(int position) {
    const CFolder* folder = m_pDocument->GetFolder(position);
    const std::int32_t moduleId = position + 1;
    const std::int32_t type = folder->GetFolderType();
    auto* device = dynamic_cast<const CFolderDevice*>(folder);

    // Keys and pages are written before the module element is opened; their references wait in
    // local buffers (for pages, only the first page's id) and are placed in the module element
    // afterwards.
    const CTextBuffer keyRefs = WriteKeys(folder);
    std::int32_t firstPage = 0;
    for (int j = 0; j < folder->GetNrOfFolders(); ++j) {
        auto* page = dynamic_cast<const CFolderPage*>(folder->GetFolder(j));
        if (!page)
            continue;
        // firstPage is set only when the folder's first child is a page; it is the page counter
        // before that page is written, the id WritePage gives it.
        if (j == 0)
            firstPage = m_nPageCounter;
        // The flag tells whether any child follows, and the page then names pageId + 1 as its
        // next.
        WritePage(page, j + 1 < folder->GetNrOfFolders());
    }
    std::int32_t extData = 0;
    // The system device writes no extended data and, below, no ModuleExtData, ActionList or
    // special action.
    if (type != CFolder::TypeSystemDevice)
        extData = WriteModuleExtData(ExtendedDataOf(folder));
    const std::int32_t nameId = WriteString(FolderName(folder));

    CTextBuffer& module = m_sections[SectionModules];
    OpenElement(module, "MODULE", moduleId);
    module += "<Position>\n";
    Position(module, folder->GetPosition());
    module += "</Position>\n<Dimension>\n";
    Dimension(module, folder->GetDimension());
    module += "</Dimension>\n";
    Hidden(module, device && device->IsHidden());
    Ref(module, "Name", nameId);
    // The system and home module ids are set by every such folder, so the last one wins; for
    // ordinary devices and templates below, only the first of each kind is recorded.
    if (type == CFolder::TypeSystemDevice)
        m_nSystemModuleId = moduleId;
    if (type == CFolder::TypeHomeDevice)
        m_nHomeId = moduleId;
    if (firstPage)
        Ref(module, "FirstPage", firstPage);

    if (type != CFolder::TypeSystemDevice && type != CFolder::TypeHomeDevice) {
        const bool isTemplate = device && device->IsDeviceTemplate();
        bool& found = isTemplate ? m_bTemplateFound : m_bDeviceFound;
        if (!found) {
            found = true;
            (isTemplate ? m_nTemplateModuleId : m_nDeviceId) = moduleId;
        }
        // Next chains modules of one kind: a template to the next template, any other device to
        // the next folder that is not a template.
        if (const std::int32_t next = NextModuleId(position, isTemplate))
            Ref(module, "Next", next);
    }
    if (type != CFolder::TypeSystemDevice) {
        Ref(module, "ModuleExtData", extData);
        // A folder that is no device still gets an ActionList, written from this empty set, so the
        // reference always names a list.
        static const CActionSet none;
        const std::int32_t list = WriteActionList(device ? device->GetActionSet() : none);
        Ref(module, "ActionList", list);
        // A device's special action is kept beside its actions, as a button's is.
        if (device && device->GetGID() != -1)
            GidLine(module, device->GetGID());
        if (device && device->GetFunctionID().GetFunctionId() != -1)
            FunctionLine(module, device->GetFunctionID().GetFunctionId());
    }
    // The key references built by WriteKeys go last, after the module's own fields.
    module += keyRefs.View();
    module += "</MODULE>\n";
}

// The module id of the next top-level folder after position that is (or, for ordinary
// devices, is not) a device template; 0 when there is none.
std::int32_t CFactoryQM250::NextModuleId(int position, bool templates) const {
    // Null folders are skipped; with templates at positions 0 and 2 and a device at 1,
    // NextModuleId(0, true) returns 3, the module id of position 2.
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

CTextBuffer CFactoryQM250::WriteKeys(const CFolder* folder) {
    CTextBuffer keyRefs;
    // Only programmable keys are written; their references come back in a separate buffer because
    // the module element that holds them is written later.
    for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder->GetHardkey(k);
        if (key && key->IsProgrammable())
            WriteKey(key, keyRefs);
    }
    return keyRefs;
}

void CFactoryQM250::WriteKey(const CHardkey* key, CTextBuffer& keyRefs) {
    // Keys draw their ids from the item counter, so a key id and an item id written here are never
    // equal.
    const std::int32_t keyId = m_nItemCounter;
    const bool firm = IsFirmKey(key);
    std::int32_t labelId = 0;
    // Only firm keys write a label string; its Label reference is left out when the label is
    // empty, though the string is still written.
    if (firm)
        labelId = WriteString(key->GetHardkeyLabel());
    // The action list is written, and its id used up, even when the reference to it is left out
    // below.
    const std::int32_t list = WriteActionList(key->GetActionSet());
    CTextBuffer reference;
    // A GID takes the place of the actions on the remote; the actions stay the key's.
    if (key->GetGID() == -1 || key->GetNrOfActions() > 0)
        Ref(reference, "KeyActionList", list);
    if (key->GetGID() != -1)
        GidLine(reference, key->GetGID());

    CTextBuffer& text = m_sections[SectionKeys];
    OpenElement(text, "KEY", keyId);
    if (firm) {
        text += "<FIRMKEY>";
        if (!key->GetHardkeyLabel().empty())
            Ref(text, "Label", labelId);
        text += reference.View();
        text += "</FIRMKEY>";
    } else {
        text += "<HARDKEY>";
        text += reference.View();
        text += "</HARDKEY>";
    }
    // The key's id is written in decimal, unlike the hexadecimal GID and function id.
    CPiece(text) << "<KeyID>" << key->GetHardkeyID() << "</KeyID>\n";
    if (key->GetFunctionID().GetFunctionId() >= 0)
        FunctionLine(text, key->GetFunctionID().GetFunctionId());
    text += "</KEY>\n";
    Ref(keyRefs, "Key", keyId);
    ++m_nStringCounter;
    ++m_nItemCounter;
}

void CFactoryQM250::WritePage(const CFolderPage* page, bool hasNext) {
    // The page id is fixed before the items are written; nothing they write moves the page
    // counter.
    const std::int32_t pageId = m_nPageCounter;
    const CTextBuffer itemRefs = WriteItems(page);
    const std::int32_t nameId = WriteString(FolderName(page));
    CTextBuffer& text = m_sections[SectionPages];
    OpenElement(text, "PAGE", pageId);
    Ref(text, "Name", nameId);
    // Home pages are always written as shown.
    Hidden(text, page->IsHidden() && page->GetFolderType() != CFolder::TypeHomePage);
    text += itemRefs.View();
    if (hasNext)
        Ref(text, "Next", pageId + 1);
    text += "</PAGE>\n";
    ++m_nPageCounter;
}

// Each item goes straight into its section: what a body writes on the way (strings, action
// lists, actions, bitmaps) lands in other sections, and the item counter stays put meanwhile.
CTextBuffer CFactoryQM250::WriteItems(const CFolderPage* page) {
    CTextBuffer refs;
    std::unordered_map<const CWidget*, std::int32_t> itemIds;
    CTextBuffer& items = m_sections[SectionItems];
    for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
        const CWidget* widget = page->GetWidget(w);
        if (!widget)
            continue;
        auto* button = dynamic_cast<const CWidgetButton*>(widget);
        auto* panel = dynamic_cast<const CWidgetPanel*>(widget);
        auto* field = dynamic_cast<const CWidgetStatusField*>(widget);
        const std::int32_t type = widget->GetWidgetType();
        // A widget is written only when its dynamic type matches the type it reports; any other
        // widget gets no item id and no reference.
        if (!(button && type == CWidget::TypeButton) && !(panel && type == CWidget::TypePanel) &&
            !(field && type == CWidget::TypeStatusField))
            continue;
        const std::int32_t itemId = m_nItemCounter;
        OpenElement(items, "ITEM", itemId);
        if (button && type == CWidget::TypeButton)
            ButtonBody(button, items);
        else if (panel && type == CWidget::TypePanel)
            PanelBody(panel, items);
        else
            StatusFieldBody(field, items);
        items += "<TextAlignment>CENTER CENTER</TextAlignment></ITEM>";
        Ref(refs, "Item", itemId);
        // Remembered so the frames below can name their members' item ids.
        itemIds[widget] = itemId;
        ++m_nItemCounter;
    }
    // Frames come after all widgets so that every member's id is known; a member that was not
    // written on this page is left out of the frame.
    for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page->GetWidgetFrame(f);
        const std::int32_t itemId = m_nItemCounter;
        OpenElement(items, "ITEM", itemId);
        items += "<FRAME>";
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
            auto found = itemIds.find(frame->GetWidget(m));
            if (found != itemIds.end())
                Ref(items, "Item", found->second);
        }
        items += "</FRAME></ITEM>";
        Ref(refs, "Item", itemId);
        ++m_nItemCounter;
    }
    return refs;
}

void CFactoryQM250::CommonGeometry(const CWidget* widget, CTextBuffer& out) {
    // Unlike the module's geometry, no line break follows the opening tags; only the numbers end
    // with the newline that Position and Dimension append.
    out += "<Position>";
    Position(out, widget->GetPosition());
    out += "</Position><Dimension>";
    Dimension(out, widget->GetDimension());
    out += "</Dimension>";
}

void CFactoryQM250::ButtonBody(const CWidgetButton* button, CTextBuffer& out) {
    out += "<BUTTON>";
    CommonGeometry(button, out);
    // Index 0 holds the normal colours and 1 the pressed ones, as the tags they are written under
    // show.
    Colour(out, "TextColor", button->GetColorText(0));
    Colour(out, "BGColor", button->GetColor(0));
    Colour(out, "TextColorPressed", button->GetColorText(1));
    Colour(out, "BGColorPressed", button->GetColor(1));
    Font(out, button->GetFontSize());
    const std::int32_t transparent = button->GetTransparentColorIndex();
    // -1 marks a missing bitmap; RequestBitmap writes into its own section and returns one id
    // shared by every use of the same bitmap and transparent colour.
    if (button->GetBitmap(0) != -1)
        Ref(out, "BitmapNormal", RequestBitmap(button->GetBitmap(0), transparent));
    if (button->GetBitmap(1) != -1)
        Ref(out, "BitmapPressed", RequestBitmap(button->GetBitmap(1), transparent));
    // The string is written, and its id used up, even for an empty label; only the reference is
    // left out.
    const std::int32_t labelId = WriteString(button->GetLabel());
    if (!button->GetLabel().empty())
        Ref(out, "Label", labelId);
    if (button->GetFunctionID().GetFunctionId() >= 0)
        FunctionLine(out, button->GetFunctionID().GetFunctionId());
    // A GID takes the place of the actions on the remote; the actions stay the button's.
    if (button->GetGID() == -1 || button->GetNrOfActions() > 0)
        Ref(out, "ActionList", WriteActionList(button->GetActionSet()));
    if (button->GetGID() != -1)
        GidLine(out, button->GetGID());
    SystemObject(out, SystemObjectName(button->GetButtonType()));
    out += "</BUTTON>";
}

void CFactoryQM250::PanelBody(const CWidgetPanel* panel, CTextBuffer& out) {
    out += "<PANEL>";
    CommonGeometry(panel, out);
    Colour(out, "TextColor", panel->GetColorText());
    Colour(out, "BGColor", panel->GetColor());
    Font(out, panel->GetFontSize());
    if (panel->GetBitmap() != -1)
        Ref(out, "Bitmap", RequestBitmap(panel->GetBitmap(), panel->GetTransparentColorIndex()));
    const std::int32_t labelId = WriteString(panel->GetLabel());
    if (!panel->GetLabel().empty())
        Ref(out, "Label", labelId);
    if (panel->GetGID() != -1)
        GidLine(out, panel->GetGID());
    if (panel->GetPanelType() == CWidgetPanel::Navigation)
        SystemObject(out, "Navigation");
    out += "</PANEL>";
}

void CFactoryQM250::StatusFieldBody(const CWidgetStatusField* field, CTextBuffer& out) {
    out += "<STATUSFIELD>";
    out += StatusKind(field->GetStatusFieldType());
    CommonGeometry(field, out);
    Colour(out, "TextColor", field->GetColorText(0));
    Colour(out, "BGColor", field->GetColor(0));
    Font(out, field->GetFontSize());
    // Each state that has a bitmap adds one Bitmap reference, in state order; a state without one
    // leaves no gap, so the references carry no state number.
    for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
        if (field->GetBitmap(state) != -1)
            Ref(out, "Bitmap",
                RequestBitmap(field->GetBitmap(state), field->GetTransparentColorIndex()));
    }
    if (field->GetGID() != -1)
        GidLine(out, field->GetGID());
    out += "</STATUSFIELD>";
}

// The list goes straight into its section: its actions land in other sections.
std::int32_t CFactoryQM250::WriteActionList(const CActionSet& actions) {
    // The list id is taken before its actions are written, and those actions may add module extra
    // data, strings and actions to other sections.
    const std::int32_t listId = m_nActionListCounter;
    CTextBuffer& text = m_sections[SectionActionLists];
    OpenElement(text, "ACTIONLIST", listId);
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        const CAction* action = actions.GetAction(a);
        if (!action)
            continue;
        WriteAction(action);
        // WriteAction advances the action counter for every action, written or not, so ids can
        // skip: with three actions from id 10 whose second writes nothing, the list names 10 and
        // 12.
        if (m_bActionWritten)
            Ref(text, "Action", m_nActionCounter - 1);
    }
    text += "</ACTIONLIST>\n";
    ++m_nActionListCounter;
    return listId;
}

void CFactoryQM250::WriteAction(const CAction* action) {
    // An IR code bound to a device context first writes that context.
    std::int32_t extData = 0;
    const CActionIRCode* code = action->GetActionType() == CAction::TypeIRCode
                                    ? dynamic_cast<const CActionIRCode*>(action)
                                    : nullptr;
    const bool specific = code && code->GetIRCodeType() == CActionIRCode::IRSpecificDatabase;
    // Module extra data draws its id from the action counter too, so it is written before the
    // action element opens; the action then takes the next id, and m_nActionCounter - 1 still
    // names the action.
    if (specific)
        extData = WriteModuleExtData(code->GetExtendedData());
    // The element is opened in place and taken back when the action has no body.
    CTextBuffer& actions = m_sections[SectionActions];
    // start lets the whole element be cut away; bodyStart tells whether the body added anything.
    const std::size_t start = actions.Size();
    OpenElement(actions, "ACTION", m_nActionCounter);
    const std::size_t bodyStart = actions.Size();
    if (specific) {
        actions += "<IRCODE>\n<SPECIFICDBCODE>\n";
        if (code->GetFunctionID().GetFunctionId() >= 0)
            FunctionLine(actions, code->GetFunctionID().GetFunctionId());
        Ref(actions, "ModuleExtData", extData);
        actions += "<Duration>\n<WhilePressed/></Duration>\n</SPECIFICDBCODE>\n</IRCODE>\n";
    } else {
        ActionBody(action, actions);
    }
    m_bActionWritten = actions.Size() > bodyStart;
    if (m_bActionWritten)
        actions += "</ACTION>\n";
    else
        actions.Truncate(start);
    ++m_nActionCounter;
}

// Appends the content of an ACTION; nothing when the action is not written.
void CFactoryQM250::ActionBody(const CAction* action, CTextBuffer& out) {
    switch (action->GetActionType()) {
    case CAction::TypeIRCode: {
        auto* code = dynamic_cast<const CActionIRCode*>(action);
        if (!code)
            return;
        // A database code writes a fixed body and a basic code writes its elements; any other IR
        // kind writes nothing and so is dropped.
        if (code->GetIRCodeType() == CActionIRCode::IRDatabase) {
            out += "<IRCODE>\n<DBCODE>\n<Duration>\n<WhilePressed/></Duration>\n</DBCODE>\n"
                   "</IRCODE>\n";
            return;
        }
        if (code->GetIRCodeType() != CActionIRCode::IRBasic)
            return;
        {
            // The piece lives in its own scope so that it commits before Ref appends the label to
            // the same section, as CPiece requires.
            CPiece piece(out);
            // The code is the element count in decimal followed by each element in hex: a count of
            // 3 with elements 0x0a, 0xff, 0x01 gives <Code>3 a ff 1</Code>.
            piece << "<IRCODE>\n<BASICIRCODE>\n<Duration>\n<WhilePressed/></Duration>\n<Code>"
                  << code->GetCode().GetNrOfCodeElements();
            for (std::uint8_t element : code->GetCode().GetElements())
                (piece << " ").Hex(element);
            piece << "</Code>";
        }
        const std::int32_t labelId = WriteString(code->GetLabel());
        if (!code->GetLabel().empty())
            Ref(out, "Label", labelId);
        out += "</BASICIRCODE>\n</IRCODE>\n";
        return;
    }
    case CAction::TypeAlias:
        AliasBody(action, out);
        return;
    case CAction::TypeBeep: {
        // Any fraction of the duration is dropped before the scaling by 100, so a duration of 2 is
        // written as 200.
        auto* beep = dynamic_cast<const CActionBeep*>(action);
        if (!beep)
            return;
        // The duration is kept in tenths of a second.
        CPiece(out) << "<Beep>\n"
                    << Saturated(std::trunc(double(beep->GetDuration())) * 100) << " "
                    << beep->GetFrequency() << " " << Saturated(beep->GetVolume()) << "\n</Beep>\n";
        return;
    }
    case CAction::TypeDelay: {
        auto* delay = dynamic_cast<const CActionDelay*>(action);
        if (!delay)
            return;
        // Truncated to whole milliseconds; the small bias keeps a delay read back from a file
        // (milliseconds times 0.001, not exact in binary) at the value it was read from.
        const double milliseconds = double(delay->GetDelay()) * 1000.0;
        // A delay of 0.25 gives 250.0; read back as 250 times 0.001 it may land a hair below 0.25,
        // and the added 0.001 still brings it to 250 after truncation.
        CPiece(out) << "<Delay>" << Saturated(milliseconds + (milliseconds < 0 ? -1e-3 : 1e-3))
                    << "</Delay>\n";
        return;
    }
    default:
        return;
    }
}

void CFactoryQM250::AliasBody(const CAction* action, CTextBuffer& out) const {
    auto* alias = dynamic_cast<const CActionAlias*>(action);
    if (!alias)
        return;
    // An alias whose module is not in m_moduleIds writes nothing, and WriteAction then drops the
    // action.
    const std::int32_t module = Find(m_moduleIds, alias->GetFolderDevice());
    if (!module)
        return;
    switch (alias->GetAliasType()) {
    case CActionAlias::AliasJump: {
        const std::int32_t page = Find(m_pageIds, alias->GetFolderPage());
        if (!page)
            return;
        out += "<JUMPALIAS>\n";
        Ref(out, "ModuleRef", module);
        Ref(out, "PageRef", page);
        out += "</JUMPALIAS>\n";
        return;
    }
    case CActionAlias::AliasButton: {
        const std::int32_t button = Find(m_itemAndKeyIds, alias->GetWidgetButton());
        if (!button)
            return;
        out += "<BUTTONALIAS>";
        Ref(out, "ModuleRef", module);
        Ref(out, "ButtonRef", button);
        out += "</BUTTONALIAS>";
        return;
    }
    case CActionAlias::AliasKey: {
        // A key alias only checks that the key has an id, and then writes the key's own hardkey id
        // rather than that id.
        const CHardkey* key = alias->GetHardkey();
        if (!Find(m_itemAndKeyIds, key))
            return;
        out += "<KEYALIAS>\n";
        Ref(out, "ModuleRef", module);
        CPiece(out) << "<KeyId>" << key->GetHardkeyID() << "</KeyId>\n</KEYALIAS>\n";
        return;
    }
    // A device alias points at the module alone, written as a button alias with ButtonRef 0.
    case CActionAlias::AliasDevice:
        out += "<BUTTONALIAS>";
        Ref(out, "ModuleRef", module);
        Ref(out, "ButtonRef", 0);
        out += "</BUTTONALIAS>";
        return;
    default:
        return;
    }
}

std::int32_t CFactoryQM250::WriteModuleExtData(const CExtendedData& data) {
    const std::int32_t id = m_nActionCounter;
    CTextBuffer& text = m_sections[SectionModuleExt];
    OpenElement(text, "MODULEEXTDATA", id);
    // An extender id of -1 writes -1 for both fields, whatever the channel; otherwise both go out
    // in hex, so a channel of 12 appears as c.
    if (data.GetExtenderId().GetExtenderID() == -1) {
        text += "<ChannelID>-1</ChannelID>\n<ExtenderID>-1</ExtenderID>\n";
    } else {
        CPiece piece(text);
        piece << "<ChannelID>";
        piece.Hex(static_cast<std::uint32_t>(data.GetChannelId().GetChannelID()));
        piece << "</ChannelID>\n<ExtenderID>";
        piece.Hex(static_cast<std::uint32_t>(data.GetExtenderId().GetExtenderID()));
        piece << "</ExtenderID>\n";
    }
    text += "</MODULEEXTDATA>\n";
    ++m_nActionCounter;
    return id;
}

std::int32_t CFactoryQM250::WriteString(const std::string& text) {
    const std::int32_t id = m_nStringCounter;
    CTextBuffer& strings = m_sections[SectionStrings];
    OpenElement(strings, "STRING", id);
    strings += "<Value>";
    // m_escaped is cleared and reused rather than created per call, so its storage is kept across
    // the many strings.
    m_escaped.clear();
    CStringEscape::Escape(text, m_escaped);
    strings += m_escaped;
    strings += "</Value>\n</STRING>\n";
    ++m_nStringCounter;
    return id;
}

std::int32_t CFactoryQM250::RequestBitmap(std::int32_t index, std::int32_t transparentIndex) {
    // For transparent indices from -1 to 15, 1 + transparentIndex stays within 0..16, so each pair
    // gets its own key: (3, -1) gives 51, (3, 15) gives 67 and (4, -1) gives 68.
    const std::int64_t key = std::int64_t(index) * 17 + 1 + transparentIndex;
    if (auto found = m_bitmapMap.find(key); found != m_bitmapMap.end())
        return found->second;
    const std::int32_t id = ++m_nBitmapCounter;
    // The id is stored before anything is written, so a bitmap that fails to write keeps its id
    // and is not tried again; the first id handed out is m_nBitmapCounter + 1.
    m_bitmapMap[key] = id;
    const QByteArray& bytes = EncodedBitmap(index);
    const std::string name = CTextFormat::Printf("Bitmap_id%d.bmp", id);
    const std::string path = m_bitmapFolder + "/" + name;
    // The element is written only for a non-empty encoding that either needs no file in the work
    // folder or was written there.
    if (!bytes.isEmpty() &&
        (!m_bWriteWorkFolder ||
         CInPlaceFile::Write(path, bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        m_writtenBitmaps[name] = &bytes;
        CTextBuffer& text = m_sections[SectionBitmaps];
        OpenElement(text, "BITMAP", id);
        // The file name is written with backslash separators under .\Bitmaps\, whatever separator
        // m_bitmapFolder uses.
        text += "<FileName>.\\Bitmaps\\";
        text += name;
        text += "</FileName>\n";
        if (transparentIndex != -1)
            CPiece(text) << "<TransparentColorIndex>" << transparentIndex
                         << "</TransparentColorIndex>\n";
        text += "</BITMAP>\n";
    } else if (m_bWriteWorkFolder) {
        // Only the first failure is kept, with errno from the failed write; an empty encoding
        // records no error.
        if (!bytes.isEmpty() && m_workFolderError.empty())
            m_workFolderError = "cannot write " + path + ": " + std::strerror(errno);
        // The folder may hold a file of that name from an earlier save, or a part of this
        // one: the document names no such file, so none is packed.
        QFile::remove(QString::fromStdString(path));
    }
    return id;
}

// A bitmap used with several transparent colours is written once per colour from one
// encoding; a missing bitmap encodes as nothing.
const QByteArray& CFactoryQM250::EncodedBitmap(std::int32_t index) {
    // try_emplace inserts an empty entry first, so a bitmap the document lacks is cached as empty
    // and looked up only once.
    auto [entry, added] = m_encodedBitmaps.try_emplace(index);
    if (added) {
        if (const CCeBitmap* bitmap = m_pDocument->GetBitmap(index))
            entry->second = bitmap->EncodeBitmapFile();
    }
    return entry->second;
}

std::string CFactoryQM250::FolderName(const CFolder* folder) const {
    // The system device is always named "Device"; a hidden device or page is named through
    // RemoveHiddenFolderName, and a folder of neither kind gets an empty name.
    if (folder->GetFolderType() == CFolder::TypeSystemDevice)
        return "Device";
    auto* device = dynamic_cast<const CFolderDevice*>(folder);
    auto* page = dynamic_cast<const CFolderPage*>(folder);
    if (!device && !page)
        return {};
    const bool hidden = device ? device->IsHidden() : page->IsHidden();
    return hidden ? folder->RemoveHiddenFolderName() : folder->GetFolderName();
}
