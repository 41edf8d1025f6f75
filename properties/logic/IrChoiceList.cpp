/*
 * Holds the entries of one list from the IR code database and the index of the chosen entry. Load
 * selects an entry by its key, and GetKey returns the key for the query of the next list.
 */
#include "IrChoiceList.h"

#include <QString>
#include <algorithm>
#include <utility>

void CIrChoiceList::Load(CIrCodeDatabase::List entries, std::int32_t key) {
    m_entries = std::move(entries);
    // If several entries share the key, the first of them is chosen.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [key](const auto& entry) { return entry.value == key; });
    if (found != m_entries.end())
        m_selection = int(found - m_entries.begin());
    else
        m_selection = m_entries.empty() ? -1 : 0;
}

bool CIrChoiceList::Select(int index) {
    if (index < 0 || index >= GetNrOfEntries())
        return false;
    m_selection = index;
    return true;
}

std::int32_t CIrChoiceList::GetKey() const {
    // 0 means no entry is chosen; the lists below then take 0 in their queries.
    return m_selection < 0 ? 0 : m_entries[std::size_t(m_selection)].value;
}

bool CIrChoiceList::Matches(const std::string& text, const std::string& typed) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()))
        .contains(QString::fromLatin1(typed.data(), qsizetype(typed.size())), Qt::CaseInsensitive);
}
