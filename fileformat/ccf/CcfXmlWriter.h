#pragma once

#include "CcfContent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes checked CCF content as a configuration document in the reader's second vocabulary
// (PosXPosY, WidthHeight, NameSize, RGB, SystemObject, DurationFrequencyVolume,
// SPECIFICIRCODE, KeyRef, icon) wherever it has one. docs/formats/ccf.md gives the mapping.
//
// Ids are fixed by position: device d is MODULE d + 1, page p is PAGE p + 1, icon i is BITMAP
// i + 1; items, frames and keys share one id space, in that order. The icons' files are the
// caller's to write, as BitmapFileName names them.
class CCcfXmlWriter {
public:
    // oemText and modelName go into the Roots section.
    CCcfXmlWriter(const CCcfContent& content, std::string oemText, std::string modelName);

    // The whole document. Throws CCcfError when an IR code text cannot be converted (a
    // checked content always can).
    std::string Write();

    // The file of an icon, relative to the document's folder: "Bitmaps/Bitmap_id<i+1>.bmp".
    static std::string BitmapFileName(std::size_t icon);

private:
    void Index();
    void WriteBitmaps();
    void WriteDevice(std::size_t d);
    std::int32_t NextOfSameChain(std::size_t d) const;
    void WritePage(std::size_t p, std::size_t nextPage);
    void WriteItem(std::size_t i);
    std::string ButtonBody(const CCcfContent::Item& item);
    std::string LabelBody(const CCcfContent::Item& item);
    std::string CommonLook(const CCcfContent::Item& item) const;
    void WriteFrame(std::size_t f);
    std::int32_t WriteKey(std::size_t k);
    std::int32_t WriteActionList(const CCcfContent::ActionList& actions);
    std::int32_t WriteAction(const CCcfContent::Action& action);
    std::string IrTextBody(const CCcfContent::Action& action);
    std::string IrDatabaseBody(const CCcfContent::Action& action);
    std::string AliasBody(const CCcfContent::Action& action) const;
    std::int32_t WriteExtendedData(std::uint8_t channel, std::uint8_t extender);
    std::int32_t WriteString(const std::string& text);
    std::string Roots() const;

    std::int32_t ItemId(std::size_t i) const { return static_cast<std::int32_t>(i + 1); }
    std::int32_t FrameId(std::size_t f) const {
        return static_cast<std::int32_t>(m_content.items.size() + f + 1);
    }
    std::int32_t KeyId(std::size_t k) const {
        return static_cast<std::int32_t>(m_content.items.size() + m_content.frames.size() + k + 1);
    }
    static std::int32_t ModuleId(std::size_t d) { return static_cast<std::int32_t>(d + 1); }
    static std::int32_t PageId(std::size_t p) { return static_cast<std::int32_t>(p + 1); }

    const CCcfContent& m_content;
    std::string m_oemText;
    std::string m_modelName;

    // The content's tree, by index.
    std::vector<std::vector<std::size_t>> m_pagesOfDevice;
    std::vector<std::vector<std::size_t>> m_itemsOfPage;
    std::vector<std::vector<std::size_t>> m_framesOfPage;
    std::vector<std::vector<std::size_t>> m_keysOfDevice;

    enum Section {
        Bitmaps,
        ModuleExtDatas,
        Actions,
        ActionLists,
        Strings,
        Items,
        Keys,
        Pages,
        Modules,
        NrOfSections
    };
    std::string m_sections[NrOfSections];
    std::int32_t m_nExtendedData = 1;
    std::int32_t m_nAction = 1;
    std::int32_t m_nActionList = 1;
    std::int32_t m_nString = 1;
};
