/*
 * Beep assignment copies only the three sound values, leaving type and document untouched.
 */
#include "ActionBeep.h"

IMPLEMENT_MODEL_CLASS(CActionBeep, CAction)

CActionBeep& CActionBeep::operator=(const CActionBeep& other) {
    m_nFrequency = other.m_nFrequency;
    m_fDuration = other.m_fDuration;
    m_fVolume = other.m_fVolume;
    return *this;
}
