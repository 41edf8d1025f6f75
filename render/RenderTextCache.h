#pragma once

#include <QFont>
#include <QStaticText>
#include <map>
#include <string>
#include <utility>

// Labels laid out once: a label's text in its font, as a static text that paints without
// being shaped again. A page keeps its labels from one painting to the next, so the canvas
// and the emulator lay each out once.
class CRenderTextCache {
public:
    // Beyond this many texts the cache starts over.
    static constexpr std::size_t MaxEntries = 4096;

    // The Latin-1 text on one line (line breaks become blanks) in the font.
    const QStaticText& Get(const std::string& text, const QFont& font);
    void Clear() { m_entries.clear(); }

private:
    using Key = std::pair<std::string, QString>;
    static QStaticText Prepare(const std::string& text, const QFont& font);

    std::map<Key, QStaticText> m_entries;
};
