#pragma once

#include <QObject>
#include <functional>
#include <string>

// F1 in a dialog, a page of the properties window or the gallery opens the manual at the
// section about it: the window's object name (or that of the nearest window around the
// focus that has one in the table of help topics) chooses the section. F1 elsewhere is left
// to the main window's Help command.
class CHelpKeyFilter : public QObject {
    Q_OBJECT

public:
    // open: shows a page of the manual ("manual/files.html#open").
    CHelpKeyFilter(std::function<void(const std::string&)> open, QObject* parent);

    // The section for F1 pressed in this widget: that of the widget or of its nearest
    // parent in the table; empty when none has one.
    static std::string TopicFor(const QObject* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const std::string&)> m_open;
};
