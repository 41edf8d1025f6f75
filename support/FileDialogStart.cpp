/*
 * Chooses and keeps the folder a file dialog starts in, using QFileInfo and a registry setting.
 * Folder tries the document's own folder, then the remembered one; both pass through
 * ExistingFolder, so a missing folder yields empty.
 */
#include "FileDialogStart.h"

#include "Registry.h"

#include <QDir>
#include <QFileInfo>

std::string CFileDialogStart::FolderOfFile(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    // "Untitled1" and the like have no folder of their own.
    if (path.empty() || !file.isAbsolute())
        return {};
    // absolutePath is the folder part of the file's path.
    return ExistingFolder(file.absolutePath().toStdString());
}

std::string CFileDialogStart::ExistingFolder(const std::string& folder) {
    const QFileInfo info(QString::fromStdString(folder));
    if (folder.empty() || !info.isAbsolute() || !info.isDir())
        return {};
    // cleanPath removes "." and ".." parts and doubled separators: "/home/u/../u/work/" gives
    // "/home/u/work".
    return QDir::cleanPath(info.absoluteFilePath()).toStdString();
}

std::string CFileDialogStart::Folder(const std::string& documentFile) const {
    if (std::string own = FolderOfFile(documentFile); !own.empty())
        return own;
    return m_registry ? ExistingFolder(m_registry->GetRegistryText(m_setting)) : std::string();
}

void CFileDialogStart::Remember(const std::string& path) const {
    if (!m_registry || path.empty())
        return;
    const QFileInfo file(QString::fromStdString(path));
    // The folder is stored, not the file; a relative path is made absolute against the current
    // directory.
    m_registry->SaveRegistryText(m_setting, file.absolutePath().toStdString());
}
