/*
 * Applies the steps that add, remove, change or move pages and devices, and the remote-wide
 * version string and timeouts. Each method saves the model's current value or place into the
 * opposite before it changes the model, so applying the opposite reverses the step. Removals first
 * check that the object still stands in the tree, then ask through the link guard before
 * CDocumentEdit takes the object out. Insertions accept only an object that is not already in
 * place and an index from zero up to the current count.
 */
#include "UndoFolderApplier.h"

#include "CarriedLinks.h"
#include "DocBase.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "PageRelocation.h"
#include "UndoRedoElement.h"

namespace {

// Sets a folder's hidden flag; a change adds or removes the hidden marker of its name.
template <typename Folder> void SetHidden(Folder& folder, bool hidden) {
    // The name changes only when the flag does, so setting the same flag twice never adds the
    // hidden marker twice.
    if (folder.IsHidden() != hidden)
        folder.SetFolderName(hidden ? folder.SetHiddenFolderName()
                                    : folder.RemoveHiddenFolderName());
    folder.SetHidden(hidden);
}

} // namespace

UndoOutcome CUndoFolderApplier::RemovePage(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CFolderDevice* device = CUndoLinkGuard::DeviceOf(page);
    // A page with no parent device, or one no longer in its device's set, gets -1 and fails.
    const int index = device ? device->GetFolderSet().GetFolderIndex(page) : -1;
    if (index < 0)
        return UndoOutcome::Failed;
    // Taking the page out removes the links to it.
    if (page->IsLinked() > 0 && !m_links.ConfirmLinkRemoval("page"))
        return UndoOutcome::Declined;
    // The opposite keeps the device and index, so that the reinsertion puts the page back at the
    // same place.
    opposite.SetFolderDevice(device);
    opposite.SetFolderIndex(index);
    CDocumentEdit(m_doc, &opposite).TakeOut(*device, page);
    return UndoOutcome::Applied;
}

bool CUndoFolderApplier::InsertPage(Element& element) {
    CFolderPage* page = element.GetFolderPage();
    CFolderDevice* device = element.GetFolderDevice();
    const int index = element.GetFolderIndex();
    // A page that is already in the device is refused. For a device with 3 pages, indices 0 to 3
    // are accepted, and 3 appends.
    if (!page || !device || device->GetFolderSet().GetFolderIndex(page) >= 0 || index < 0 ||
        index > device->GetNrOfFolders())
        return false;
    device->InserFolderAt(index, page, true);
    CCarriedLinks::Resume(page, &m_doc);
    return true;
}

bool CUndoFolderApplier::ApplyPageValue(int type, Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    if (!page)
        return false;
    // 203 swaps the name; the only other type routed here, 204, swaps the hidden flag.
    if (type == 203) {
        opposite.SetFolderPageName(page->GetFolderName());
        page->SetFolderName(element.GetFolderPageName());
    } else {
        opposite.SetFolderPageShowHide(page->IsHidden());
        SetHidden(*page, element.GetFolderPageShowHide());
    }
    return true;
}

UndoOutcome CUndoFolderApplier::RemoveDevice(Element& element, Element& opposite) {
    CFolderDevice* device = element.GetFolderDevice();
    // -1 when the device is not among the document's top-level folders.
    const int index = m_doc.GetFolderSet().GetFolderIndex(device);
    if (index < 0)
        return UndoOutcome::Failed;
    if (device->IsLinked() > 0 && !m_links.ConfirmLinkRemoval("device"))
        return UndoOutcome::Declined;
    opposite.SetFolderIndex(index);
    CDocumentEdit(m_doc, &opposite).TakeOutTopLevel(device);
    return UndoOutcome::Applied;
}

bool CUndoFolderApplier::InsertDevice(Element& element) {
    CFolderDevice* device = element.GetFolderDevice();
    const int index = element.GetFolderIndex();
    // The same rules as for a page, counted over the document's top-level folders.
    if (!device || m_doc.GetFolderSet().GetFolderIndex(device) >= 0 || index < 0 ||
        index > m_doc.GetNrOfFolders())
        return false;
    // The device kept its hard keys while it was away.
    m_doc.InserFolderAt(index, device, true);
    CCarriedLinks::Resume(device, &m_doc);
    return true;
}

bool CUndoFolderApplier::ApplyDeviceValue(int type, Element& element, Element& opposite) {
    CFolderDevice* device = element.GetFolderDevice();
    if (!device)
        return false;
    switch (type) {
    case 303:
        opposite.SetFolderDeviceName(device->GetFolderName());
        device->SetFolderName(element.GetFolderDeviceName());
        return true;
    case 306:
        opposite.SetFolderDeviceShowHide(device->IsHidden());
        SetHidden(*device, element.GetFolderDeviceShowHide());
        return true;
    case 307:
        opposite.SetDeviceTemplate(device->GetDeviceTemplate());
        device->SetDeviceTemplate(element.GetDeviceTemplate());
        return true;
    case 309: {
        CExtendedData data = device->GetExtendedData();
        // The device's own channel and extender are saved before they are set; the other devices'
        // channels follow.
        opposite.SetDeviceRF(data.GetChannelId(), data.GetExtenderId());
        data.SetChannelId(element.GetDeviceRFChannel());
        data.SetExtenderId(element.GetDeviceRFExtender());
        device->SetExtendedData(data);
        RestoreOtherChannels(element, opposite);
        return true;
    }
    case 310: {
        // Only the three database identifiers: the RF settings have their own step.
        opposite.SetDeviceCodeSet(device->GetExtendedData());
        CExtendedData data = device->GetExtendedData();
        const CExtendedData chosen = element.GetDeviceCodeSet();
        data.SetDeviceId(chosen.GetDeviceId());
        data.SetBrandId(chosen.GetBrandId());
        data.SetCodeSetId(chosen.GetCodeSetId());
        device->SetExtendedData(data);
        return true;
    }
    default:
        return false;
    }
}

void CUndoFolderApplier::RestoreOtherChannels(Element& element, Element& opposite) {
    std::vector<Element::DeviceChannel> now;
    // Each recorded device's present channel is saved before the recorded one is set, and the
    // opposite gets the whole list, so applying it sets those channels again.
    for (const Element::DeviceChannel& other : element.GetOtherChannels()) {
        CExtendedData data = other.device->GetExtendedData();
        now.push_back({other.device, data.GetChannelId()});
        data.SetChannelId(other.channel);
        other.device->SetExtendedData(data);
    }
    opposite.SetOtherChannels(now);
}

// The system properties hand out copies: change a copy and store it back.
bool CUndoFolderApplier::ApplySystemValue(int type, Element& element, Element& opposite) {
    CSysPropsQM140& properties = m_doc.GetSystemProperties();
    if (type == 304) {
        CCFSegHeader header = properties.GetCCFSegHeader();
        opposite.SetCFSegHeaderVersionString(header.GetVersionString());
        header.GetVersionString(element.GetCFSegHeaderVersionString());
        properties.SetCCFSegHeader(header);
        return true;
    }
    CCFSettings settings = properties.GetCCFSettings();
    // Both timeouts are saved before either is set.
    opposite.SetCFSettingLCDTimeout(settings.GetLCDTimeOut());
    opposite.SetCFSettingLCDBacklightTimeout(settings.GetBackLightTimeOut());
    settings.SetLCDTimeOut(element.GetCFSettingLCDTimeout());
    settings.SetBackLightTimeOut(element.GetCFSettingLCDBacklightTimeout());
    properties.SetCCFSettings(settings);
    return true;
}

// A page goes back to the device and place it had; the opposite records where it is now.
bool CUndoFolderApplier::MovePage(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CFolderDevice* target = element.GetFolderDevice();
    CFolderDevice* current = CUndoLinkGuard::DeviceOf(page);
    const int from = current ? current->GetFolderSet().GetFolderIndex(page) : -1;
    if (!target || from < 0)
        return false;
    const int index = element.GetFolderIndex();
    // When the page stays in the same device it is taken out first, so it does not count. In a
    // device with 4 pages, a move within it accepts 0 to 3; a move into another device with 4
    // pages accepts 0 to 4.
    const int count = target->GetNrOfFolders() - (target == current ? 1 : 0);
    if (index < 0 || index > count)
        return false;
    opposite.SetFolderDevice(current);
    opposite.SetFolderIndex(from);
    // Removing before inserting makes the index count the folders without the page.
    current->RemoveFolder(from);
    target->InserFolderAt(index, page, true);
    // Done once the page stands in its new device.
    CPageRelocation::Retarget(m_doc, *page, current, target);
    return true;
}

bool CUndoFolderApplier::MoveDevice(Element& element, Element& opposite) {
    CFolderDevice* device = element.GetFolderDevice();
    const int from = m_doc.GetFolderSet().GetFolderIndex(device);
    const int index = element.GetFolderIndex();
    // Unlike an insertion, the index must be below the count, because the device is already one of
    // the folders: with 5 devices, 0 to 4.
    if (from < 0 || index < 0 || index >= m_doc.GetNrOfFolders())
        return false;
    opposite.SetFolderIndex(from);
    // The same device object is inserted again on the next line.
    m_doc.RemoveFolder(from, RemoveMode::Detach);
    m_doc.InserFolderAt(index, device, true);
    return true;
}
