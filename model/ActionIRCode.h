#pragma once

#include "Action.h"
#include "Code.h"
#include "ExtendedData.h"
#include "FunctionID.h"

#include <string>

// Sends an IR code: from the IR code database (types 0 and 3) or as raw bytes (type 2).
class CActionIRCode : public CAction {
    DECLARE_MODEL_CLASS(CActionIRCode)
public:
    enum IRCodeType : std::int32_t {
        IRDatabase = 0,
        IRUnused = 1, // accepted; never created and never written
        IRBasic = 2,
        IRSpecificDatabase = 3
    };

    CActionIRCode() = default;
    // Copies the IR code fields; the copy has no action type and no document yet.
    CActionIRCode(const CActionIRCode& other);
    ~CActionIRCode() override = default;

    std::int32_t GetIRCodeType() const { return m_nIRCodeType; }
    // Accepts 0 to 3.
    bool SetIRCodeType(std::int32_t type);

    std::int32_t GetDuration() const { return m_nDuration; }
    // A negative duration is stored as 0.
    void SetDuraration(std::int32_t duration);
    std::int32_t GetDurationType() const { return m_nDurationType; }
    // Accepts 0 and 1.
    bool SetDurationType(std::int32_t type);

    const CCode& GetCode() const { return m_code; }
    void SetCode(const CCode& code) { m_code = code; }
    CExtendedData GetExtendedData() const { return m_extendedData; }
    void SetExtendedData(const CExtendedData& data) { m_extendedData = data; }
    CFunctionID GetFunctionID() const { return m_functionId; }
    void SetFunctionID(CFunctionID id) { m_functionId = id; }
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

private:
    std::int32_t m_nIRCodeType = -1;
    std::int32_t m_nDuration = 0;
    std::int32_t m_nDurationType = 0;
    CCode m_code;
    CExtendedData m_extendedData;
    CFunctionID m_functionId;
    std::string m_label;
};
