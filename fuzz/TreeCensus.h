#pragma once

class CDocVorn;

// The consistency check of a configuration a reader built from outside bytes: every device,
// page, widget and key stands once in the tree with its parent and document, every frame
// member stands on the frame's page, every alias target is an object of the tree and every
// link count equals the number of aliases naming the object, and every pooled bitmap is
// counted exactly by the widgets that use it. A failed check aborts, naming its line.
class CTreeCensus {
public:
    enum class Aliases {
        NeedTargets,    // a reader that refuses aliases without targets
        MayLackTargets, // a reader that keeps them: all targets missing, none counted
    };

    static void Check(CDocVorn& document, Aliases aliases);
};
