#pragma once

#include "DeviceBinaryContent.h"
#include "DeviceBinaryLayout.h"

#include <vector>

class CAction;
class CDocVorn;
class CFolderDevice;
class CFolderPage;
class CWidget;

// Makes the configuration a validated device binary describes, in an empty document, the way
// the configuration document reader makes it from a document: the System module first with
// its first three pages typed as system pages, the Home module with home pages, the devices
// and device templates; each device with the remote's standard keys, the programmed ones
// taking the file's values; pages with the screen's size and widget limit; hidden devices
// and pages with the hidden marker on their names; links with their targets' counts raised.
// Pictures go into the document's pool as 16-grey pictures.
class CDeviceBinaryBuilder {
public:
    CDeviceBinaryBuilder(const CDeviceBinaryContent& content, const CDeviceBinaryLayout& layout,
                         CDocVorn& document)
        : m_content(content), m_layout(layout), m_document(document) {}

    void Build();

private:
    void PoolBitmaps();
    void ReleaseBitmaps();
    void BuildModule(std::size_t index);
    void ProgramKeys(std::size_t index, CFolderDevice& device);
    CFolderPage* BuildPage(std::size_t index, CFolderDevice& device,
                           CDeviceBinaryContent::Role role, int position);
    CWidget* BuildWidget(const CDeviceBinaryContent::Item& item) const;
    void ApplyBitmaps(const CDeviceBinaryContent::Item& item, CWidget& widget) const;
    void BuildFrames(std::size_t pageIndex, CFolderPage& page) const;
    template <typename Owner> void AddActions(std::uint32_t list, Owner& owner) const;
    CAction* BuildAction(const CDeviceBinaryContent::Action& action) const;
    CAction* BuildLink(const CDeviceBinaryContent::Action& action) const;
    int PoolIndex(std::uint16_t bitmap) const;

    const CDeviceBinaryContent& m_content;
    const CDeviceBinaryLayout& m_layout;
    CDocVorn& m_document;
    std::vector<int> m_poolIndex; // per picture of the file
    std::vector<CFolderDevice*> m_devices;
    std::vector<std::vector<CFolderPage*>> m_pages; // per module
};
