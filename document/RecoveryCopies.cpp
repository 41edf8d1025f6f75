#include "RecoveryCopies.h"

#include "AppPaths.h"
#include "DocVorn.h"
#include "DocumentIO.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

// A name file holds one path; anything longer is not one of ours.
constexpr qint64 MaxNameBytes = 64 * 1024;

// The copy's name: the configuration's base name in characters every file system takes, and
// a short hash of its full name, so that two configurations of the same name in different
// folders keep apart.
std::string CopyName(const std::string& fileName) {
    const QByteArray full = QByteArray::fromStdString(fileName);
    QString base = QFileInfo(QString::fromStdString(fileName)).completeBaseName();
    for (QChar& c : base) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '-' && c != '_')
            c = '_';
    }
    const QByteArray hash = QCryptographicHash::hash(full, QCryptographicHash::Sha1).toHex();
    return (base.left(64) + "-" + QString::fromLatin1(hash.left(12)) + ".zcf").toStdString();
}

std::string NamePathOf(const std::string& copyPath) {
    return copyPath + CRecoveryCopies::NameExtension;
}

} // namespace

std::string CRecoveryCopies::Folder() {
    return CAppPaths::Folder(FolderName);
}

std::string CRecoveryCopies::PathFor(const std::string& fileName) {
    return Folder() + "/" + CopyName(fileName);
}

bool CRecoveryCopies::Prepare() {
    return QDir().mkpath(QString::fromStdString(Folder()));
}

bool CRecoveryCopies::WriteName(const std::string& copyPath, const std::string& original) {
    QSaveFile file(QString::fromStdString(NamePathOf(copyPath)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(original));
    return file.commit();
}

bool CRecoveryCopies::Write(CDocVorn& document, CDocumentIO& io) {
    const std::string original = document.GetFileName();
    const std::string path = PathFor(original);
    return Prepare() && io.Save(document, path) && WriteName(path, original);
}

bool CRecoveryCopies::Pack(const CDocVorn& document, CDocumentIO& io, const std::string& folder) {
    const std::string original = document.GetFileName();
    const std::string path = PathFor(original);
    return Prepare() && io.Pack(document, folder, path) && WriteName(path, original);
}

void CRecoveryCopies::Remove(const std::string& fileName) {
    const std::string path = PathFor(fileName);
    QFile::remove(QString::fromStdString(path));
    QFile::remove(QString::fromStdString(NamePathOf(path)));
}

// A copy without its name file (one an older editor left as "recovery.zcf") is offered under
// its own name. Only regular files are read.
std::vector<CRecoveryCopies::Copy> CRecoveryCopies::List() {
    std::vector<Copy> copies;
    QDirIterator files(QString::fromStdString(Folder()), {"*.zcf"}, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QFileInfo copy(files.next());
        if (!copy.isFile() || copy.isSymLink())
            continue;
        Copy entry{copy.filePath().toStdString(), copy.filePath().toStdString()};
        const QFileInfo nameInfo(QString::fromStdString(NamePathOf(entry.path)));
        QFile name(nameInfo.filePath());
        if (nameInfo.isFile() && !nameInfo.isSymLink() && nameInfo.size() <= MaxNameBytes &&
            name.open(QIODevice::ReadOnly)) {
            const QByteArray text = name.readAll().trimmed();
            if (!text.isEmpty())
                entry.original = text.toStdString();
        }
        copies.push_back(std::move(entry));
    }
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return a.path < b.path; });
    return copies;
}

void CRecoveryCopies::Discard(const Copy& copy) {
    QFile::remove(QString::fromStdString(copy.path));
    QFile::remove(QString::fromStdString(NamePathOf(copy.path)));
}
