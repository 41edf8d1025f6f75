/*
 * Validity tests only whether the extender id differs from -1.
 */
#include "ExtendedData.h"

bool CExtendedData::IsValid() const {
    return m_extenderId.GetExtenderID() != -1;
}
