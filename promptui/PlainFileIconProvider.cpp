/*
 * Answers icons and type names from QFileInfo's status checks alone, so no file is opened to find
 * its type.
 */
#include "PlainFileIconProvider.h"

#include <QFileInfo>

QIcon CPlainFileIconProvider::icon(IconType type) const {
    return QFileIconProvider::icon(type);
}

// QFileInfo's questions here come from the file's status, never from its content.
QIcon CPlainFileIconProvider::icon(const QFileInfo& info) const {
    // A root such as / gets the drive icon.
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString CPlainFileIconProvider::type(const QFileInfo& info) const {
    if (info.isDir())
        return QStringLiteral("Folder");
    // Pipes, devices and sockets are neither folders nor regular files.
    if (!info.isFile())
        return QStringLiteral("Special file");
    const QString suffix = info.suffix();
    // "report.zcf" gives "ZCF File"; "README" gives "File".
    return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
}
