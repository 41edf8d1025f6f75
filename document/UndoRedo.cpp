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

void CUndoRedo::PutBack(CUndoRedoElement* element, int list) {
    if (list == RedoList) {
        AddElement(element, RedoList);
        return;
    }
    AddElement(element, UndoList, true);
    DiscardRedoList();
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

int CUndoRedo::GetNewestType(int list) const {
    if (!IsList(list) || m_lists[list].empty())
        return -1;
    return m_lists[list].back()->GetElementType();
}

void CUndoRedo::RemoveAllElements(int list) {
    if (!IsList(list))
        return;
    // The model stays as it is: a clean state is kept where the history can still reach it.
    std::vector<CUndoRedoElement*>& elements = m_lists[list];
    if (list == UndoList)
        m_clean = IsClean() ? std::optional<std::size_t>(0) : std::nullopt;
    else
        DiscardClean(m_lists[UndoList].size());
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
        // The states before the dropped step are out of reach; those after it count one
        // element less.
        if (m_clean && *m_clean == 0)
            m_clean.reset();
        else if (m_clean)
            --*m_clean;
    } else {
        oldest->SetKeepObjects(true);
        // The redo list overflows only when it is kept shorter than the undo list; its
        // farthest steps go, and with them, to be safe, any clean state ahead.
        DiscardClean(m_lists[UndoList].size());
    }
    delete oldest;
}

// A new edit makes the redo steps unreachable: what only they hold (objects an undone edit
// had put into the tree) goes with them. An object that is back in the tree, or that another
// element still holds, stays.
void CUndoRedo::DiscardRedoList() {
    std::vector<CUndoRedoElement*>& elements = m_lists[RedoList];
    DiscardClean(m_lists[UndoList].size());
    while (!elements.empty()) {
        CUndoRedoElement* element = elements.front();
        elements.erase(elements.begin());
        SpareSharedObjects(*element);
        element->MarkDropped();
        delete element;
    }
}

void CUndoRedo::DiscardClean(std::size_t position) {
    if (m_clean && *m_clean > position)
        m_clean.reset();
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
