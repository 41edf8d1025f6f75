#pragma once

#include "DocBase.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"

// What the property page tests read of a document's undo list.
class CUndoListProbe {
public:
    static int Count(CDocBase& doc) {
        return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
    }
    // The type of the newest undo element, which stays on the list; -1 when there is none.
    static int NewestType(CDocBase& doc) {
        CUndoRedoElement* newest = doc.GetUndoRedo().GetElement(CUndoRedo::UndoList);
        if (!newest)
            return -1;
        const int type = newest->GetElementType();
        doc.GetUndoRedo().AddElement(newest, CUndoRedo::UndoList, true);
        return type;
    }
};
