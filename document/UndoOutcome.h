#pragma once

// How applying one undo or redo element ended: it changed the model, the user declined a
// question it asked (nothing changed and the element is kept), or it could not be applied.
enum class UndoOutcome { Applied, Declined, Failed };
