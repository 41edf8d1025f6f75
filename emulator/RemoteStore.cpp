/*
 * Keeps the configuration bytes in memory and, with a folder, in FileName inside it: the
 * constructor loads that file once, and Keep writes it atomically before the memory copy changes.
 */
#include "RemoteStore.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>

CRemoteStore::CRemoteStore(std::string folder) : m_folder(std::move(folder)) {
    if (m_folder.empty())
        return;
    QFile file(QString::fromStdString(FilePath()));
    // A missing or unreadable file leaves no configuration; an empty file gives an empty one.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        m_configuration.emplace(bytes.begin(), bytes.end());
    }
}

std::string CRemoteStore::FilePath() const {
    return m_folder.empty() ? std::string() : m_folder + "/" + FileName;
}

bool CRemoteStore::Keep(const std::vector<std::uint8_t>& configuration) {
    if (!m_folder.empty()) {
        QDir().mkpath(QString::fromStdString(m_folder));
        std::string error;
        if (!CAtomicFile::Write(
                FilePath(),
                {reinterpret_cast<const char*>(configuration.data()), configuration.size()}, error))
            return false;
    }
    // Reached only after a successful write, or at once when there is no folder.
    m_configuration = configuration;
    return true;
}
