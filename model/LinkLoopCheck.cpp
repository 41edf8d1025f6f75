/*
 * Walks the document's folder tree depth-first and makes one node for each action-list owner: a
 * device, then its keys, then a page's buttons, then its sub-folders. Each node remembers its
 * device and page so it can describe itself. The constructor indexes the nodes by object pointer,
 * and FindLoop uses that index to turn alias actions into graph edges for CLoopFinder.
 */
#include "LinkLoopCheck.h"

#include "ActionAlias.h"
#include "ActionSet.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "WidgetButton.h"

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// With page "TV 1" and device "TV" this gives ` (page "TV 1" of device "TV")`; with only the
// device it gives ` (device "TV")`; with neither it gives an empty string.
std::string Where(const CFolder* page, const CFolder* device) {
    std::string where;
    if (page)
        where = "page " + Quoted(page->GetFolderName());
    if (device)
        where += (where.empty() ? "device " : " of device ") + Quoted(device->GetFolderName());
    return where.empty() ? where : " (" + where + ")";
}

} // namespace

CLinkLoopCheck::CLinkLoopCheck(const CModelDocument& document) {
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        if (const CFolder* folder = document.GetFolder(f))
            AddFolder(*folder, nullptr);
    }
    // The index is built only after the walk is complete. It stores node numbers, so it does not
    // depend on where m_nodes keeps its elements.
    m_byObject.Reset(m_nodes.size());
    for (std::size_t n = 0; n < m_nodes.size(); ++n)
        m_byObject.Add(m_nodes[n].object, n);
}

void CLinkLoopCheck::AddFolder(const CFolder& folder, const CFolder* device) {
    const auto add = [this](const Node& node) { m_nodes.push_back(node); };
    if (const auto* owner = dynamic_cast<const CFolderDevice*>(&folder)) {
        // A device becomes the device for its own node and for everything beneath it; a device
        // nested inside another replaces the outer one for its own subtree.
        device = &folder;
        add({owner, &owner->GetActionSet(),
             [](const Node& n) { return "device " + Quoted(n.device->GetFolderName()); }, device,
             nullptr});
    }
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        const CHardkey* key = folder.GetHardkey(k);
        if (!key)
            continue;
        add({key, &key->GetActionSet(),
             [](const Node& n) {
                 const auto* key = static_cast<const CHardkey*>(n.object);
                 return "key " + Quoted(key->GetHardkeyName()) + Where(nullptr, n.device);
             },
             device, nullptr});
    }
    if (const auto* page = dynamic_cast<const CFolderPage*>(&folder)) {
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            // Widgets that are not buttons get no node, so a link aimed at one finds nothing in
            // the index and adds no edge.
            const auto* button = dynamic_cast<const CWidgetButton*>(page->GetWidget(w));
            if (!button)
                continue;
            add({button, &button->GetActionSet(),
                 [](const Node& n) {
                     const auto* button = static_cast<const CWidgetButton*>(n.object);
                     return "button " + Quoted(button->GetLabel()) + Where(n.page, n.device);
                 },
                 device, page});
        }
    }
    for (int f = 0; f < folder.GetNrOfFolders(); ++f) {
        if (const CFolder* child = folder.GetFolder(f))
            AddFolder(*child, device);
    }
}

void CLinkLoopCheck::AddTargets(const Node& node, CLoopFinder::Graph& graph) const {
    for (int a = 0; a < node.actions->GetNrOfActions(); ++a) {
        // Only an action of the link type runs another list, as the remote runs them. Most
        // actions are IR codes: the type is asked before the cast.
        const CAction* action = node.actions->GetAction(a);
        const auto* alias = action && action->GetActionType() == CAction::TypeAlias
                                ? dynamic_cast<const CActionAlias*>(action)
                                : nullptr;
        if (!alias)
            continue;
        const void* target = nullptr;
        switch (alias->GetAliasType()) {
        case CActionAlias::AliasButton:
            target = alias->GetWidgetButton();
            break;
        case CActionAlias::AliasKey:
            target = alias->GetHardkey();
            break;
        case CActionAlias::AliasDevice:
            target = alias->GetFolderDevice();
            break;
        default:
            break; // a jump shows a page and runs nothing
        }
        // A target that has no node (null, or outside the walked tree) adds no edge.
        if (const std::size_t found = m_byObject.Find(target); found != CPointerIndex::None)
            graph.targets.push_back(found);
    }
}

std::string CLinkLoopCheck::FindLoop() const {
    CLoopFinder::Graph graph;
    graph.first.reserve(m_nodes.size() + 1);
    for (const Node& node : m_nodes) {
        // The targets pushed before each EndNode belong to the current node, so AddTargets and
        // EndNode must alternate in m_nodes order for the node numbers to line up.
        AddTargets(node, graph);
        graph.EndNode();
    }
    const std::vector<std::size_t> loop = CLoopFinder::Find(graph);
    if (loop.empty())
        return {};
    // Each node describes itself with the function stored when it was created. For a loop of nodes
    // 3 and 0, the chain reads "name3 -> name0".
    const auto name = [this](std::size_t node) { return m_nodes[node].describe(m_nodes[node]); };
    std::string chain;
    for (std::size_t i = 0; i < loop.size(); ++i)
        chain += (i ? " -> " : "") + name(loop[i]);
    return "the links of " + name(loop.front()) + " lead back to it: " + chain;
}
