#include "LoopFinder.h"

#include <algorithm>

namespace {

enum class Mark : unsigned char { Unvisited, OnPath, Done };

struct Step {
    std::size_t node;
    std::vector<std::size_t> targets;
    std::size_t next = 0;
};

// Walks from start; a link into a node still on the path closes a loop.
std::vector<std::size_t> Walk(std::size_t start, const CLoopFinder::Targets& targets,
                              std::vector<Mark>& marks) {
    std::vector<Step> path{{start, targets(start)}};
    marks[start] = Mark::OnPath;
    while (!path.empty()) {
        Step& top = path.back();
        if (top.next == top.targets.size()) {
            marks[top.node] = Mark::Done;
            path.pop_back();
            continue;
        }
        const std::size_t target = top.targets[top.next++];
        if (marks[target] == Mark::OnPath) {
            const auto from = std::find_if(path.begin(), path.end(),
                                           [target](const Step& s) { return s.node == target; });
            std::vector<std::size_t> loop;
            for (auto step = from; step != path.end(); ++step)
                loop.push_back(step->node);
            loop.push_back(target);
            return loop;
        }
        if (marks[target] == Mark::Unvisited) {
            marks[target] = Mark::OnPath;
            path.push_back({target, targets(target)});
        }
    }
    return {};
}

} // namespace

std::vector<std::size_t> CLoopFinder::Find(std::size_t count, const Targets& targets) {
    std::vector<Mark> marks(count, Mark::Unvisited);
    for (std::size_t start = 0; start < count; ++start) {
        if (marks[start] != Mark::Unvisited)
            continue;
        if (std::vector<std::size_t> loop = Walk(start, targets, marks); !loop.empty())
            return loop;
    }
    return {};
}
