#pragma once

#include "TextBuffer.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CAction;
class CActionSet;
class CDocVorn;
class CExtendedData;
class CFolder;
class CFolderPage;
class CHardkey;
class CWidget;
class CWidgetButton;
class CWidgetPanel;
class CWidgetStatusField;

// Writes the modules of a configuration, with their pages, items, keys, strings, action
// lists, actions, extended data and bitmaps, into the sections of the configuration
// document. The sections are collected separately during one walk over the tree and joined
// at the end, so every section only refers to sections before it (alias actions aside,
// which name their targets by their positions in the lookup lists).
class CFactoryQM250 {
public:
    enum Section {
        SectionBitmaps,
        SectionModuleExt,
        SectionActions,
        SectionActionLists,
        SectionStrings,
        SectionItems,
        SectionKeys,
        SectionPages,
        SectionModules,
        SectionRoots,
        NrOfSections
    };

    CFactoryQM250() = default;
    virtual ~CFactoryQM250() = default;
    CFactoryQM250(const CFactoryQM250&) = delete;
    CFactoryQM250& operator=(const CFactoryQM250&) = delete;

    // Walks the top-level folders and writes everything below them.
    void WriteModules();

protected:
    // Writer state of one save.
    CDocVorn* m_pDocument = nullptr;
    std::string m_bitmapFolder;
    std::array<CTextBuffer, NrOfSections> m_sections;
    std::int32_t m_nPageCounter = 1;
    std::int32_t m_nStringCounter = 1;
    std::int32_t m_nItemCounter = 1;
    std::int32_t m_nActionCounter = 1;
    std::int32_t m_nActionListCounter = 1;
    std::int32_t m_nBitmapCounter = 0;
    bool m_bActionWritten = false;
    std::int32_t m_nSystemModuleId = 0;
    std::int32_t m_nHomeId = 0;
    std::int32_t m_nDeviceId = 0;
    std::int32_t m_nTemplateModuleId = 0;
    bool m_bDeviceFound = false;
    bool m_bTemplateFound = false;
    // (bitmap index x 17 + 1 + transparent colour index) -> BITMAP id.
    std::unordered_map<std::int64_t, std::int32_t> m_bitmapMap;
    // The bitmap files this save has written into m_bitmapFolder, by name, with their bytes
    // (kept for packing), and the file bytes of each pooled bitmap, encoded once per save.
    std::map<std::string, const QByteArray*> m_writtenBitmaps;
    // Whether this save writes its files into the work folder; a save that packs a
    // configuration file packs them from memory and leaves the folder alone.
    bool m_bWriteWorkFolder = true;
    // Why the first file of this save could not be written into the work folder ("cannot write
    // <path>: <reason>"); empty while every file was written. A picture left out there would
    // be lost by the translation that reads the folder.
    std::string m_workFolderError;
    std::unordered_map<std::int32_t, QByteArray> m_encodedBitmaps;
    // A string's value escaped, kept between strings for its storage.
    std::string m_escaped;
    // Lookup lists: a thing's id is its position plus 1. The maps find positions in
    // constant time.
    std::vector<const CFolder*> m_modules;
    std::vector<const CFolderPage*> m_pages;
    std::vector<const void*> m_itemsAndKeys;
    std::unordered_map<const void*, std::int32_t> m_moduleIds;
    std::unordered_map<const void*, std::int32_t> m_pageIds;
    std::unordered_map<const void*, std::int32_t> m_itemAndKeyIds;

private:
    void WriteModule(int position);
    CTextBuffer WriteKeys(const CFolder* folder);
    void WriteKey(const CHardkey* key, CTextBuffer& keyRefs);
    void WritePage(const CFolderPage* page, bool hasNext);
    CTextBuffer WriteItems(const CFolderPage* page);
    // The bodies append to the item being written.
    void ButtonBody(const CWidgetButton* button, CTextBuffer& out);
    void PanelBody(const CWidgetPanel* panel, CTextBuffer& out);
    void StatusFieldBody(const CWidgetStatusField* field, CTextBuffer& out);
    static void CommonGeometry(const CWidget* widget, CTextBuffer& out);
    std::int32_t NextModuleId(int position, bool templates) const;
    std::int32_t WriteActionList(const CActionSet& actions);
    void WriteAction(const CAction* action);
    void ActionBody(const CAction* action, CTextBuffer& out);
    void AliasBody(const CAction* action, CTextBuffer& out) const;
    std::int32_t WriteModuleExtData(const CExtendedData& data);
    std::int32_t WriteString(const std::string& text);
    std::int32_t RequestBitmap(std::int32_t index, std::int32_t transparentIndex);
    const QByteArray& EncodedBitmap(std::int32_t index);
    std::string FolderName(const CFolder* folder) const;

    static std::int32_t Find(const std::unordered_map<const void*, std::int32_t>& ids,
                             const void* object);
};
