/*
 * Reads and writes a device's RF channel and extender through its extended data. Each change is
 * recorded as undo element 309 through CDocumentEdit. SetTarget comes first: until it names a
 * device, GetState answers the default state and the setters answer false. SetRFEnabled and
 * SetKnobs both end in Store, which skips unchanged values.
 */
#include "RFLogic.h"

#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "UndoRedoElement.h"

#include <algorithm>

void CRFLogic::SetTarget(CDocVorn* document, CFolder* folder) {
    // A null document or a folder that is not a device clears both pointers, so m_document is set
    // only together with m_device.
    auto* device = document ? dynamic_cast<CFolderDevice*>(folder) : nullptr;
    m_document = device ? document : nullptr;
    m_device = device;
}

CRFLogic::State CRFLogic::GetState() const {
    State state;
    if (!m_device)
        return state;
    const CExtendedData data = m_device->GetExtendedData();
    state.available = true;
    state.rfEnabled = data.IsValid();
    // Out-of-range stored values are clamped for the knobs; for example, channel 7 shows as 4 and
    // extender -1 shows as 0.
    state.channel = std::clamp(data.GetChannelId().GetChannelID(), 0, MaxChannel);
    state.extender = std::clamp(data.GetExtenderId().GetExtenderID(), 0, MaxExtender);
    return state;
}

bool CRFLogic::SetRFEnabled(bool enabled) {
    // Asking for the state the device is already in changes nothing.
    if (!m_device || GetState().rfEnabled == enabled)
        return false;
    if (!enabled)
        return Store(m_device->GetExtendedData().GetChannelId().GetChannelID(), -1, false);
    const int used = m_document->PropagateChannelId();
    // A negative answer from PropagateChannelId gives channel 0.
    return Store(used < 0 ? 0 : used, 0, false);
}

bool CRFLogic::SetKnobs(int channel, int extender) {
    if (!m_device || !GetState().rfEnabled)
        return false;
    // For example, SetKnobs(9, -2) stores channel 4 and extender 0, and sends channel 4 to the
    // other devices.
    return Store(std::clamp(channel, 0, MaxChannel), std::clamp(extender, 0, MaxExtender), true);
}

std::vector<CUndoRedoElement::DeviceChannel> CRFLogic::OtherChannels() const {
    // The devices PropagateChannelId writes to: every top-level device after the first.
    std::vector<CUndoRedoElement::DeviceChannel> channels;
    for (int i = 1; i < m_document->GetNrOfFolders(); ++i) {
        auto* device = dynamic_cast<CFolderDevice*>(m_document->GetFolder(i));
        if (device && device != m_device)
            channels.push_back({device, device->GetExtendedData().GetChannelId()});
    }
    return channels;
}

bool CRFLogic::Store(int channel, int extender, bool propagate) {
    // This works on a copy; when both values already match, no undo element is recorded.
    CExtendedData data = m_device->GetExtendedData();
    if (data.GetChannelId().GetChannelID() == channel &&
        data.GetExtenderId().GetExtenderID() == extender)
        return false;
    // The element keeps the values as they really were (not -1 and -1 when switching to RF),
    // so that undo gives back the device exactly.
    CDocumentEdit(*m_document)
        .Record(
            309,
            [&](CUndoRedoElement& e) {
                e.SetFolderDevice(m_device);
                e.SetDeviceRF(data.GetChannelId(), data.GetExtenderId());
                // The other devices' channels are recorded only when a new channel is sent to
                // them.
                if (propagate)
                    e.SetOtherChannels(OtherChannels());
            },
            [&] {
                data.SetChannelId(CChannelID(channel));
                data.SetExtenderId(CExtenderID(extender));
                m_device->SetExtendedData(data);
                if (propagate)
                    m_document->PropagateChannelId(channel);
            });
    return true;
}
