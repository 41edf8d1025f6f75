#pragma once

class CClipboard;
class CDocBase;

// The one question asked before a copy that carries links and jumps lands in another
// configuration, which keeps none of them. Every road that brings such a copy there asks it:
// a drop on the canvas, a paste on the canvas or in the tree, a drag in the tree.
class CLinkLossQuestion {
public:
    static constexpr const char* Caption = "Moving and Copying an Object";
    static constexpr const char* Text =
        "The object you want to move or copy contains one or more   \nlinks and jumps.  The "
        "links and jumps will be removed when you   \nmove or copy the selected object to "
        "another configuration file. \n\nDo you want to continue?";

    // True when pasting the clipboard's content into the target keeps all its links (it has
    // none, or the target is the configuration it was copied from), or the user agrees that
    // they go.
    static bool Agrees(const CClipboard& clipboard, CDocBase& target);
};
