#pragma once

class CDocBase;
class CUndoRedoElement;

// Undoes and redoes the zoom factor of the whole configuration (450) and the widget order of
// a page (500).
class CUndoZoomOrderApplier {
public:
    using Element = CUndoRedoElement;

    explicit CUndoZoomOrderApplier(CDocBase& document) : m_doc(document) {}

    bool ApplyZoom(Element& element, Element& opposite);
    bool ApplyWidgetOrder(Element& element, Element& opposite);

private:
    CDocBase& m_doc;
};
