#pragma once

#include <string>

class CModelDocument;

// The whole configuration tree of a document as text, one object a line, for comparing a
// document before and after edits: every folder with its type, name, flags, geometry and
// link count, its hard keys and actions, every page's widgets with their geometry, group
// state, link counts and actions, and its groups. Aliases name their targets by their place
// in the tree ("d2/p1/w0"), so a link that points at a copy instead of the original shows.
class CTreeModelDump {
public:
    static std::string Dump(const CModelDocument& document);
};
