#pragma once

#include <optional>
#include <string>

#include "engine/base/EnumNames.h"

namespace Game {

// Remote values of the event-analytics provider; the member name is the remote key.
ENGINE_ENUM(RemoteConfigKey, int, appear_animation, review_lv, abkey, iStartLevel, iStartTimer, iRvTimer, iTimer)

// A/B group names as the remote value `abkey` carries them.
ENGINE_ENUM(AbKeys, int, none, unlkdiff, sltdiff, initframe, offline5, offline30, intbfrslt, picrating)

// The reading side of remote configuration: values that came from the service, else the code's
// defaults. The provider hub feeds it through SetRemoteValue once the service answers; tests do
// the same. Nothing here ever throws to a caller.
class RemoteSettings {
public:
    // The value that came, or the key's default.
    static std::string GetRemoteValue(RemoteConfigKey key);
    // The value as a decimal integer; 0 when it does not parse.
    static int GetRemoteValueInt(RemoteConfigKey key);
    // True when `abkey` names orKey1, orKey2 (each skipped when `none`) or key, in that order.
    static bool IsAbKey(AbKeys key, AbKeys orKey1 = AbKeys::none, AbKeys orKey2 = AbKeys::none);
    // 1 in the `sltdiff` group, else 0.
    static int GetLevelPattern();

    static std::string DefaultValue(RemoteConfigKey key);

    // A value from the service; std::nullopt forgets it so the default applies again.
    static void SetRemoteValue(RemoteConfigKey key, std::optional<std::string> value);
    static void ClearRemoteValues();
};

}  // namespace Game
