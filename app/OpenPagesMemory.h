#pragma once

#include <QString>

class CDocVorn;
class CFolder;
class CFolderPage;
class CRegistry;
class CScrollViewVorn;

// The pages a configuration shows on its canvas when it opens: those that were open when the
// user last closed its file, else the Home device's first page. They are kept in the user's
// settings by the file's path ("Open Pages"), never in the file, for the last few files.
class COpenPagesMemory {
public:
    static constexpr const char* Setting = "Open Pages";
    static constexpr int FileCount = 20;

    // registry may be null: then the Home device's first page opens.
    explicit COpenPagesMemory(CRegistry* registry) : m_registry(registry) {}

    void Restore(CScrollViewVorn& canvas, CDocVorn& document) const;
    void Remember(const CScrollViewVorn& canvas, const CDocVorn& document) const;

    // The first page of the Home device, or null.
    static CFolderPage* HomeFirstPage(const CDocVorn& document);
    // A page as the indexes of its folders from the configuration down ("2/0": the first page
    // of the third top-level folder), and back; null for an address that leads nowhere.
    static QString AddressOf(const CFolder& page);
    static CFolderPage* PageAt(const CDocVorn& document, const QString& address);

private:
    // The file's path as the key, or empty for a configuration not (yet) in a file.
    static QString KeyOf(const CDocVorn& document);

    CRegistry* m_registry;
};
