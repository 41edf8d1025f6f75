/*
 * Turns each section element under the configuration's root into load state: bitmaps go into the
 * document's bitmap pool, while extended data, action lists and strings are stored by id. Keys,
 * pages and modules are created as objects the state owns, and their item, key and next ids are
 * recorded for linking after the whole document is read. Read picks the handler by the section's
 * name: Items and Actions go to their own readers, and the other sections go through a table that
 * pairs a section name with the element name its handler takes. Each id-keyed handler skips an
 * element with no id or an id already stored, so the first definition wins. Extended data and
 * actions are looked up when the referencing element is read, so only those read earlier are
 * found.
 */
#include "ZcfSectionReader.h"

#include "BitmapSet.h"
#include "CeBitmap.h"
#include "DocVorn.h"
#include "FolderSet.h"
#include "PageLimits.h"
#include "StringEscape.h"
#include "ZcfActionReader.h"
#include "ZcfItemReader.h"
#include "ZcfValues.h"

#include <memory>

namespace {

// Only the exact text "true" counts, so "1" or "TRUE" read as false.
bool IsTrue(const pugi::xml_node& node) {
    return CZcfContext::Text(node) == "true";
}

// The element after `node` in document order within `top`, without recursion: the walk
// must survive nesting of any depth.
pugi::xml_node NextInside(pugi::xml_node node, const pugi::xml_node& top) {
    // A child comes before its siblings in document order, so the walk descends first.
    if (node.first_child())
        return node.first_child();
    // Climbing stops at top, so the walk never leaves top's subtree and never returns top's own
    // sibling; after top's last descendant it returns a null node, which ends the caller's loop.
    while (node && node != top) {
        if (node.next_sibling())
            return node.next_sibling();
        node = node.parent();
    }
    return {};
}

} // namespace

void CZcfSectionReader::Read(const pugi::xml_node& section) {
    using Handler = void (CZcfSectionReader::*)(const pugi::xml_node&);
    struct Section {
        const char* name;
        const char* element;
        Handler handler;
    };
    // Section names are distinct, so at most one entry matches; its handler sees only children
    // with the entry's element name, and other children are skipped.
    static constexpr Section Sections[] = {
        {"Bitmaps", "BITMAP", &CZcfSectionReader::ReadBitmap},
        {"ModuleExtDatas", "MODULEEXTDATA", &CZcfSectionReader::ReadModuleExtData},
        {"ActionLists", "ACTIONLIST", &CZcfSectionReader::ReadActionList},
        {"Strings", "STRING", &CZcfSectionReader::ReadString},
        {"Keys", "KEY", &CZcfSectionReader::ReadKey},
        {"Pages", "PAGE", &CZcfSectionReader::ReadPage},
        {"Modules", "MODULE", &CZcfSectionReader::WalkModule},
    };
    // Roots and UserComments are handled as whole sections rather than one child element at a
    // time.
    if (CZcfContext::Is(section, "Roots"))
        return ReadRoots(section);
    if (CZcfContext::Is(section, "UserComments"))
        return ReadUserComments(section);
    if (CZcfContext::Is(section, "Items")) {
        CZcfItemReader items(m_context);
        for (const pugi::xml_node item : section.children("ITEM"))
            items.Read(item);
        return;
    }
    if (CZcfContext::Is(section, "Actions")) {
        CZcfActionReader actions(m_context);
        for (const pugi::xml_node action : section.children("ACTION"))
            actions.Read(action);
        return;
    }
    for (const Section& known : Sections) {
        if (!CZcfContext::Is(section, known.name))
            continue;
        for (const pugi::xml_node element : section.children(known.element))
            (this->*known.handler)(element);
    }
}

void CZcfSectionReader::ReadBitmap(const pugi::xml_node& bitmap) {
    const auto id = CZcfContext::Id(bitmap);
    auto& bitmaps = m_context.State().bitmaps;
    // Once the read is refused, no more bitmap files are read or unpacked.
    if (!id || bitmaps.Contains(*id) || m_context.Refused())
        return;
    const std::string fileName(CZcfContext::Text(bitmap.child("FileName")));
    const auto bytes = m_context.Source().ReadBitmap(fileName);
    // A refused or missing file leaves the id undefined, so a later BITMAP with the same id can
    // still define it.
    if (!bytes)
        return;
    const int index = PoolBitmap(*bytes, fileName);
    if (index < 0)
        return;
    // A missing or non-numeric TransparentColorIndex is stored as -1.
    const auto transparent =
        CZcfValues::ParseInt(CZcfContext::Text(bitmap.child("TransparentColorIndex")));
    // The entry holds one pool reference, which the reader gives back at the end of the read, once
    // the widgets have taken their own.
    bitmaps.Add(*id, CZcfLoadState::Bitmap{index, transparent.value_or(-1)});
}

int CZcfSectionReader::PoolBitmap(std::string_view bytes, const std::string& fileName) {
    constexpr std::size_t MaxRemembered = 64 * 1024;
    CBitmapSet& pool = m_context.Document().GetBitmapSet();
    // Files over 64 KiB are unpacked every time and never remembered, which bounds the memory the
    // map of remembered files holds, since each key is a full copy of the bytes.
    if (bytes.size() > MaxRemembered)
        return UnpackBitmap(bytes, fileName);
    auto& known = m_context.State().bitmapFiles;
    // A copy, because the source's bytes stay valid only until its next ReadBitmap call.
    std::string key(bytes);
    // Two BITMAP elements naming different files with identical bytes unpack once: the second
    // takes another reference to the first one's pool index.
    if (const auto found = known.find(key); found != known.end())
        return pool.AddReference(found->second, fileName);
    const int index = UnpackBitmap(bytes, fileName);
    // Only successes are remembered, so the bytes of a file that failed are unpacked again if
    // another element names them.
    if (index >= 0)
        known.emplace(std::move(key), index);
    return index;
}

// Every picture unpacked counts against the budget, also one the pool then finds equal to
// one it holds: the unpacking is what costs.
int CZcfSectionReader::UnpackBitmap(std::string_view bytes, const std::string& fileName) {
    // A refused pixel budget ends the attempt before any unpacking, and the picture never reaches
    // the pool.
    if (!m_context.TakePixels(CCeBitmap::DeclaredPixels(bytes)))
        return -1;
    return m_context.Document().GetBitmapSet().AddBitmapFile(bytes, fileName);
}

void CZcfSectionReader::ReadModuleExtData(const pugi::xml_node& data) {
    const auto id = CZcfContext::Id(data);
    auto& all = m_context.State().extendedData;
    if (!id || all.Contains(*id))
        return;
    CExtendedData read;
    // A missing or unparseable ChannelID or ExtenderID leaves that field as CExtendedData sets it
    // by default.
    if (const auto channel = CZcfValues::ParseHex(CZcfContext::Text(data.child("ChannelID"))))
        read.SetChannelId(CChannelID(*channel));
    if (const auto extender = CZcfValues::ParseHex(CZcfContext::Text(data.child("ExtenderID"))))
        read.SetExtenderId(CExtenderID(*extender));
    all.Add(*id, read);
}

void CZcfSectionReader::ReadActionList(const pugi::xml_node& list) {
    const auto id = CZcfContext::Id(list);
    auto& lists = m_context.State().actionLists;
    if (!id || lists.Contains(*id))
        return;
    // Only actions read by now belong to the list.
    CZcfLoadState& state = m_context.State();
    // A list is stored as a slice of state.actionIds, given by its start index and count. For
    // example, with five ids already stored and three known actions in the list, it is stored as
    // {5, 3} and its ids fill positions 5 to 7.
    CZcfLoadState::ActionList read{state.actionIds.size(), 0};
    for (const pugi::xml_node action : list.children("Action")) {
        const auto actionId = CZcfContext::Id(action);
        // Unknown ids are dropped, and so are actions defined after this list, because they are
        // not yet in state.actions.
        if (actionId && state.actions.Contains(*actionId)) {
            state.actionIds.push_back(*actionId);
            ++read.count;
        }
    }
    lists.Add(*id, read);
}

void CZcfSectionReader::ReadString(const pugi::xml_node& string) {
    const auto id = CZcfContext::Id(string);
    auto& strings = m_context.State().strings;
    if (!id || strings.Contains(*id))
        return;
    // Blanks at either end belong to the text; "ReadOnly" carries nothing the model keeps.
    strings.Add(*id, CStringEscape::Unescape(string.child("Value").child_value()));
}

void CZcfSectionReader::ReadKey(const pugi::xml_node& key) {
    const auto id = CZcfContext::Id(key);
    auto& keys = m_context.State().keys;
    if (!id || keys.Contains(*id))
        return;
    auto created = std::make_unique<CHardkey>();
    created->SetDocument(&m_context.Document());
    CHardkey& read = *created;
    // The state owns the key from here on; read stays valid because moving the unique_ptr does not
    // move the object.
    keys.Add(*id, std::move(created));
    for (const pugi::xml_node child : CZcfContext::Children(key)) {
        // Each FIRMKEY or HARDKEY child sets the type and reads its body, so when both appear the
        // last one sets the type.
        if (CZcfContext::Is(child, "FIRMKEY") || CZcfContext::Is(child, "HARDKEY")) {
            read.SetHardkeyType(CZcfContext::Is(child, "FIRMKEY") ? CHardkey::TypeFirmkey
                                                                  : CHardkey::TypeHardkey);
            ReadKeyBody(child, read);
        } else if (CZcfContext::Is(child, "KeyID")) {
            if (const auto keyId = CZcfValues::ParseInt(CZcfContext::Text(child)))
                read.SetHardkeyID(*keyId);
        } else if (CZcfContext::Is(child, "UDP_FunctionID")) {
            if (const auto function = CZcfValues::ParseHex(CZcfContext::Text(child)))
                read.SetFunctionID(CFunctionID(*function));
        }
    }
}

void CZcfSectionReader::ReadKeyBody(const pugi::xml_node& body, CHardkey& key) {
    for (const pugi::xml_node child : CZcfContext::Children(body)) {
        if (CZcfContext::Is(child, "Label")) {
            key.SetHardkeyLabel(m_context.String(child));
        } else if (CZcfContext::Is(child, "KeyActionList")) {
            m_context.TakeActions(child, key);
        } else if (CZcfContext::Is(child, "GID")) {
            if (const auto gid = CZcfValues::ParseHex(CZcfContext::Text(child)))
                key.SetGID(*gid);
        }
    }
}

void CZcfSectionReader::ReadPage(const pugi::xml_node& page) {
    const auto id = CZcfContext::Id(page);
    auto& pages = m_context.State().pages;
    if (!id || pages.Contains(*id))
        return;
    auto created = std::make_unique<CFolderPage>();
    // Widgets added to a page take its document, so the page has one from the start.
    created->SetDocument(&m_context.Document());
    // The file does not carry what every page of the remote has: its screen and the widget
    // limit the canvas and the system item insertion check.
    created->SetDimension(CPageLimits::Screen());
    created->SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
    CFolderPage& read = *created;
    // The page's item ids are kept in document order for linking once every section has been read.
    CZcfLoadState::Page& entry = *pages.Add(*id, std::move(created));
    for (const pugi::xml_node child : CZcfContext::Children(page)) {
        if (CZcfContext::Is(child, "Name")) {
            read.SetFolderName(m_context.String(child));
        } else if (CZcfContext::Is(child, "Hidden")) {
            read.SetHidden(IsTrue(child));
        } else if (CZcfContext::Is(child, "Item")) {
            if (const auto item = CZcfContext::Id(child))
                entry.items.push_back(*item);
        } else if (CZcfContext::Is(child, "Next")) {
            // A missing or invalid Next id is stored as 0.
            read.SetNextId(CZcfContext::Id(child).value_or(0));
        }
    }
}

void CZcfSectionReader::WalkModule(const pugi::xml_node& module) {
    const auto id = CZcfContext::Id(module);
    auto& modules = m_context.State().modules;
    if (!id || modules.Contains(*id))
        return;
    auto created = std::make_unique<CFolderDevice>();
    created->SetDocument(&m_context.Document());
    // The device gets its hardkeys before any child element is read.
    CFolderSet::AddHardkeysVorn(created.get());
    CZcfLoadState::Module& entry = *modules.Add(*id, std::move(created));
    for (const pugi::xml_node child : CZcfContext::Children(module))
        ReadModuleChild(child, entry);
}

void CZcfSectionReader::ReadModuleChild(const pugi::xml_node& child,
                                        CZcfLoadState::Module& module) {
    CFolderDevice& device = *module.object;
    const std::string_view text = CZcfContext::Text(child);
    if (CZcfContext::Is(child, "Name")) {
        device.SetFolderName(m_context.String(child));
    } else if (CZcfContext::Is(child, "Position") || CZcfContext::Is(child, "PosXPosY")) {
        // Exactly two integers are needed. "10 20" sets the position to (10, 20), and "10 20 30"
        // does too, since only two words are parsed. "10" or "10 x" leaves the position unchanged.
        if (const auto xy = CZcfValues::ParseInts(text, 2); xy.size() == 2)
            device.SetPosition(CPoint{xy[0], xy[1]});
    } else if (CZcfContext::Is(child, "Dimension") || CZcfContext::Is(child, "WidthHeight")) {
        if (const auto size = CZcfValues::ParseInts(text, 2); size.size() == 2)
            device.SetDimension(size[0], size[1]);
    } else if (CZcfContext::Is(child, "Hidden")) {
        device.SetHidden(IsTrue(child));
    } else if (CZcfContext::Is(child, "ActionList")) {
        m_context.TakeActions(child, device);
    } else if (CZcfContext::Is(child, "UDP_FunctionID")) {
        if (const auto function = CZcfValues::ParseHex(text))
            device.SetFunctionID(CFunctionID(*function));
    } else if (CZcfContext::Is(child, "GID")) {
        if (const auto gid = CZcfValues::ParseHex(text))
            device.SetGID(*gid);
    } else if (CZcfContext::Is(child, "FirstPage")) {
        device.SetFirstPageId(CZcfContext::Id(child).value_or(0));
    } else if (CZcfContext::Is(child, "Next")) {
        device.SetNextId(CZcfContext::Id(child).value_or(0));
    } else if (CZcfContext::Is(child, "ModuleExtData")) {
        // The data is found only if its MODULEEXTDATA was read earlier in the document; otherwise
        // the device keeps its extended data unchanged.
        const auto id = CZcfContext::Id(child);
        const auto& data = m_context.State().extendedData;
        if (const CExtendedData* found = id ? data.Find(*id) : nullptr)
            device.SetExtendedData(*found);
    } else if (CZcfContext::Is(child, "Key")) {
        // Key ids are only recorded here, so a key may be defined after the module that names it.
        if (const auto key = CZcfContext::Id(child))
            module.keys.push_back(*key);
    }
    // "icon" is accepted: the model has no device icon.
}

void CZcfSectionReader::ReadRoots(const pugi::xml_node& roots) {
    // The ids stand a few levels down (ROOT, UserCF); any depth is accepted.
    for (pugi::xml_node node = roots.first_child(); node; node = NextInside(node, roots)) {
        // Wrapper elements such as ROOT and UserCF are tried too; they match no root name and are
        // ignored.
        if (node.type() == pugi::node_element)
            ReadRootEntry(node);
    }
}

void CZcfSectionReader::ReadRootEntry(const pugi::xml_node& entry) {
    CZcfLoadState& state = m_context.State();
    // An entry with no valid id gives 0, which take leaves as 0, so a later naming can still claim
    // that root.
    const auto id = CZcfContext::Id(entry).value_or(0);
    // The first naming of each root counts.
    auto take = [id](std::int32_t& root) {
        if (root == 0)
            root = id;
    };
    if (CZcfContext::Is(entry, "SystemModule"))
        take(state.systemModule);
    else if (CZcfContext::Is(entry, "Home"))
        take(state.home);
    else if (CZcfContext::Is(entry, "Device"))
        take(state.device);
    else if (CZcfContext::Is(entry, "TemplateModule"))
        take(state.templateModule);
    else if (CZcfContext::Is(entry, "CFReadOnly") && !state.readOnly)
        state.readOnly = IsTrue(entry);
    // CFModified is accepted: a configuration that was just read is not modified.
}

void CZcfSectionReader::ReadUserComments(const pugi::xml_node& comments) {
    CSysPropsQM140& properties = m_context.Document().GetSystemProperties();
    // The header is copied out, changed through GetVersionString with the unescaped comment text,
    // and set back, because the properties hand out a copy.
    CCFSegHeader header = properties.GetCCFSegHeader();
    header.GetVersionString(CStringEscape::FromXmlText(comments.child_value()));
    properties.SetCCFSegHeader(header);
}
