#include "RecentFileList.h"

#include "MostRecentPaths.h"

#include <QSettings>

namespace {

// The same store as the Settings group's, one group beside it.
QSettings SettingsStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex Tessaro");
}

QString EntryKey(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(const std::string& productVersion)
    : m_group(productVersion + "/" + GroupName) {}

std::vector<std::string> CRecentFileList::GetRecentFiles() const {
    QSettings settings = SettingsStore();
    settings.beginGroup(QString::fromStdString(m_group));
    std::vector<std::string> stored;
    for (int i = 0; i < MaxEntries; ++i)
        stored.push_back(settings.value(EntryKey(i)).toString().toStdString());
    return CMostRecentPaths(stored, MaxEntries).GetPaths();
}

void CRecentFileList::Store(const std::vector<std::string>& paths) const {
    QSettings settings = SettingsStore();
    settings.beginGroup(QString::fromStdString(m_group));
    for (int i = 0; i < MaxEntries; ++i) {
        if (i < static_cast<int>(paths.size()))
            settings.setValue(EntryKey(i), QString::fromStdString(paths[i]));
        else
            settings.remove(EntryKey(i));
    }
}

void CRecentFileList::AddToRecentFileList(const std::string& path) {
    CMostRecentPaths list(GetRecentFiles(), MaxEntries);
    list.Touch(path);
    Store(list.GetPaths());
}

bool CRecentFileList::RemoveFromRecentFileList(const std::string& path) {
    CMostRecentPaths list(GetRecentFiles(), MaxEntries);
    if (!list.Remove(path))
        return false;
    Store(list.GetPaths());
    return true;
}

std::string CRecentFileList::GetRecentFile(int index) const {
    const std::vector<std::string> paths = GetRecentFiles();
    if (index < 0 || index >= static_cast<int>(paths.size()))
        return {};
    return paths[index];
}

int CRecentFileList::GetNrOfRecentFiles() const {
    return static_cast<int>(GetRecentFiles().size());
}
