#pragma once

#include "UndoRedoElement.h"

#include <vector>

class CDocVorn;
class CFolder;
class CFolderDevice;

// The RF page without widgets: whether a device is sent by IR or through an RF extender, and
// the extender's channel and id. RF is on exactly when the device's extender id is set. All
// devices of a configuration share one channel, so a new channel goes to every device.
// Every change records element 309 with the device's channel and extender as they were, and
// the channels of the other devices a new channel overwrote.
class CRFLogic {
public:
    static constexpr int MaxChannel = 4;
    static constexpr int MaxExtender = 16;

    struct State {
        bool available = false; // a device is shown
        bool rfEnabled = false;
        int channel = 0;  // the knob's value, within 0 to MaxChannel
        int extender = 0; // the knob's value, within 0 to MaxExtender
    };

    // The folder the page shows (anything but a device: nothing to edit).
    void SetTarget(CDocVorn* document, CFolder* folder);
    CFolderDevice* GetDevice() const { return m_device; }
    State GetState() const;

    // IR: the extender id becomes -1. RF: the device joins the channel the other devices
    // use (0 when none does) with extender 0. False when nothing changed.
    bool SetRFEnabled(bool enabled);
    // The knobs' values (clamped to their ranges); the channel goes to every device. False
    // when RF is off or nothing changed.
    bool SetKnobs(int channel, int extender);

private:
    bool Store(int channel, int extender, bool propagate);
    // The channels of the devices a new channel goes to, besides this one.
    std::vector<CUndoRedoElement::DeviceChannel> OtherChannels() const;

    CDocVorn* m_document = nullptr;
    CFolderDevice* m_device = nullptr;
};
