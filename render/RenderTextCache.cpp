/*
 * Lays out each pair of text and font once as a static text and keeps it, starting over when the
 * cache is full.
 */
#include "RenderTextCache.h"

#include "Latin1Text.h"

#include <QTransform>

const QStaticText& CRenderTextCache::Get(const std::string& text, const QFont& font) {
    // The font's key keeps the same text in two fonts apart. References returned before the cache
    // starts over become invalid.
    Key key{text, font.key()};
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
        return found->second;
    if (m_entries.size() >= MaxEntries)
        m_entries.clear();
    return m_entries.emplace(std::move(key), Prepare(text, font)).first->second;
}

QStaticText CRenderTextCache::Prepare(const std::string& text, const QFont& font) {
    QString line = CLatin1Text::ToString(text);
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStaticText prepared(line);
    prepared.setTextFormat(Qt::PlainText);
    prepared.setPerformanceHint(QStaticText::AggressiveCaching);
    prepared.prepare(QTransform(), font);
    return prepared;
}
