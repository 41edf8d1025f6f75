#pragma once

#include "CcfContent.h"
#include "LoopFinder.h"

#include <cstddef>
#include <string>
#include <vector>

// Finds link loops in a checked CCF content. A button, key or device link runs its target's
// action list, which may link on; links leading back to where they started would make the
// remote run forever. Throws CCcfError naming the loop.
class CCcfLinkCheck {
public:
    explicit CCcfLinkCheck(const CCcfContent& content);

    void Check() const;

private:
    // Every owner of an action list is a node: the devices, then the items, then the keys.
    std::size_t NrOfNodes() const;
    const CCcfContent::ActionList& Actions(std::size_t node) const;
    std::string Name(std::size_t node) const;
    // Adds the nodes the links of a node's list lead to; a key link to a key without a record
    // leads nowhere.
    void AddTargets(std::size_t node, CLoopFinder::Graph& graph) const;
    std::size_t KeyNode(std::uint16_t device, std::uint8_t keyId) const;
    [[noreturn]] void ReportLoop(const std::vector<std::size_t>& loop) const;

    const CCcfContent& m_content;
    std::size_t m_firstItem;
    std::size_t m_firstKey;
    // The node of each key record by device x 256 + key id; NrOfNodes() where there is none.
    std::vector<std::size_t> m_keyNodes;
};
