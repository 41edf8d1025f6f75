/*
 * Works out where the program's files live. These are a per-user data folder shared by the
 * product's programs (which an environment variable can replace), the folder of the running
 * executable, and files shipped beside it or in a share folder above it. CleanUpDir leaves a given
 * folder existing and empty.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

std::string CAppPaths::GetApplicationFolder() {
    const QByteArray home = qgetenv("TESSARO_HOME");
    // Only a non-empty value counts. It is cleaned of redundant separators and dot segments but is
    // not made absolute.
    if (!home.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(home)).toStdString();
    // The product's folder, named as the settings are, whichever of its programs asks: the
    // editor and the command-line tool share it.
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            "/Halvex/Halvex Tessaro")
        .toStdString();
}

std::string CAppPaths::Folder(const std::string& relative) {
    // An empty relative path yields the folder with a trailing slash.
    return GetApplicationFolder() + "/" + relative;
}

namespace {

// The first of folder/name and folder/below/name that exists, as an absolute path.
std::string FindBelowProgram(const std::string& folder, const char* below,
                             const std::string& name) {
    const QString base = QString::fromStdString(folder);
    for (const QString& candidate : {base + "/" + QString::fromStdString(name),
                                     base + "/" + below + "/" + QString::fromStdString(name)}) {
        // The folder itself is tried before the share folder. An empty string means neither
        // exists.
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath().toStdString();
    }
    return {};
}

} // namespace

std::string CAppPaths::ProgramFolder() {
    // Without an application object (tests, tools) the executable is found through /proc.
    return (QCoreApplication::instance()
                ? QCoreApplication::applicationDirPath()
                : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath())
        .toStdString();
}

std::string CAppPaths::FindShippedFile(const std::string& name, const std::string& programFolder) {
    return FindBelowProgram(programFolder, "../share/halvex-tessaro", name);
}

std::string CAppPaths::FindDocumentation(const std::string& name,
                                         const std::string& programFolder) {
    return FindBelowProgram(programFolder, "../share/doc/halvex-tessaro", name);
}

void CAppPaths::CleanUpDir(const std::string& folder) {
    QDir dir(QString::fromStdString(folder));
    // A missing folder is created with any missing parents and is then already empty.
    if (!dir.exists()) {
        dir.mkpath(".");
        return;
    }
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Links to folders are removed as links, so nothing outside the folder is deleted through
        // them.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.absoluteFilePath()).removeRecursively();
        } else {
            QFile file(entry.absoluteFilePath());
            // Owner write permission is added first so read-only files can be removed. Failures
            // are not checked, so an entry that cannot be removed stays.
            file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
            file.remove();
        }
    }
}
