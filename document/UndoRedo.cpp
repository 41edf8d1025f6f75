#include "UndoRedo.h"

#include "UndoRedoElement.h"

CUndoRedo::CUndoRedo() {
    RemoveAllElements(UndoList);
    RemoveAllElements(RedoList);
}

CUndoRedo::~CUndoRedo() {
    RemoveAllElements(UndoList);
    RemoveAllElements(RedoList);
}

bool CUndoRedo::IsList(int list) {
    return list == UndoList || list == RedoList;
}

int CUndoRedo::AddElement(CUndoRedoElement* element, int list, bool bKeepRedo) {
    if (!element || !IsList(list))
        return -1;
    // A new edit makes the redo list meaningless; it goes before anything is dropped, so
    // that what it holds does not count as held elsewhere.
    if (list == UndoList && !bKeepRedo)
        DiscardRedoList();
    std::vector<CUndoRedoElement*>& elements = m_lists[list];
    while (!elements.empty() &&
           static_cast<int>(elements.size()) >= m_maximum[static_cast<std::size_t>(list)])
        DropOldest(list);
    elements.push_back(element);
    return static_cast<int>(elements.size()) - 1;
}

CUndoRedoElement* CUndoRedo::GetElement(int list) {
    if (!IsList(list) || m_lists[list].empty())
        return nullptr;
    CUndoRedoElement* newest = m_lists[list].back();
    m_lists[list].pop_back();
    return newest;
}

int CUndoRedo::GetNrOfElements(int list) const {
    return IsList(list) ? static_cast<int>(m_lists[list].size()) : 0;
}

void CUndoRedo::RemoveAllElements(int list) {
    if (!IsList(list))
        return;
    std::vector<CUndoRedoElement*>& elements = m_lists[list];
    while (!elements.empty()) {
        CUndoRedoElement* element = elements.front();
        elements.erase(elements.begin());
        // While the window closes the element destroys what it holds: an object that a
        // remaining element holds as well is left to the last of them.
        SpareSharedObjects(*element);
        delete element;
    }
}

void CUndoRedo::DropOldest(int list) {
    std::vector<CUndoRedoElement*>& elements = m_lists[list];
    CUndoRedoElement* oldest = elements.front();
    elements.erase(elements.begin());
    // The widget order of a z-order element names widgets of the tree.
    if (oldest->GetElementType() == ZOrderElement)
        oldest->ClearWidgetOrder();
    if (list == UndoList) {
        SpareSharedObjects(*oldest);
        oldest->MarkDropped();
    } else {
        oldest->SetKeepObjects(true);
    }
    delete oldest;
}

// A new edit makes the redo steps unreachable: what only they hold (objects an undone edit
// had put into the tree) goes with them. An object that is back in the tree, or that another
// element still holds, stays.
void CUndoRedo::DiscardRedoList() {
    std::vector<CUndoRedoElement*>& elements = m_lists[RedoList];
    while (!elements.empty()) {
        CUndoRedoElement* element = elements.front();
        elements.erase(elements.begin());
        SpareSharedObjects(*element);
        element->MarkDropped();
        delete element;
    }
}

void CUndoRedo::SpareSharedObjects(CUndoRedoElement& element) const {
    for (const CModelObject* held : element.GetHeldObjects()) {
        for (const std::vector<CUndoRedoElement*>& elements : m_lists) {
            for (const CUndoRedoElement* other : elements) {
                if (other != &element && other->Holds(held))
                    element.SpareObject(held);
            }
        }
    }
}
