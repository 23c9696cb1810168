#pragma once

// Short hands for puzzle play: the remote values and A/B group of the event-analytics provider
// (SDKProvider::Instance().ByteBrew()), read afresh on every call. Nothing here throws.

#include <optional>
#include <string>

#include "game/services/hub/ByteBrewSDKProvider.h"

namespace Game {

class RemoteSettings {
public:
    // The value that came from the service (or a development override), else the key's default.
    static std::string GetRemoteValue(RemoteConfigKey key);
    // The value as a decimal integer; 0 when it does not parse.
    static int GetRemoteValueInt(RemoteConfigKey key);
    // True when `abkey` names orKey1, orKey2 (each skipped when `none`) or key, in that order.
    static bool IsAbKey(AbKeys key, AbKeys orKey1 = AbKeys::none, AbKeys orKey2 = AbKeys::none);
    // 1 in the `sltdiff` group, else 0.
    static int GetLevelPattern();

    static std::string DefaultValue(RemoteConfigKey key);

    // Puts a value in the stand-in service, as if it had delivered it (developers and tests);
    // std::nullopt takes it away so the default applies again.
    static void SetRemoteValue(RemoteConfigKey key, std::optional<std::string> value);
    static void ClearRemoteValues();
};

}  // namespace Game
