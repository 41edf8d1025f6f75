/*
 * Keeps a newest-first list of paths, capped at a capacity. The constructor, Touch and Remove all
 * normalise a path before comparing it, so they agree on which entries name the same file.
 */
#include "MostRecentPaths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

CMostRecentPaths::CMostRecentPaths(std::vector<std::string> paths, std::size_t capacity)
    : m_capacity(capacity) {
    // Stored lists may hold gaps, doubles or too many entries when edited by hand.
    for (const std::string& path : paths) {
        if (path.empty())
            continue;
        const std::string normalised = Normalised(path);
        // Once the list is full, later stored entries are dropped, so the first ones, the newest,
        // are kept.
        if (Find(normalised) == m_paths.end() && m_paths.size() < m_capacity)
            m_paths.push_back(normalised);
    }
}

std::string CMostRecentPaths::Normalised(const std::string& path) {
    if (path.empty())
        return {};
    const QFileInfo info(QString::fromStdString(path));
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical.toStdString();
    return QDir::cleanPath(info.absoluteFilePath()).toStdString();
}

std::vector<std::string>::iterator CMostRecentPaths::Find(const std::string& normalised) {
    return std::find(m_paths.begin(), m_paths.end(), normalised);
}

void CMostRecentPaths::Touch(const std::string& path) {
    const std::string normalised = Normalised(path);
    // With a capacity of zero the list never gains an entry.
    if (normalised.empty() || m_capacity == 0)
        return;
    const auto found = Find(normalised);
    if (found != m_paths.end()) {
        // Rotating the range from the beginning up to and including the found entry moves that
        // entry to the front: touching c in a, b, c gives c, a, b.
        std::rotate(m_paths.begin(), found, found + 1);
        return;
    }
    if (m_paths.size() >= m_capacity)
        m_paths.pop_back();
    m_paths.insert(m_paths.begin(), normalised);
}

bool CMostRecentPaths::Remove(const std::string& path) {
    const auto found = Find(Normalised(path));
    if (found == m_paths.end())
        return false;
    m_paths.erase(found);
    return true;
}
