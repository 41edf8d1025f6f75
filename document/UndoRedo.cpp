#include "UndoRedo.h"

// Placeholder until the undo history is complete.
CUndoRedo::CUndoRedo() = default;
CUndoRedo::~CUndoRedo() = default;
void CUndoRedo::RemoveAllElements(int) {}
