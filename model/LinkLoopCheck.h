#pragma once

#include "LoopFinder.h"
#include "PointerIndex.h"

#include <cstddef>
#include <string>
#include <vector>

class CActionSet;
class CFolder;
class CModelDocument;

// Finds chains of links that come back to where they started. A link to a button, hard key
// or device runs that object's action list, which may link on; a chain that returns to its
// start would make the remote run forever. The check takes time linear in the configuration.
class CLinkLoopCheck {
public:
    explicit CLinkLoopCheck(const CModelDocument& document);

    // Empty when there is no loop; otherwise the first loop found, naming its objects:
    // the links of button "Power" (page "TV 1" of device "TV") lead back to it:
    // button "Power" (...) -> device "Amp" -> button "Power" (...)
    std::string FindLoop() const;

private:
    // An owner of an action list: a device, a button or a hard key.
    struct Node {
        const void* object = nullptr;
        const CActionSet* actions = nullptr;
        std::string (*describe)(const Node&) = nullptr;
        const CFolder* device = nullptr;
        const CFolder* page = nullptr;
    };
    void AddFolder(const CFolder& folder, const CFolder* device);
    // Adds the nodes a node's links lead to.
    void AddTargets(const Node& node, CLoopFinder::Graph& graph) const;

    std::vector<Node> m_nodes;
    CPointerIndex m_byObject; // to its node
};
