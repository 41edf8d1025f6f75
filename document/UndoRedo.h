#pragma once

#include <optional>
#include <vector>

class CUndoRedoElement;

// The undo list (0) and the redo list (1) of a document, oldest element first. The lists own
// their elements.
//
// The history also knows its clean state: the number of undo elements at which the model is
// the one last saved (or opened). The document is unmodified exactly while the undo list has
// that many elements. Dropping the oldest element moves the clean state down with the rest;
// it is lost when the element leading to it is dropped or when a new edit discards the redo
// steps that led back to it.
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
    // An element whose applying the user declined goes back onto the list it came from. For
    // the undo list the redo list is emptied.
    void PutBack(CUndoRedoElement* element, int list);
    // Removes and returns the newest element of the list (the caller owns it); null when empty.
    CUndoRedoElement* GetElement(int list);
    int GetNrOfElements(int list) const;
    // The type of the newest element of the list, without taking it; -1 when it is empty.
    int GetNewestType(int list) const;
    bool CanUndo() const { return !m_lists[UndoList].empty(); }
    bool CanRedo() const { return !m_lists[RedoList].empty(); }
    // Destroys every element of the list; while the document's window closes they take the
    // objects they hold with them.
    void RemoveAllElements(int list);
    void SetMaxUndo(int maximum) { m_maximum[UndoList] = maximum; }
    void SetMaxRedo(int maximum) { m_maximum[RedoList] = maximum; }
    int GetMaxUndo() const { return m_maximum[UndoList]; }
    int GetMaxRedo() const { return m_maximum[RedoList]; }

    // The model as it stands now is the saved one.
    void SetClean() { m_clean = m_lists[UndoList].size(); }
    // The model differs from the saved one in a way no undo or redo step takes back.
    void ForgetClean() { m_clean.reset(); }
    bool IsClean() const { return m_clean == m_lists[UndoList].size(); }

    // The element whose edit is being made (while CDocumentEdit::Record changes the model),
    // or null: the links that objects taken out meanwhile lose are kept in it.
    CUndoRedoElement* GetRecording() const { return m_recording; }
    void SetRecording(CUndoRedoElement* element) { m_recording = element; }

private:
    static bool IsList(int list);
    // Removes and destroys the oldest element; only the undo list's oldest may take the
    // objects it holds with it.
    void DropOldest(int list);
    // Empties the redo list: a clean state ahead of the undo list can no longer be reached.
    void DiscardRedoList();
    // A clean state ahead of the position, which only the redo steps led to, is lost.
    void DiscardClean(std::size_t position);
    // Tells the element which of its held objects another element still holds.
    void SpareSharedObjects(CUndoRedoElement& element) const;

    std::vector<CUndoRedoElement*> m_lists[2];
    int m_maximum[2] = {InitialMaximum, InitialMaximum};
    CUndoRedoElement* m_recording = nullptr;
    std::optional<std::size_t> m_clean = 0;
};
