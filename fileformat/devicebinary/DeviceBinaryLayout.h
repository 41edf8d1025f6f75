#pragma once

#include "DeviceBinaryContent.h"

#include <cstdint>
#include <vector>

// Where each module's pages and keys, each page's items and frames and each action list's
// actions begin in their tables: records are taken in order, so these are running sums of
// the counts. Made by CDeviceBinaryValidator once the counts are known to add up.
struct CDeviceBinaryLayout {
    std::vector<std::size_t> firstPage;   // per module
    std::vector<std::size_t> firstKey;    // per module
    std::vector<std::size_t> firstItem;   // per page
    std::vector<std::size_t> firstFrame;  // per page
    std::vector<std::size_t> firstAction; // per action list
};
