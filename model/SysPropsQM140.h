#pragma once

#include "CFRoot.h"
#include "CFSegHeader.h"
#include "CFSettings.h"
#include "SystemProperties.h"

// The remote-wide properties of the ZT4700. The accessors work on copies: to change a
// value, get a copy, change it and set it back.
class CSysPropsQM140 : public CSystemProperties {
    DECLARE_MODEL_CLASS(CSysPropsQM140)
public:
    CSysPropsQM140() = default;
    CSysPropsQM140(const CSysPropsQM140&) = default;
    CSysPropsQM140& operator=(const CSysPropsQM140&) = default;
    ~CSysPropsQM140() override = default;

    const CCFRoot& GetCCFRoot() const { return m_root; }
    CCFSettings GetCCFSettings() const { return m_settings; }
    void SetCCFSettings(const CCFSettings& settings) { m_settings = settings; }
    CCFSegHeader GetCCFSegHeader() const { return m_segHeader; }
    void SetCCFSegHeader(const CCFSegHeader& header) { m_segHeader = header; }

private:
    CCFRoot m_root;
    CCFSettings m_settings;
    CCFSegHeader m_segHeader;
};
