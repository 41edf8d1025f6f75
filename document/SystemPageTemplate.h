#pragma once

#include <cstdint>

class CModelDocument;

// Builds the System device that every new configuration copies its system items from: the
// device "System" with its two overview pages and the system page, on which every status
// field and system button the remote knows stands in a top status bar and a bottom bar,
// with pictures drawn in code. The result is the same, byte for byte, on every run.
class CSystemPageTemplate {
public:
    // The button that opens the remote's setup page carries a button type of its own, so
    // that looking a system item up by its kind type never confuses it with another item:
    // 21 belongs to the user's buttons; 0 to 3, 6, 16 and 17 to the other system buttons;
    // 8 to 15 to the system panels and status fields. 18 is the first free value above the
    // system buttons.
    static constexpr std::int32_t SetupPageButtonType = 18;
    // The GIDs by which the activity icons are found: the setup page button and the action
    // play indicator.
    static constexpr std::int32_t SetupPageGID = 0x502;
    static constexpr std::int32_t ActionPlayGID = 0x107;

    // Adds top-level folder 0, the System device, to a document that has no folders yet; a
    // document that already has folders is left as it is.
    static void Build(CModelDocument& document);
};
