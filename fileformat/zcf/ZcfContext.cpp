/*
 * Implements the look-ups the section readers share: ids from an element's first attribute,
 * trimmed text, and strings and bitmaps found by id in the load state, together with the refusal
 * reason and pixel budget kept in that state.
 */
#include "ZcfContext.h"

#include "CeBitmap.h"
#include "DocVorn.h"
#include "ZcfLimits.h"
#include "ZcfValues.h"

// An element without attributes gives an empty value, which is no id: ids are read for
// every element and reference, so the parser is asked no more than it must.
std::optional<std::int32_t> CZcfContext::Id(const pugi::xml_node& node) {
    return CZcfValues::ParseId(node.first_attribute().value());
}

std::string_view CZcfContext::Text(const pugi::xml_node& node) {
    const std::string_view own = CZcfValues::Trim(node.child_value());
    if (!own.empty())
        return own;
    // Only element children count, so comments and text nodes are skipped.
    for (const pugi::xml_node child : CZcfContext::Children(node)) {
        if (child.type() == pugi::node_element)
            return CZcfValues::Trim(child.child_value());
    }
    return own;
}

std::string CZcfContext::String(const pugi::xml_node& reference) const {
    const auto id = Id(reference);
    if (!id)
        return {};
    // An id that was never read gives the same empty string as an element without an id.
    const std::string* found = m_state.strings.Find(*id);
    return found ? *found : std::string();
}

std::optional<CZcfContext::UsedBitmap>
CZcfContext::UseBitmap(const pugi::xml_node& reference) const {
    const auto id = Id(reference);
    const CZcfLoadState::Bitmap* found = id ? m_state.bitmaps.Find(*id) : nullptr;
    if (!found)
        return std::nullopt;
    CCeBitmap* bitmap = m_document.GetBitmap(found->index);
    if (!bitmap)
        return std::nullopt;
    // The reference is taken only once the pool holds the bitmap, so a failed look-up changes no
    // count; ReleaseBitmap later gives the reference back.
    bitmap->IncreaseRef();
    return UsedBitmap{found->index, bitmap->GetDimension(), found->transparentIndex};
}

void CZcfContext::ReleaseBitmap(int index) const {
    // -1 is UsedBitmap's default index, which means the widget holds no bitmap.
    if (index != -1)
        m_document.RemoveBitmap(index);
}

void CZcfContext::Refuse(const std::string& reason) const {
    if (m_state.refusal.empty())
        m_state.refusal = reason;
}

bool CZcfContext::TakePixels(std::int64_t pixels) const {
    // With 100 pixels left, taking 60 passes and leaves 40; taking 60 more refuses the file and
    // leaves the 40 untouched.
    if (pixels > m_state.pixelsLeft) {
        Refuse("the pictures hold more than " + std::to_string(CZcfLimits::MaxPixels) + " pixels");
        return false;
    }
    m_state.pixelsLeft -= pixels;
    return true;
}
