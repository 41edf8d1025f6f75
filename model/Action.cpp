/*
 * Stores an action type only when it is one of the four kinds.
 */
#include "Action.h"

IMPLEMENT_MODEL_CLASS(CAction, CModelObject)

bool CAction::SetActionType(std::int32_t type) {
    if (type < TypeIRCode || type > TypeDelay)
        return false;
    m_nActionType = type;
    return true;
}
