/*
 * Remembers which canvas pages were open for each configuration file and reopens them. Remember
 * writes the open pages as index addresses into one JSON setting, keyed by the file's absolute
 * path, with the newest file first. Restore reads that list back and turns each address into a
 * page again. The Home device's first page opens instead when there is no registry, the
 * configuration has no file yet, or none of the stored addresses still leads to a page.
 */
#include "OpenPagesMemory.h"

#include "DocVorn.h"
#include "FolderPage.h"
#include "Registry.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// The setting's value: a list of {"file": path, "pages": [address, ...]}, most recent first.
QJsonArray ReadFiles(const CRegistry& registry) {
    return QJsonDocument::fromJson(registry.GetRegistryData(COpenPagesMemory::Setting)).array();
}

} // namespace

QString COpenPagesMemory::KeyOf(const CDocVorn& document) {
    const QFileInfo file(QString::fromStdString(document.GetFileName()));
    // A new document, or one whose file is not a file on disk, gets an empty key, so nothing is
    // read or written for it.
    if (document.IsNewDocument() || !file.isFile())
        return {};
    return file.absoluteFilePath();
}

CFolderPage* COpenPagesMemory::HomeFirstPage(const CDocVorn& document) {
    for (int i = 0; i < document.GetNrOfFolders(); ++i) {
        const CFolder* folder = document.GetFolder(i);
        if (folder && folder->GetFolderType() == CFolder::TypeHomeDevice &&
            folder->GetNrOfFolders() > 0)
            return dynamic_cast<CFolderPage*>(folder->GetFolder(0));
    }
    return nullptr;
}

QString COpenPagesMemory::AddressOf(const CFolder& page) {
    QStringList indexes;
    const CFolder* folder = &page;
    // Walks up from the page to its top-level folder and puts each folder's index within its
    // parent in front, so the address reads from the top down.
    for (const CFolder* parent = folder->GetParentFolder(); parent;
         folder = parent, parent = parent->GetParentFolder())
        indexes.prepend(
            QString::number(const_cast<CFolder*>(parent)->GetFolderSet().GetFolderIndex(folder)));
    const CDocVorn* document = dynamic_cast<const CDocVorn*>(folder->GetDocument());
    if (!document)
        return {};
    // The top-level folder's index in the document starts the address; a folder whose document is
    // not a CDocVorn gets an empty address.
    indexes.prepend(QString::number(document->GetFolderIndex(folder)));
    return indexes.join('/');
}

CFolderPage* COpenPagesMemory::PageAt(const CDocVorn& document, const QString& address) {
    const QStringList indexes = address.split('/');
    CFolder* folder = nullptr;
    for (const QString& text : indexes) {
        bool number = false;
        const int index = text.toInt(&number);
        const int count = folder ? folder->GetNrOfFolders() : document.GetNrOfFolders();
        // Any step that is not a number, or that falls outside the current level's count, ends the
        // walk with null, so a stale address for an edited file opens nothing.
        if (!number || index < 0 || index >= count)
            return nullptr;
        folder = folder ? folder->GetFolder(index) : document.GetFolder(index);
        if (!folder)
            return nullptr;
    }
    // An address that ends on a folder that is not a page also gives null.
    return dynamic_cast<CFolderPage*>(folder);
}

void COpenPagesMemory::Restore(CScrollViewVorn& canvas, CDocVorn& document) const {
    const QString key = KeyOf(document);
    if (m_registry && !key.isEmpty()) {
        for (const QJsonValue& entry : ReadFiles(*m_registry)) {
            if (entry.toObject().value("file").toString() != key)
                continue;
            bool opened = false;
            for (const QJsonValue& address : entry.toObject().value("pages").toArray()) {
                if (CFolderPage* page = PageAt(document, address.toString())) {
                    canvas.OpenPage(page);
                    opened = true;
                }
            }
            // Only an entry that opened at least one page ends the search; otherwise the Home
            // device's first page opens.
            if (opened)
                return;
        }
    }
    if (CFolderPage* home = HomeFirstPage(document))
        canvas.OpenPage(home);
}

void COpenPagesMemory::Remember(const CScrollViewVorn& canvas, const CDocVorn& document) const {
    const QString key = KeyOf(document);
    if (!m_registry || key.isEmpty())
        return;
    QJsonArray pages;
    for (int p = 0; p < canvas.GetNrOfFolders(); ++p) {
        if (const CFolderPage* page = canvas.GetFolder(p)->GetFolderPage())
            pages.append(AddressOf(*page));
    }
    // The current file goes first. Older entries for other files follow in their order until there
    // are FileCount entries, so a file is listed only once and the oldest files drop off.
    QJsonArray files{QJsonObject{{"file", key}, {"pages", pages}}};
    for (const QJsonValue& entry : ReadFiles(*m_registry)) {
        if (files.size() < FileCount && entry.toObject().value("file").toString() != key)
            files.append(entry);
    }
    m_registry->SaveRegistryData(Setting, QJsonDocument(files).toJson(QJsonDocument::Compact));
}
