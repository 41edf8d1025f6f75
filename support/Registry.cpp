#include "Registry.h"

#include <QSettings>

namespace {

QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex Tessaro");
}

// The marker the install step leaves, so an installed but otherwise empty group is known.
constexpr const char* InstalledMarker = "Installed";

} // namespace

CRegistry::CRegistry(const std::string& productVersion) : m_group(productVersion + "/Settings") {}

std::string CRegistry::Key(const std::string& name) const {
    return m_group + "/" + name;
}

bool CRegistry::IsInstalled() const {
    return Store().contains(QString::fromStdString(Key(InstalledMarker)));
}

void CRegistry::Install(const std::vector<Default>& defaults) const {
    QSettings settings = Store();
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
}

bool CRegistry::HasRegistryValue(const std::string& name) const {
    return IsInstalled() && Store().contains(QString::fromStdString(Key(name)));
}

std::int32_t CRegistry::GetRegistryValue(const std::string& name) const {
    if (!IsInstalled())
        return 0;
    bool ok = false;
    const int value = Store().value(QString::fromStdString(Key(name))).toInt(&ok);
    return ok ? value : 0;
}

bool CRegistry::SaveRegistryValue(const std::string& name, std::int32_t value) const {
    if (!IsInstalled())
        return false;
    QSettings settings = Store();
    settings.setValue(QString::fromStdString(Key(name)), value);
    return true;
}

std::string CRegistry::GetRegistryText(const std::string& name) const {
    if (!IsInstalled())
        return {};
    return Store().value(QString::fromStdString(Key(name))).toString().toStdString();
}

bool CRegistry::SaveRegistryText(const std::string& name, const std::string& text) const {
    if (!IsInstalled())
        return false;
    QSettings settings = Store();
    settings.setValue(QString::fromStdString(Key(name)), QString::fromStdString(text));
    return true;
}

QByteArray CRegistry::GetRegistryData(const std::string& name) const {
    if (!IsInstalled())
        return {};
    return Store().value(QString::fromStdString(Key(name))).toByteArray();
}

bool CRegistry::SaveRegistryData(const std::string& name, const QByteArray& data) const {
    if (!IsInstalled())
        return false;
    QSettings settings = Store();
    settings.setValue(QString::fromStdString(Key(name)), data);
    return true;
}
