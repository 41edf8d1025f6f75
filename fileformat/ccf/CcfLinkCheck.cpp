/*
 * Builds a graph whose nodes are the owners of action lists (devices, then items, then keys) and
 * whose edges are button, device and key links. CLoopFinder searches it, and a loop found is
 * thrown as a CCcfError that lists the chain. Key links go through a table indexed by device x 256
 * + key id, which the constructor fills once. Targets are used as indexes unchecked, so the
 * content must be validated first.
 */
#include "CcfLinkCheck.h"

#include "CcfError.h"
#include "CcfFormat.h"

// Example: 3 devices and 10 items make items nodes 3 to 12 and keys nodes from 13. NrOfNodes()
// works here because m_content and m_firstKey are declared, and so set, before m_keyNodes.
CCcfLinkCheck::CCcfLinkCheck(const CCcfContent& content)
    : m_content(content), m_firstItem(content.devices.size()),
      m_firstKey(content.devices.size() + content.items.size()),
      m_keyNodes(content.devices.size() * 256, NrOfNodes()) {
    // A later record for the same device and key id overwrites an earlier one.
    for (std::size_t k = 0; k < content.keys.size(); ++k)
        m_keyNodes[content.keys[k].device * 256u + content.keys[k].keyId] = m_firstKey + k;
}

std::size_t CCcfLinkCheck::NrOfNodes() const {
    return m_firstKey + m_content.keys.size();
}

const CCcfContent::ActionList& CCcfLinkCheck::Actions(std::size_t node) const {
    if (node < m_firstItem)
        return m_content.devices[node].actions;
    if (node < m_firstKey)
        return m_content.items[node - m_firstItem].actions;
    return m_content.keys[node - m_firstKey].actions;
}

std::string CCcfLinkCheck::Name(std::size_t node) const {
    if (node < m_firstItem)
        return "device " + std::to_string(node);
    if (node < m_firstKey)
        return "item " + std::to_string(node - m_firstItem);
    const CCcfContent::Key& key = m_content.keys[node - m_firstKey];
    return "key " + std::to_string(key.keyId) + " of device " + std::to_string(key.device);
}

std::size_t CCcfLinkCheck::KeyNode(std::uint16_t device, std::uint8_t keyId) const {
    return m_keyNodes[device * 256u + keyId];
}

void CCcfLinkCheck::AddTargets(std::size_t node, CLoopFinder::Graph& graph) const {
    std::vector<std::size_t>& targets = graph.targets;
    for (const CCcfContent::Action& action : Actions(node)) {
        // Only these three link kinds run another list; IR codes, jumps, beeps and delays add no
        // edge.
        if (action.kind == CCcfFormat::ActionButtonLink)
            targets.push_back(m_firstItem + action.target);
        else if (action.kind == CCcfFormat::ActionDeviceLink)
            targets.push_back(action.target);
        else if (action.kind == CCcfFormat::ActionKeyLink) {
            const std::size_t key = KeyNode(action.target, action.keyId);
            // NrOfNodes() marks a key without a record, so the link adds no edge.
            if (key != NrOfNodes())
                targets.push_back(key);
        }
    }
}

void CCcfLinkCheck::Check() const {
    CLoopFinder::Graph graph;
    for (std::size_t node = 0; node < NrOfNodes(); ++node) {
        AddTargets(node, graph);
        // Called once for each node, in node order, even when the node added no targets.
        graph.EndNode();
    }
    const std::vector<std::size_t> loop = CLoopFinder::Find(graph);
    if (!loop.empty())
        ReportLoop(loop);
}

void CCcfLinkCheck::ReportLoop(const std::vector<std::size_t>& loop) const {
    std::string chain;
    // Example: a loop of device 0 and item 2 reads "device 0 -> item 2".
    for (std::size_t i = 0; i < loop.size(); ++i)
        chain += (i ? " -> " : "") + Name(loop[i]);
    throw CCcfError("the links of " + Name(loop.front()) + " lead back to it: " + chain);
}
