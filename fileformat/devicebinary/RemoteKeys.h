#pragma once

#include <cstdint>

// The remote's physical and firm keys, as every device has them: which hard-key ids exist and
// which of them the user may program.
class CRemoteKeys {
public:
    static bool Exists(std::int32_t hardkeyId);
    static bool IsProgrammable(std::int32_t hardkeyId);
};
