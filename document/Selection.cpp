#include "Selection.h"

void CCeSelection::Set(int kind, CDocBase* document, CFolderPage* page, CWidget* widget,
                       CFolder* folder) {
    m_kind = kind;
    m_document = document;
    m_page = page;
    m_widget = widget;
    m_folder = folder;
}

void CCeSelection::Clear() {
    *this = CCeSelection();
}
