#pragma once

#include <string>

class CModelDocument;

// A deterministic text of a whole configuration, for comparing documents in tests: every
// folder with its type, name, size and link count; every widget in stacking order with its
// class, geometry (model and display), font, labels, colours, pictures (by checksum and
// size, since pool indices may differ), transparency, link count, group state and actions
// (aliases with their targets and whether they count); every frame with its rectangle and its
// members' indices; hard keys that are linked.
//
// Selection marks are left out unless asked for: undo and redo restore the model, not which
// widgets carry the selected flag, so a widget's group state is written as "member" or
// "free" only. With marks, the raw group state (0, 1, 2) and the selected flag are written.
class CModelDump {
public:
    enum class Marks { Without, With };

    static std::string Of(const CModelDocument& document, Marks marks = Marks::Without);
};
