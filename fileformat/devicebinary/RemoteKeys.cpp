/*
 * Answers questions about hard-key ids from one table built the first time it is needed. The table
 * is built by giving a scratch device the standard hard keys and recording each key's id and
 * whether it is programmable.
 */
#include "RemoteKeys.h"

#include "FolderDevice.h"
#include "FolderSet.h"
#include "Hardkey.h"

#include <map>

namespace {

// Hard-key id -> programmable, taken from the standard keys a device is given.
const std::map<std::int32_t, bool>& StandardKeys() {
    // A function-local static is initialized once, and since C++11 that is also so when several
    // threads call it.
    static const std::map<std::int32_t, bool> keys = [] {
        std::map<std::int32_t, bool> ids;
        CFolderDevice device;
        CFolderSet::AddHardkeysVorn(&device);
        // emplace keeps the first entry when an id repeats.
        for (int k = 0; k < device.GetNrOfHardkeys(); ++k)
            ids.emplace(device.GetHardkey(k)->GetHardkeyID(),
                        device.GetHardkey(k)->IsProgrammable());
        return ids;
    }();
    return keys;
}

} // namespace

bool CRemoteKeys::Exists(std::int32_t hardkeyId) {
    return StandardKeys().contains(hardkeyId);
}

bool CRemoteKeys::IsProgrammable(std::int32_t hardkeyId) {
    const auto found = StandardKeys().find(hardkeyId);
    return found != StandardKeys().end() && found->second;
}
