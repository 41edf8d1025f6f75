/*
 * Gives bounds-checked access to a code's bytes, and clears the list while also giving back its
 * capacity.
 */
#include "Code.h"

std::uint8_t CCode::GetCodeElement(int index) const {
    if (index < 0 || index >= GetNrOfCodeElements())
        return 0;
    return m_elements[static_cast<std::size_t>(index)];
}

void CCode::RemoveAllCodeElements() {
    m_elements.clear();
    m_elements.shrink_to_fit();
}
