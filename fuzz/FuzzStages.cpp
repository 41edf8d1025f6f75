/*
 * Collects fuzz stage names in one function-local static report: Require adds names to the
 * required set and Reached to the reached set, both without duplicates. At process exit the
 * report's destructor prints a verdict, but only when TESSARO_FUZZ_STAGES is set.
 */
#include "FuzzStages.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Prints the line when the process ends, after the last input has run.
struct Report {
    std::set<std::string> required;
    std::set<std::string> reached;

    ~Report() {
        if (!std::getenv("TESSARO_FUZZ_STAGES"))
            return;
        std::string missing;
        // Required stages never reached are joined with ", " in sorted set order, e.g. "a, c".
        for (const std::string& stage : required) {
            if (!reached.count(stage))
                missing += (missing.empty() ? "" : ", ") + stage;
        }
        if (missing.empty())
            std::fprintf(stderr, "fuzz-stages: reached every deepest stage\n");
        else
            std::fprintf(stderr, "fuzz-stages: missing: %s\n", missing.c_str());
    }
};

Report& TheReport() {
    static Report report;
    return report;
}

} // namespace

void CFuzzStages::Require(std::initializer_list<const char*> deepest) {
    for (const char* stage : deepest)
        TheReport().required.insert(stage);
}

void CFuzzStages::Reached(const char* stage) {
    TheReport().reached.insert(stage);
}
