#pragma once

#include <functional>

class CActionAlias;
class CActionSet;
class CKeptAliases;
class CModelDocument;
class CModelObject;

// Removes the aliases that refer to an object about to be deleted. The walk visits the
// document's top-level folders in order; in each, every page's buttons' action lists, then
// every hard key's list, then (from folder 1 on) the folder's own device action list.
// Removing an alias destroys it, which lowers the counts of all its targets; given a keeper,
// the alias goes into it instead, detached with its counts lowered, so that an undo can put
// it back. The walk stops as soon as `finished` says the object is no longer linked.
class CAliasRemover {
public:
    using Matches = std::function<bool(const CActionAlias&)>;
    using Finished = std::function<bool()>;

    static void Remove(CModelDocument* document, const Matches& matches, const Finished& finished,
                       CKeptAliases* kept = nullptr);

private:
    struct Walk {
        const Matches& matches;
        const Finished& finished;
        CKeptAliases* kept;
    };

    // False when the walk must stop.
    static bool RemoveFromList(CModelObject* owner, CActionSet& actions, const Walk& walk);
};
