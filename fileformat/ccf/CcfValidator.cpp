/*
 * Checks the cross-references of content the record reader has filled. Check runs the table checks
 * in a fixed order; each walks one table, names its place as in "page 3", and throws CCcfError
 * through Fail at the first fault. Every stored index passes CheckIndex before it is used to index
 * a table or a counting vector, so later lookups in the same method stay in range. Vectors sized
 * from the tables count the per-device and per-page limits, and IR code texts are parsed last,
 * together with the other actions.
 */
#include "CcfValidator.h"

#include "CcfError.h"
#include "CcfFormat.h"
#include "IrCode.h"

#include <set>
#include <utility>
#include <vector>

namespace {

std::string Numbered(const char* what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

[[noreturn]] void Fail(const std::string& where, const std::string& reason) {
    throw CCcfError(where + ": " + reason);
}

} // namespace

void CCcfValidator::Check() const {
    CheckDevices();
    CheckPages();
    CheckItems();
    CheckFrames();
    CheckKeys();
    CheckActionLists();
}

// Refuses an index at or beyond the table's size, e.g. page 5 in a file with 5 pages.
void CCcfValidator::CheckIndex(std::size_t index, std::size_t count, const char* what,
                               const std::string& where) {
    if (index >= count)
        Fail(where,
             "names " + Numbered(what, index) + ", but the file has " + std::to_string(count));
}

void CCcfValidator::CheckIcon(std::uint16_t icon, const std::string& where) const {
    // NoIcon means no icon; any other value must name one.
    if (icon != CCcfFormat::NoIcon)
        CheckIndex(icon, m_content.icons.size(), "icon", where);
}

void CCcfValidator::CheckDevices() const {
    std::size_t homes = 0;
    std::size_t systems = 0;
    for (std::size_t d = 0; d < m_content.devices.size(); ++d) {
        const CCcfContent::Device& device = m_content.devices[d];
        const std::string where = Numbered("device", d);
        CheckIcon(device.icon, where);
        // The counters rise only for their own role, so the message names the second home or
        // system device in table order.
        if (device.role == CCcfFormat::RoleHome && ++homes > 1)
            Fail(where, "a second home device");
        if (device.role == CCcfFormat::RoleSystem && ++systems > 1)
            Fail(where, "a second system device");
    }
}

void CCcfValidator::CheckPages() const {
    // One counter per device, indexed by the page's device once that index has been checked.
    std::vector<std::size_t> perDevice(m_content.devices.size(), 0);
    for (std::size_t p = 0; p < m_content.pages.size(); ++p) {
        const CCcfContent::Page& page = m_content.pages[p];
        const std::string where = Numbered("page", p);
        CheckIndex(page.device, m_content.devices.size(), "device", where);
        // This lookup relies on the CheckIndex just above. Without it, a bad device index would
        // index outside perDevice.
        if (++perDevice[page.device] > CCcfFormat::MaxPagesPerDevice)
            Fail(where, "device " + std::to_string(page.device) + " has more than 64 pages");
    }
}

void CCcfValidator::CheckItems() const {
    std::vector<std::size_t> perPage(m_content.pages.size(), 0);
    for (std::size_t i = 0; i < m_content.items.size(); ++i) {
        const CCcfContent::Item& item = m_content.items[i];
        const std::string where = Numbered("item", i);
        CheckIndex(item.page, m_content.pages.size(), "page", where);
        // The page index has already been checked, so perPage can be indexed with it.
        if (++perPage[item.page] > CCcfFormat::MaxItemsPerPage)
            Fail(where, "page " + std::to_string(item.page) + " has more than 255 items");
        CheckIcon(item.icon, where);
        CheckIcon(item.pressedIcon, where);
        CheckItemGeometry(item, where);
    }
}

void CCcfValidator::CheckItemGeometry(const CCcfContent::Item& item,
                                      const std::string& where) const {
    // An item showing an icon is drawn at the icon's size.
    int width = item.width;
    int height = item.height;
    // CheckIcon has already run in CheckItems, so this index into the icon table is in range.
    if (item.icon != CCcfFormat::NoIcon) {
        width = m_content.icons[item.icon].width;
        height = m_content.icons[item.icon].height;
    }
    // The stored size must be at least 1 x 1, even when an icon decides the drawn size.
    if (item.width < 1 || item.height < 1)
        Fail(where, "size " + std::to_string(item.width) + " x " + std::to_string(item.height));
    // For example, an item at x 200 that shows a 48-pixel-wide icon ends at 248, past the screen
    // width, and is refused.
    if (item.x < 0 || item.y < 0 || item.x + width > CCcfFormat::ScreenWidth ||
        item.y + height > CCcfFormat::ScreenHeight)
        Fail(where, "(" + std::to_string(item.x) + ", " + std::to_string(item.y) + ") with " +
                        std::to_string(width) + " x " + std::to_string(height) +
                        " does not lie on the 240 x 320 page");
}

void CCcfValidator::CheckFrames() const {
    std::vector<std::size_t> perPage(m_content.pages.size(), 0);
    // One flag per item, shared by all frames, so each item may stand in at most one frame in the
    // whole file.
    std::vector<bool> framed(m_content.items.size(), false);
    for (std::size_t f = 0; f < m_content.frames.size(); ++f) {
        const CCcfContent::Frame& frame = m_content.frames[f];
        const std::string where = Numbered("frame", f);
        CheckIndex(frame.page, m_content.pages.size(), "page", where);
        if (++perPage[frame.page] > CCcfFormat::MaxFramesPerPage)
            Fail(where, "page " + std::to_string(frame.page) + " has more than 64 frames");
        CheckFrameMembers(frame, framed, where);
    }
}

void CCcfValidator::CheckFrameMembers(const CCcfContent::Frame& frame, std::vector<bool>& framed,
                                      const std::string& where) const {
    for (std::uint16_t member : frame.members) {
        CheckIndex(member, m_content.items.size(), "item", where);
        // A frame may only group items of its own page.
        if (m_content.items[member].page != frame.page)
            Fail(where, "item " + std::to_string(member) + " stands on another page");
        if (framed[member])
            Fail(where, "item " + std::to_string(member) + " is already framed");
        framed[member] = true;
    }
}

void CCcfValidator::CheckKeys() const {
    // Each (device, key id) pair may appear once, so a device cannot define the same key twice.
    std::set<std::pair<std::uint16_t, std::uint8_t>> seen;
    for (std::size_t k = 0; k < m_content.keys.size(); ++k) {
        const CCcfContent::Key& key = m_content.keys[k];
        const std::string where = Numbered("key", k);
        CheckIndex(key.device, m_content.devices.size(), "device", where);
        if (!seen.emplace(key.device, key.keyId).second)
            Fail(where, "device " + std::to_string(key.device) + " already has key " +
                            std::to_string(key.keyId));
    }
}

// Only devices, items and keys carry action lists.
void CCcfValidator::CheckActionLists() const {
    for (std::size_t d = 0; d < m_content.devices.size(); ++d)
        CheckActions(m_content.devices[d].actions, Numbered("device", d));
    for (std::size_t i = 0; i < m_content.items.size(); ++i)
        CheckActions(m_content.items[i].actions, Numbered("item", i));
    for (std::size_t k = 0; k < m_content.keys.size(); ++k)
        CheckActions(m_content.keys[k].actions, Numbered("key", k));
}

void CCcfValidator::CheckActions(const CCcfContent::ActionList& actions,
                                 const std::string& where) const {
    for (std::size_t a = 0; a < actions.size(); ++a)
        CheckAction(actions[a], where + ": " + Numbered("action", a));
}

void CCcfValidator::CheckAction(const CCcfContent::Action& action, const std::string& where) const {
    switch (action.kind) {
    case CCcfFormat::ActionIrText: {
        std::string fault;
        // FromText fills fault with its reason, which is passed on in the message.
        if (!CIrCode::FromText(action.irText, &fault))
            Fail(where, "the IR code text is not valid: " + fault);
        break;
    }
    case CCcfFormat::ActionJump:
        CheckIndex(action.target, m_content.pages.size(), "page", where);
        break;
    case CCcfFormat::ActionButtonLink:
        CheckIndex(action.target, m_content.items.size(), "item", where);
        // The target was checked just above, so the item lookup is in range.
        if (m_content.items[action.target].kind != CCcfFormat::KindButton)
            Fail(where,
                 "links to item " + std::to_string(action.target) + ", which is not a button");
        break;
    case CCcfFormat::ActionKeyLink:
    case CCcfFormat::ActionDeviceLink:
        CheckIndex(action.target, m_content.devices.size(), "device", where);
        break;
    // The reader already checked the fields of database codes, beeps, delays and a key link's key
    // id.
    default:
        break;
    }
}
