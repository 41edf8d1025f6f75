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
    // The element type of a z-order change, whose widget references are cleared before it is
    // dropped.
    static constexpr int ZOrderElement = 500;

    CUndoRedo();
    ~CUndoRedo();
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;

    // Appends the element (taking ownership) and answers its index; -1 for null or an unknown
    // list. A full list first drops its oldest element. A new undo element without bKeepRedo
    // empties the redo list; the discarded elements destroy no model object.
    int AddElement(CUndoRedoElement* element, int list, bool bKeepRedo = false);
    // Removes and returns the newest element of the list (the caller owns it); null when empty.
    CUndoRedoElement* GetElement(int list);
    int GetNrOfElements(int list) const;
    bool CanUndo() const { return !m_lists[UndoList].empty(); }
    bool CanRedo() const { return !m_lists[RedoList].empty(); }
    // Destroys every element of the list; while the document's window closes they take the
    // objects they hold with them.
    void RemoveAllElements(int list);
    void SetMaxUndo(int maximum) { m_maximum[UndoList] = maximum; }
    void SetMaxRedo(int maximum) { m_maximum[RedoList] = maximum; }
    int GetMaxUndo() const { return m_maximum[UndoList]; }
    int GetMaxRedo() const { return m_maximum[RedoList]; }

    // The element whose edit is being made (while CDocumentEdit::Record changes the model),
    // or null: the links that objects taken out meanwhile lose are kept in it.
    CUndoRedoElement* GetRecording() const { return m_recording; }
    void SetRecording(CUndoRedoElement* element) { m_recording = element; }

private:
    static bool IsList(int list);
    // Removes and destroys the oldest element; only the undo list's oldest may take the
    // objects it holds with it.
    void DropOldest(int list);
    void DiscardRedoList();
    // Tells the element which of its held objects another element still holds.
    void SpareSharedObjects(CUndoRedoElement& element) const;

    std::vector<CUndoRedoElement*> m_lists[2];
    int m_maximum[2] = {InitialMaximum, InitialMaximum};
    CUndoRedoElement* m_recording = nullptr;
};
