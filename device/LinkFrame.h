#pragma once

#include <cstdint>
#include <vector>

// One frame of the device link: its type (a request or a reply), the sequence number that
// pairs a reply with its request, and the payload.
struct CLinkFrame {
    std::uint8_t type = 0;
    std::uint8_t sequence = 0;
    std::vector<std::uint8_t> payload;

    bool operator==(const CLinkFrame&) const = default;
};
