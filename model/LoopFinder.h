#pragma once

#include <cstddef>
#include <vector>

// Finds a cycle in a directed graph of the nodes 0 to count - 1: depth first, with a stack of
// its own so that chains of any length cannot overflow the program's, in time linear in the
// nodes and edges.
class CLoopFinder {
public:
    // The links of every node, node after node in one list: node n's targets are
    // targets[first[n]] up to targets[first[n + 1]]. One list costs no allocation per node, which
    // mattered for configurations of tens of thousands of buttons.
    struct Graph {
        std::vector<std::size_t> first{0};
        std::vector<std::size_t> targets;

        // Closes the targets of the node being added; what follows belongs to the next one.
        void EndNode() { first.push_back(targets.size()); }
        std::size_t NrOfNodes() const { return first.size() - 1; }
    };

    // The first loop found, as its nodes in order with the first repeated at the end
    // ({3, 5, 3}); empty when there is none.
    static std::vector<std::size_t> Find(const Graph& graph);
};
