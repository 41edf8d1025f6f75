#pragma once

#include <initializer_list>

// How deep a fuzz target's inputs get, so that the smoke script can tell seeds that never
// reach the code under test (refused at the first check, say) from seeds that do.
//
// A target names, once, the stages its seed folder as a whole must reach (the last step of
// each road through the target), and marks each stage when a run gets there. When the
// environment variable TESSARO_FUZZ_STAGES is set, the process ends by printing one line to
// standard error: "fuzz-stages: reached every deepest stage" or "fuzz-stages: missing: <the
// stages no run reached>".
class CFuzzStages {
public:
    static void Require(std::initializer_list<const char*> deepest);
    static void Reached(const char* stage);

    // Requires the stages when constructed: a target names its deepest stages with one object
    // at namespace scope.
    struct Deepest {
        Deepest(std::initializer_list<const char*> deepest) { Require(deepest); }
    };
};
