/*
 * Copy construction reuses assignment, which copies the flags, the values and each beep element by
 * element.
 */
#include "CFSettings.h"

CCFSettings::CCFSettings(const CCFSettings& other) {
    *this = other;
}

CCFSettings& CCFSettings::operator=(const CCFSettings& other) {
    m_flags = other.m_flags;
    m_values = other.m_values;
    for (std::size_t i = 0; i < m_beeps.size(); ++i)
        m_beeps[i] = other.m_beeps[i];
    return *this;
}
