#include "RemoteStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

CRemoteStore::CRemoteStore(std::string folder) : m_folder(std::move(folder)) {
    if (m_folder.empty())
        return;
    QFile file(QString::fromStdString(FilePath()));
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
        QSaveFile file(QString::fromStdString(FilePath()));
        const auto size = qint64(configuration.size());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(configuration.data()), size) != size ||
            !file.commit())
            return false;
    }
    m_configuration = configuration;
    return true;
}
