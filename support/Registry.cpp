#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <map>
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
    // Each value as the program last read or wrote it. A write of that same value changes
    // nothing the program knows of and is left out: the file may hold a value the user typed
    // meanwhile, which a window saving its unchanged state at the end would overwrite.
    std::map<std::string, QVariant> seen;
};

namespace {

// The marker the install step leaves, so an installed but otherwise empty group is known.
constexpr const char* InstalledMarker = "Installed";

std::string Quoted(const QString& path) {
    return "\"" + path.toStdString() + "\"";
}

// Why the settings file cannot be written, or empty. Asked before the install step writes, so
// a failure stores nothing and the reason names the path in the way.
std::string WriteProblem(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir())
        return Quoted(path) + " is a folder, not a file";
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return Quoted(folder.absoluteFilePath()) + " is a file, not a folder";
    if (!QDir().mkpath(file.absolutePath()))
        return "cannot make the folder " + Quoted(file.absolutePath());
    if (file.exists()) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadWrite))
            return "cannot write " + Quoted(path) + ": " + existing.errorString().toStdString();
        return {};
    }
    QTemporaryFile probe(path);
    if (!probe.open())
        return "cannot write in " + Quoted(file.absolutePath()) + ": " +
               probe.errorString().toStdString();
    return {};
}

// Whether a write of value leaves what the program last saw (a number read back as text)
// unchanged; a value never seen is always written.
bool Unchanged(const QVariant& seen, const QVariant& value) {
    if (!seen.isValid())
        return false;
    if (value.typeId() == QMetaType::QByteArray)
        return seen.toByteArray() == value.toByteArray();
    return seen.toString() == value.toString();
}

} // namespace

CRegistry::CRegistry(const std::string& productVersion)
    : CRegistry(productVersion, "Settings", std::make_shared<Shared>()) {}

CRegistry::CRegistry(std::string version, const std::string& group, std::shared_ptr<Shared> shared)
    : m_version(std::move(version)), m_group(m_version + "/" + group), m_shared(std::move(shared)) {
}

CRegistry CRegistry::Beside(const std::string& group) const {
    return CRegistry(m_version, group, m_shared);
}

std::string CRegistry::Key(const std::string& name) const {
    return m_group + "/" + name;
}

// Every group of the store is there while the Settings group holds its marker.
QString CRegistry::MarkerKey() const {
    return QString::fromStdString(m_version + "/Settings/" + InstalledMarker);
}

bool CRegistry::IsInstalled() const {
    const std::lock_guard lock(m_shared->mutex);
    return Installed();
}

std::string CRegistry::GetFileName() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->settings.fileName().toStdString();
}

bool CRegistry::Installed() const {
    return m_shared->settings.contains(MarkerKey());
}

QVariant CRegistry::Read(const std::string& name) const {
    const std::lock_guard lock(m_shared->mutex);
    if (!Installed())
        return {};
    return m_shared->settings.value(QString::fromStdString(Key(name)));
}

void CRegistry::Saw(const std::string& name, const QVariant& value) const {
    const std::lock_guard lock(m_shared->mutex);
    if (Installed())
        m_shared->seen[Key(name)] = value;
}

bool CRegistry::Write(const std::string& name, const QVariant& value) const {
    const std::lock_guard lock(m_shared->mutex);
    if (!Installed())
        return false;
    QVariant& seen = m_shared->seen[Key(name)];
    if (Unchanged(seen, value))
        return true;
    m_shared->settings.setValue(QString::fromStdString(Key(name)), value);
    m_shared->settings.sync();
    seen = value;
    return true;
}

bool CRegistry::Install(const std::vector<Default>& defaults, std::string* error) const {
    const std::lock_guard lock(m_shared->mutex);
    QSettings& settings = m_shared->settings;
    std::string problem = WriteProblem(settings.fileName());
    if (problem.empty()) {
        const QSettings::Status before = settings.status();
        std::vector<QString> added;
        for (const Default& value : defaults) {
            const QString key = QString::fromStdString(Key(value.name));
            if (settings.contains(key))
                continue;
            added.push_back(key);
            if (const auto* number = std::get_if<std::int32_t>(&value.value))
                settings.setValue(key, *number);
            else
                settings.setValue(key, QString::fromStdString(std::get<std::string>(value.value)));
        }
        added.push_back(MarkerKey());
        settings.setValue(added.back(), 1);
        settings.sync();
        if (before == QSettings::NoError && settings.status() == QSettings::AccessError) {
            // Nothing stays behind that a later write would store half.
            for (const QString& key : added)
                settings.remove(key);
            problem = "cannot write " + Quoted(settings.fileName());
        }
    }
    if (!problem.empty() && error)
        *error = problem;
    m_shared->seen.clear();
    return problem.empty();
}

void CRegistry::Reload() const {
    const std::lock_guard lock(m_shared->mutex);
    // Reads the file when it changed on the disk since it was last read or written.
    m_shared->settings.sync();
}

bool CRegistry::HasRegistryValue(const std::string& name) const {
    const std::lock_guard lock(m_shared->mutex);
    return Installed() && m_shared->settings.contains(QString::fromStdString(Key(name)));
}

std::int32_t CRegistry::GetRegistryValue(const std::string& name) const {
    bool ok = false;
    const int stored = Read(name).toInt(&ok);
    const std::int32_t value = ok ? stored : 0;
    Saw(name, value);
    return value;
}

bool CRegistry::SaveRegistryValue(const std::string& name, std::int32_t value) const {
    return Write(name, value);
}

std::string CRegistry::GetRegistryText(const std::string& name) const {
    const QString text = Read(name).toString();
    Saw(name, text);
    return text.toStdString();
}

bool CRegistry::SaveRegistryText(const std::string& name, const std::string& text) const {
    return Write(name, QString::fromStdString(text));
}

QByteArray CRegistry::GetRegistryData(const std::string& name) const {
    const QByteArray data = Read(name).toByteArray();
    Saw(name, data);
    return data;
}

bool CRegistry::SaveRegistryData(const std::string& name, const QByteArray& data) const {
    return Write(name, data);
}

bool CRegistry::RemoveRegistryValue(const std::string& name) const {
    const std::lock_guard lock(m_shared->mutex);
    if (!Installed())
        return false;
    const QString key = QString::fromStdString(Key(name));
    QVariant& seen = m_shared->seen[Key(name)];
    if (!m_shared->settings.contains(key) || Unchanged(seen, QString()))
        return true;
    m_shared->settings.remove(key);
    m_shared->settings.sync();
    seen = QString();
    return true;
}
