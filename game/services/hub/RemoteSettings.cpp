/*
 * Answers questions about remote values and A/B groups through the hub's event-analytics provider,
 * looked up on each such call, so a replaced hub takes effect at once. Writes go past the provider
 * to its client. At static initialisation it also registers a level-pattern callback, which
 * reaches the hub only when it runs.
 */
#include "game/services/hub/RemoteSettings.h"

#include "game/foundation/core/Logging.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/services/hub/SDKProvider.h"

namespace Game {

namespace {

ByteBrewSDKProvider& ByteBrew() { return SDKProvider::Instance().ByteBrew(); }

// Null when the event-analytics client does not also implement IRemoteValueFeed, so callers must
// test the result. The hub owns the client: use the pointer at once, as UseClients may destroy
// what it points to.
engine::IRemoteValueFeed* Feed() {
    return dynamic_cast<engine::IRemoteValueFeed*>(SDKProvider::Instance().Clients().EventAnalytics.get());
}

// The main level list follows the A/B group: the level counts, and through them the builder,
// ask for it whenever they pick the list.
const bool s_levelPatternWired = [] {
    LevelCounts::SetLevelPatternProvider([] { return static_cast<std::int64_t>(RemoteSettings::GetLevelPattern()); });
    return true;
}();

}  // namespace

std::string RemoteSettings::GetRemoteValue(RemoteConfigKey key) { return ByteBrew().GetRemoteValue(key); }

int RemoteSettings::GetRemoteValueInt(RemoteConfigKey key) { return ByteBrew().GetRemoteValueInt(key); }

bool RemoteSettings::IsAbKey(AbKeys key, AbKeys orKey1, AbKeys orKey2) {
    return ByteBrew().IsAbKey(key, orKey1, orKey2);
}

int RemoteSettings::GetLevelPattern() { return ByteBrew().GetLevelPattern(); }

std::string RemoteSettings::DefaultValue(RemoteConfigKey key) { return ByteBrewSDKProvider::DefaultValue(key); }

void RemoteSettings::SetRemoteValue(RemoteConfigKey key, std::optional<std::string> value) {
    if (auto* feed = Feed()) {
        feed->SetRemoteValue(std::string(engine::EnumName(key)), std::move(value));
        return;
    }
    Logging::Warning("The event-analytics client takes no remote values from the game");
}

void RemoteSettings::ClearRemoteValues() {
    if (auto* feed = Feed()) feed->ClearRemoteValues();
}

}  // namespace Game
