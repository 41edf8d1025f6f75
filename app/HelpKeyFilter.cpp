#include "HelpKeyFilter.h"

#include "HelpTopics.h"

#include <QKeyEvent>
#include <QWidget>

CHelpKeyFilter::CHelpKeyFilter(std::function<void(const std::string&)> open, QObject* parent)
    : QObject(parent), m_open(std::move(open)) {}

std::string CHelpKeyFilter::TopicFor(const QObject* widget) {
    for (const QObject* object = widget; object; object = object->parent()) {
        if (std::string page = CHelpTopics::PageFor(object->objectName().toStdString());
            !page.empty())
            return page;
    }
    return {};
}

bool CHelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    const std::string page = TopicFor(watched);
    if (page.empty())
        return false;
    // Taking the override keeps the main window's F1 (the manual's first page) from
    // answering for a docked or floating page; the key press that follows opens the section.
    event->accept();
    if (type == QEvent::KeyPress)
        m_open(page);
    return true;
}
