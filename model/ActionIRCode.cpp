/*
 * Copying and range checks for IR code actions. The copy starts from the CopyTag base, so it has
 * action type -1 and no document until the caller sets them. The type setters refuse out-of-range
 * values, and a negative duration becomes 0.
 */
#include "ActionIRCode.h"

IMPLEMENT_MODEL_CLASS(CActionIRCode, CAction)

CActionIRCode::CActionIRCode(const CActionIRCode& other)
    : CAction(CopyTag{}), m_nIRCodeType(other.m_nIRCodeType), m_nDuration(other.m_nDuration),
      m_nDurationType(other.m_nDurationType), m_code(other.m_code),
      m_extendedData(other.m_extendedData), m_functionId(other.m_functionId),
      m_label(other.m_label) {}

bool CActionIRCode::SetIRCodeType(std::int32_t type) {
    if (type < IRDatabase || type > IRSpecificDatabase)
        return false;
    m_nIRCodeType = type;
    return true;
}

void CActionIRCode::SetDuraration(std::int32_t duration) {
    m_nDuration = duration < 0 ? 0 : duration;
}

bool CActionIRCode::SetDurationType(std::int32_t type) {
    if (type != 0 && type != 1)
        return false;
    m_nDurationType = type;
    return true;
}
