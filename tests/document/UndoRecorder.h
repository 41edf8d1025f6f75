#pragma once

#include <functional>

class CDocBase;
class CFolder;
class CFolderPage;
class CUndoRedoElement;
class CWidget;

// Records undo elements the way the editing commands do: a new element gets its type, the
// references and the values as they are before the change, and the document; it goes onto
// the undo list as a new edit (emptying the redo list); then the model is changed and the
// document marked modified.
class CUndoRecorder {
public:
    using Fill = std::function<void(CUndoRedoElement&)>;
    using Change = std::function<void()>;

    explicit CUndoRecorder(CDocBase& document) : m_document(document) {}

    // Records an element of the type filled by fill, then runs change.
    CUndoRedoElement* Record(int type, const Fill& fill, const Change& change);

    // What cutting or deleting does with an object that an element keeps: it leaves the
    // tree without being destroyed and the aliases it carries stop counting.
    static void TakeOut(CFolderPage& page, CWidget* widget);
    static void TakeOut(CFolder& parent, CFolder* folder);
    // Takes a top-level folder out of the document the same way.
    void TakeOutTopLevel(CFolder* folder);

private:
    CDocBase& m_document;
};
