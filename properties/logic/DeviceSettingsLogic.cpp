/*
 * Reads and sets the hidden and template flags and the code-set ids of a user device. SetTarget
 * keeps the document and device only for a folder of the user device type; every method then
 * checks that device and reads the flags from the model afresh. Flag changes go to the folder
 * editor, and the code-set change goes through one recorded document edit.
 */
#include "DeviceSettingsLogic.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderEditor.h"
#include "UndoRedoElement.h"

namespace {

bool SameCodeSet(const CExtendedData& a, const CExtendedData& b) {
    return a.GetDeviceId().GetDeviceId() == b.GetDeviceId().GetDeviceId() &&
           a.GetBrandId() == b.GetBrandId() &&
           a.GetCodeSetId().GetCodeSetId() == b.GetCodeSetId().GetCodeSetId();
}

} // namespace

void CDeviceSettingsLogic::SetTarget(CDocVorn* document, CFolder* folder) {
    auto* device = dynamic_cast<CFolderDevice*>(folder);
    // A device folder of any other type leaves the page empty, as a null folder does.
    const bool userDevice = document && device && device->GetFolderType() == CFolder::TypeDevice;
    m_document = userDevice ? document : nullptr;
    m_device = userDevice ? device : nullptr;
}

bool CDeviceSettingsLogic::IsAdvancedMode() const {
    // The application keeps the registry's "Advanced Mode" value here.
    return m_document && m_document->GetApp().IsAdvancedMode();
}

CDeviceSettingsLogic::State CDeviceSettingsLogic::GetState() const {
    State state;
    if (!m_device)
        return state;
    state.available = true;
    state.hidden = m_device->IsHidden();
    state.isTemplate = m_device->IsDeviceTemplate();
    // A box that is checked stays enabled even when a loaded file set both flags, so the
    // user can always clear it.
    state.hideEnabled = state.hidden || !state.isTemplate;
    // Example: a hidden device that is not a template has its hide box enabled and its template
    // box disabled; a template that is not hidden has the reverse, in advanced mode.
    state.templateEnabled = IsAdvancedMode() && (state.isTemplate || !state.hidden);
    return state;
}

bool CDeviceSettingsLogic::SetHidden(bool hidden) {
    const State state = GetState();
    if (!state.hideEnabled || state.hidden == hidden)
        return false;
    // The editor toggles the flag, so the state check above keeps a call asking for the current
    // state from flipping it.
    return CFolderEditor(*m_document).ToggleHidden(m_device);
}

bool CDeviceSettingsLogic::SetTemplate(bool isTemplate) {
    const State state = GetState();
    if (!state.templateEnabled || state.isTemplate == isTemplate)
        return false;
    return CFolderEditor(*m_document).ToggleTemplate(m_device);
}

CExtendedData CDeviceSettingsLogic::GetCodeSet() const {
    return m_device ? m_device->GetExtendedData() : CExtendedData();
}

bool CDeviceSettingsLogic::SetCodeSet(const CExtendedData& chosen) {
    if (!m_device)
        return false;
    CExtendedData data = m_device->GetExtendedData();
    // Only the device type, brand and code set ids are compared; other extended data makes no
    // difference.
    if (SameCodeSet(data, chosen))
        return false;
    CDocumentEdit(*m_document)
        .Record(
            310,
            [&](CUndoRedoElement& e) {
                e.SetFolderDevice(m_device);
                e.SetDeviceCodeSet(data);
            },
            [&] {
                // The rest of the device's extended data is kept; only the three ids are taken
                // from chosen.
                data.SetDeviceId(chosen.GetDeviceId());
                data.SetBrandId(chosen.GetBrandId());
                data.SetCodeSetId(chosen.GetCodeSetId());
                m_device->SetExtendedData(data);
            });
    return true;
}
