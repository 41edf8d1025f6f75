#include "Registry.h"

#include <QSettings>
#include <mutex>

// One settings object per store, shared by its copies: opening the settings for every value
// read was most of what a start of the editor spent on them. Settings objects of one process
// see each other's changes at once; every write is flushed to the file at once, so other
// programs see it too. The lock makes the store usable from the workers' threads; the
// settings object belongs to no thread, so it never flushes on its own from an event loop
// beside the lock.
struct CRegistry::Shared {
    Shared() { settings.moveToThread(nullptr); }

    std::mutex mutex;
    QSettings settings{QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex Tessaro"};
};

namespace {

// The marker the install step leaves, so an installed but otherwise empty group is known.
constexpr const char* InstalledMarker = "Installed";

} // namespace

CRegistry::CRegistry(const std::string& productVersion)
    : m_group(productVersion + "/Settings"), m_shared(std::make_shared<Shared>()) {}

std::string CRegistry::Key(const std::string& name) const {
    return m_group + "/" + name;
}

bool CRegistry::IsInstalled() const {
    const std::lock_guard lock(m_shared->mutex);
    return Installed();
}

bool CRegistry::Installed() const {
    return m_shared->settings.contains(QString::fromStdString(Key(InstalledMarker)));
}

QVariant CRegistry::Read(const std::string& name) const {
    const std::lock_guard lock(m_shared->mutex);
    if (!Installed())
        return {};
    return m_shared->settings.value(QString::fromStdString(Key(name)));
}

bool CRegistry::Write(const std::string& name, const QVariant& value) const {
    const std::lock_guard lock(m_shared->mutex);
    if (!Installed())
        return false;
    m_shared->settings.setValue(QString::fromStdString(Key(name)), value);
    m_shared->settings.sync();
    return true;
}

void CRegistry::Install(const std::vector<Default>& defaults) const {
    const std::lock_guard lock(m_shared->mutex);
    QSettings& settings = m_shared->settings;
    settings.setValue(QString::fromStdString(Key(InstalledMarker)), 1);
    for (const Default& value : defaults) {
        const QString key = QString::fromStdString(Key(value.name));
        if (settings.contains(key))
            continue;
        if (const auto* number = std::get_if<std::int32_t>(&value.value))
            settings.setValue(key, *number);
        else
            settings.setValue(key, QString::fromStdString(std::get<std::string>(value.value)));
    }
    settings.sync();
}

bool CRegistry::HasRegistryValue(const std::string& name) const {
    const std::lock_guard lock(m_shared->mutex);
    return Installed() && m_shared->settings.contains(QString::fromStdString(Key(name)));
}

std::int32_t CRegistry::GetRegistryValue(const std::string& name) const {
    bool ok = false;
    const int value = Read(name).toInt(&ok);
    return ok ? value : 0;
}

bool CRegistry::SaveRegistryValue(const std::string& name, std::int32_t value) const {
    return Write(name, value);
}

std::string CRegistry::GetRegistryText(const std::string& name) const {
    return Read(name).toString().toStdString();
}

bool CRegistry::SaveRegistryText(const std::string& name, const std::string& text) const {
    return Write(name, QString::fromStdString(text));
}

QByteArray CRegistry::GetRegistryData(const std::string& name) const {
    return Read(name).toByteArray();
}

bool CRegistry::SaveRegistryData(const std::string& name, const QByteArray& data) const {
    return Write(name, data);
}
