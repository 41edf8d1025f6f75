#pragma once

#include "BrandID.h"
#include "ChannelID.h"
#include "CodeSetID.h"
#include "DeviceID.h"
#include "ExtenderID.h"

// The IR database and radio context of a device or of an IR code action.
class CExtendedData {
public:
    CDeviceID GetDeviceId() const { return m_deviceId; }
    void SetDeviceId(CDeviceID id) { m_deviceId = id; }
    CBrandID GetBrandId() const { return m_brandId; }
    void SetBrandId(CBrandID id) { m_brandId = id; }
    CCodeSetID GetCodeSetId() const { return m_codeSetId; }
    void SetCodeSetId(CCodeSetID id) { m_codeSetId = id; }
    CChannelID GetChannelId() const { return m_channelId; }
    void SetChannelId(CChannelID id) { m_channelId = id; }
    CExtenderID GetExtenderId() const { return m_extenderId; }
    void SetExtenderId(CExtenderID id) { m_extenderId = id; }

    // Valid exactly when an extender is set; the other fields play no part.
    bool IsValid() const;

private:
    CDeviceID m_deviceId;
    CBrandID m_brandId;
    CCodeSetID m_codeSetId;
    CChannelID m_channelId;
    CExtenderID m_extenderId;
};
