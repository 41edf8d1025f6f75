/*
 * The before-hook may take a key; otherwise the list handles it and the after-hook runs.
 */
#include "ActionListView.h"

#include <QKeyEvent>

void CActionListView::keyPressEvent(QKeyEvent* event) {
    if (m_before && m_before(event->key())) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (m_after)
        m_after();
}
