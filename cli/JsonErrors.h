#pragma once

#include <QString>

// The first fault found in a JSON document, with the path of the value it concerns
// ("devices[2].pages[0].name"). Later faults are ignored: they are often only consequences of
// the first, and one clear message is what the user needs.
class CJsonErrors {
public:
    void Add(const QString& path, const QString& message);
    bool Failed() const { return m_failed; }
    // "path: message", or the message alone for the document itself.
    const QString& Message() const { return m_message; }

private:
    bool m_failed = false;
    QString m_message;
};
