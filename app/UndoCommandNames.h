#pragma once

class CDocVorn;
class QAction;

// The Edit menu's Undo and Redo name the step they take ("&Undo Move", "Redo Delete Button
// (Ctrl+Y)" as the tooltip); the names come from the undo history's table of edits.
class CUndoCommandNames {
public:
    // Names and enables both commands for the document (none: plain and disabled).
    static void Update(QAction& undo, QAction& redo, CDocVorn* document);
};
