#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Finds a cycle in a directed graph of the nodes 0 to count - 1: depth first, with a stack of
// its own so that chains of any length cannot overflow the program's, in time linear in the
// nodes and edges.
class CLoopFinder {
public:
    using Targets = std::function<std::vector<std::size_t>(std::size_t node)>;

    // The first loop found, as its nodes in order with the first repeated at the end
    // ({3, 5, 3}); empty when there is none.
    static std::vector<std::size_t> Find(std::size_t count, const Targets& targets);
};
