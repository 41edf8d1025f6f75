#pragma once

#include <vector>

class CUndoRedoElement;

// The undo list (0) and the redo list (1) of a document, oldest element first. The lists own
// their elements.
class CUndoRedo {
public:
    static constexpr int UndoList = 0;
    static constexpr int RedoList = 1;
    static constexpr int InitialMaximum = 5;

    CUndoRedo();
    ~CUndoRedo();
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;

    // Appends the element and answers its index. A full list first drops its oldest element.
    // A new undo element without bKeepRedo empties the redo list.
    int AddElement(CUndoRedoElement* element, int list, bool bKeepRedo = false);
    // Removes and returns the newest element of the list (the caller owns it); null when empty.
    CUndoRedoElement* GetElement(int list);
    int GetNrOfElements(int list) const;
    bool CanUndo() const { return !m_lists[UndoList].empty(); }
    bool CanRedo() const { return !m_lists[RedoList].empty(); }
    void RemoveAllElements(int list);
    void SetMaxUndo(int maximum) { m_maximum[UndoList] = maximum; }
    void SetMaxRedo(int maximum) { m_maximum[RedoList] = maximum; }
    int GetMaxUndo() const { return m_maximum[UndoList]; }
    int GetMaxRedo() const { return m_maximum[RedoList]; }

private:
    std::vector<CUndoRedoElement*> m_lists[2];
    int m_maximum[2] = {InitialMaximum, InitialMaximum};
};
