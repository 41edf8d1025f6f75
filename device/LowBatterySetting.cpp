/*
 * Reads the low-battery level from the registry: the default when absent, otherwise clamped to
 * 0..100.
 */
#include "LowBatterySetting.h"

#include "Registry.h"

#include <algorithm>

int CLowBatterySetting::Read(const CRegistry* registry) {
    if (!registry || !registry->HasRegistryValue(Name))
        return DefaultPercent;
    return std::clamp<int>(registry->GetRegistryValue(Name), MinPercent, MaxPercent);
}
