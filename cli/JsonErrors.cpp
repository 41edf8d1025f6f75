/*
 * Add keeps the first fault only; later calls change nothing.
 */
#include "JsonErrors.h"

void CJsonErrors::Add(const QString& path, const QString& message) {
    if (m_failed)
        return;
    m_failed = true;
    m_message = path.isEmpty() ? message : path + ": " + message;
}
