/*
 * Finds one cycle by iterative depth-first search. Find starts Walk from each node still
 * Unvisited. Walk keeps its own Step stack and marks a node OnPath while it is on the stack and
 * Done once all its links are followed. The marks and the path buffer are shared by every walk, so
 * a node finished in one walk is never entered again.
 */
#include "LoopFinder.h"

#include <algorithm>

namespace {

enum class Mark : unsigned char { Unvisited, OnPath, Done };

struct Step {
    std::size_t node;
    std::size_t next; // the position in the graph's targets of the next link to follow
};

// Walks from start; a link into a node still on the path closes a loop.
std::vector<std::size_t> Walk(std::size_t start, const CLoopFinder::Graph& graph,
                              std::vector<Mark>& marks, std::vector<Step>& path) {
    path.assign(1, {start, graph.first[start]});
    marks[start] = Mark::OnPath;
    while (!path.empty()) {
        Step& top = path.back();
        // first[node + 1] is where the node's targets end, so reaching it means every link has
        // been followed; with first {0, 2, 3}, node 0 is finished when next reaches 2.
        if (top.next == graph.first[top.node + 1]) {
            marks[top.node] = Mark::Done;
            path.pop_back();
            continue;
        }
        const std::size_t target = graph.targets[top.next++];
        if (marks[target] == Mark::OnPath) {
            // The target is still on the path, so the loop runs from its step up to the top; with
            // path 3, 5 and a link from 5 to 3, the loop is {3, 5, 3}.
            const auto from = std::find_if(path.begin(), path.end(),
                                           [target](const Step& s) { return s.node == target; });
            std::vector<std::size_t> loop;
            for (auto step = from; step != path.end(); ++step)
                loop.push_back(step->node);
            loop.push_back(target);
            return loop;
        }
        // A Done target was fully explored without closing a loop, so it is skipped.
        if (marks[target] == Mark::Unvisited) {
            marks[target] = Mark::OnPath;
            path.push_back({target, graph.first[target]});
        }
    }
    return {};
}

} // namespace

std::vector<std::size_t> CLoopFinder::Find(const Graph& graph) {
    std::vector<Mark> marks(graph.NrOfNodes(), Mark::Unvisited);
    std::vector<Step> path;
    for (std::size_t start = 0; start < graph.NrOfNodes(); ++start) {
        if (marks[start] != Mark::Unvisited)
            continue;
        if (std::vector<std::size_t> loop = Walk(start, graph, marks, path); !loop.empty())
            return loop;
    }
    return {};
}
