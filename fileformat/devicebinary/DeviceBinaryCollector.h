#pragma once

#include "DeviceBinaryContent.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CAction;
class CActionAlias;
class CActionSet;
class CDocVorn;
class CFolder;
class CFolderPage;
class CHardkey;
class CWidget;

// Gathers from a configuration what its device binary holds: what the configuration
// document holds of it (the same objects are kept and dropped), with colours and pictures
// taken to the 16 grey levels and pictures that become equal stored once. Refuses with
// CDeviceBinaryError what exceeds the remote's limits: more than one System or Home device,
// more than 255 widgets on a page, more than 250 actions in a list, texts longer than 255
// bytes, positions and sizes beyond 16 bits, beeps and delays beyond their fields,
// transparent colours that are no grey level.
class CDeviceBinaryCollector {
public:
    static CDeviceBinaryContent Collect(const CDocVorn& document, bool advancedMode);

private:
    explicit CDeviceBinaryCollector(const CDocVorn& document) : m_document(document) {}

    // Where each placed object stands in the file, for the links to name it.
    struct PagePlace {
        std::uint16_t module = 0;
        std::uint16_t page = 0;
    };
    struct WidgetPlace {
        const CFolderPage* page = nullptr;
        std::uint8_t index = 0;
        bool isButton = false;
    };

    void OrderModules();
    void IndexModule(const CFolder& folder, std::uint16_t module);
    void Module(const CFolder& folder);
    void Keys(const CFolder& folder, CDeviceBinaryContent::Module& module);
    void Page(const CFolderPage& page);
    void Items(const CFolderPage& page, CDeviceBinaryContent::Page& record);
    void Frames(const CFolderPage& page, CDeviceBinaryContent::Page& record);
    CDeviceBinaryContent::Item Item(const CWidget& widget);
    void Common(const CWidget& widget, CDeviceBinaryContent::Item& item);
    void Settings(bool advancedMode);
    void Roots();

    // The index of the list of actions the remote can perform, NoList when there is none;
    // `owner` names the owner for a refusal.
    template <typename Owner> std::uint32_t List(const CActionSet& actions, const Owner& owner);
    bool Action(const CAction& action, CDeviceBinaryContent::Action& record) const;
    bool Link(const CActionAlias& alias, CDeviceBinaryContent::Action& record) const;
    std::uint16_t String(const std::string& text);
    std::uint16_t Bitmap(std::int32_t poolIndex);

    std::string PageName(const CFolderPage& page) const;
    std::string Describe(const CFolder& folder) const;

    const CDocVorn& m_document;
    CDeviceBinaryContent m_content;
    std::vector<const CFolder*> m_modules; // in file order
    std::unordered_map<const CFolder*, std::uint16_t> m_moduleIndex;
    std::unordered_map<const CFolderPage*, PagePlace> m_pageIndex;
    std::unordered_map<const CWidget*, WidgetPlace> m_widgetIndex;
    std::unordered_set<const CHardkey*> m_programmableKeys;
    std::unordered_map<std::string, std::uint16_t> m_stringIndex;
    std::unordered_map<std::int32_t, std::uint16_t> m_bitmapByPool;
    std::unordered_map<std::string, std::uint16_t> m_bitmapByPixels;
};
